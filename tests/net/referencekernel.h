#pragma once

#include "core/marketdatastore.h"
#include "net/neuralnet.h"

#include <cmath>
#include <memory>

// The training day written as plainly as possible over arrays indexed like the program's
// (index 0 unused), for the shipped kernel to match bit for bit. Each statement rounds where
// the program rounds; loops over a fractional bound run while the counter is within it, and a
// fractional level index rounds half to even. Build it without fused multiply-adds.
class ReferenceNet {
public:
    double L = 0;
    double n[5] = {};
    double learningRate = 0;

    struct Arrays {
        float W[5][257][257] = {};
        float A[6][257] = {};
        float J[5][257][257] = {};
    };
    std::unique_ptr<Arrays> arrays = std::make_unique<Arrays>();

    // Shape, learning rate and every weight from net; activations and Jacobian zeroed.
    void copyFrom(const NeuralNet &net)
    {
        *arrays = Arrays{};
        L = net.levelCount;
        for (int l = 1; l <= 4; ++l)
            n[l] = net.levelSizes[l];
        learningRate = net.learningRate;
        for (int l = 1; l <= 4; ++l)
            for (int m = 1; m <= 256; ++m)
                for (int i = 1; i <= 256; ++i)
                    arrays->W[l][m][i] = net.weight(l, m, i);
    }

    void presentDay(const MarketDataStore &store, int d)
    {
        auto &[W, A, J] = *arrays;
        for (int c = 1; c <= n[1]; ++c)
            A[1][c] = float(store.series(c, d));
        for (int l = 1; l <= L - 1; ++l)
            for (int m = 1; m <= n[l + 1]; ++m) {
                A[l + 1][m] = 0;
                for (int i = 1; i <= n[l]; ++i)
                    A[l + 1][m] = W[l][m][i] * A[l][i] + A[l + 1][m];
                if (l + 1 < L)
                    A[l + 1][m] = float(std::atan(double(A[l + 1][m])));
            }
    }

    void learnDay(const MarketDataStore &store, int d, int h, double outputScale)
    {
        auto &[W, A, J] = *arrays;
        const int out = index(L);
        for (int j = 1; j <= n[out]; ++j)
            for (int m = 1; m <= n[out]; ++m)
                J[out][j][m] = j == m ? 1 : 0;
        for (int l = int(std::floor(L - 1)); l >= 1; --l)
            for (int j = 1; j <= n[out]; ++j)
                for (int i = 1; i <= n[l]; ++i) {
                    float s = 0;
                    for (int m = 1; m <= n[l + 1]; ++m)
                        s = W[l][m][i] * J[l + 1][j][m] + s;
                    J[l][j][i] = float(double(s) / (double(A[l + 1][j]) * double(A[l + 1][j]) + 1.0));
                }
        if (d > store.dayCount - h)
            return;
        for (int l = 1; l <= L - 1; ++l)
            for (int m = 1; m <= n[l + 1]; ++m)
                for (int i = 1; i <= n[l]; ++i)
                    for (int j = 1; j <= n[out]; ++j) {
                        float g = float(double(A[l][i]) / (double(A[l + 1][m]) * double(A[l + 1][m]) + 1.0) *
                                        double(J[l + 1][j][m]));
                        double e = store.series(2 * j - 1, d + h) / outputScale - double(A[out][j]);
                        W[l][m][i] = float(double(W[l][m][i]) + e * (double(g) * learningRate * 0.001));
                    }
    }

    static int index(double value) { return int(std::nearbyint(value)); }
};
