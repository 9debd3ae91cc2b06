#pragma once

#include "net/trainingkernel.h"
#include "core/marketdatastore.h"

#include <array>
#include <cstdint>
#include <memory>
#include <random>

// The one feed-forward network of the program. Indices start at 1: level l = 1..4,
// neuron m, i = 1..256. Level 1 is the input level, level L the linear output level.
// Fractional level counts and sizes act as described at LevelPlan.
class NeuralNet {
public:
    static constexpr int maxLevels = 4;
    static constexpr int maxWidth = 256;

    NeuralNet();
    ~NeuralNet();
    NeuralNet(const NeuralNet &) = delete;
    NeuralNet &operator=(const NeuralNet &) = delete;

    double levelCount = 0;                          // L
    std::array<double, maxLevels + 1> levelSizes{}; // n(1..4); index 0 unused
    double learningRate = 0;
    std::int64_t iterationCount = 0; // passes since the last load, Reset or reshape

    // Sets L and n(1..4) and zeroes the activations and the Jacobian, so that every later day
    // computes the same whatever shape came before (cells beyond a level's size read as 0).
    void setShape(double levels, const std::array<double, maxLevels + 1> &sizes);

    // W(l, m, i) = single((r - 0.5) / 100) for l, then i, then m innermost, from the
    // program's one generator, which is never reseeded.
    void randomizeWeights();

    // Training day, first half: inputs from the store's day d and the forward pass.
    void presentDay(const MarketDataStore &store, int day);
    // Training day, second half: the output Jacobian and, when day <= N - horizon, the update.
    void learnDay(const MarketDataStore &store, int day, int horizonDays, double outputScale);

    float weight(int l, int m, int i) const;
    void setWeight(int l, int m, int i, float value);
    float activation(int l, int i) const;
    float jacobian(int l, int j, int i) const;
    float output(int t) const; // A(L, t)

    // The instruction set the day's arithmetic runs on: the best one the processor has, unless
    // a test or benchmark picks another (all give the same bits).
    KernelVariant kernelVariant() const { return kernelVariant_; }
    void setKernelVariant(KernelVariant variant);

private:
    std::unique_ptr<NetworkArrays> arrays_;
    std::mt19937 generator_;
    KernelVariant kernelVariant_;
    const TrainingKernel *kernel_;
};
