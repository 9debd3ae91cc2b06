#pragma once

// The training kernel written once for every instruction set. Each kernel*.cpp includes the
// standard headers below first, then switches its target and includes this file with its own
// lane type V, so every instantiation here is compiled for exactly one instruction set.
//
// Neighbouring neurons share a register and each keeps its own chain of operations, so every
// lane rounds exactly as the scalar loops do; lanes beyond a level's size are computed but never
// stored. V gives:
//   lanes, F, D: F holds lanes floats, D lanes doubles (the update and every float <-> double
//     step); loadF, storeF, widen, narrow (round to nearest), splatF, splatD; arctangent, the C
//     library's vector atan (libmvec) for D;
//   wideLanes, Wide: wideLanes floats (sums in single precision); loadWide, storeWide, splatWide;
//   updateBlocks, sumBlocks, jacobianOutputs: how many registers of neurons, and of outputs in
//     the Jacobian, are in flight at once, to keep every unit busy while each chain waits.
// +, * and / act lane by lane.

#include "net/kernelshare.h"
#include "net/trainingkernel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include <xmmintrin.h>

namespace kernelbody {

template <int Lanes, class Vector, class Store>
inline void storePartial(float *target, Vector value, int valid, Store store)
{
    if (valid >= Lanes) {
        store(target, value);
        return;
    }
    alignas(64) float lanes[Lanes];
    store(lanes, value);
    std::memcpy(target, lanes, sizeof(float) * static_cast<unsigned>(valid));
}

// Calls action(std::integral_constant<int, n>{}) for 1 <= n <= Max, so each n is unrolled.
template <int Max, class Action> inline void withConstant(int n, Action &&action)
{
    if constexpr (Max > 1) {
        if (n < Max) {
            withConstant<Max - 1>(n, action);
            return;
        }
    }
    action(std::integral_constant<int, Max>{});
}

// Calls group(blocks, first, valid) over the neurons range.begin..range.end-1 in runs of at most
// MaxBlocks registers of Lanes; blocks is a std::integral_constant.
template <int Lanes, int MaxBlocks, class Group> inline void forEachGroup(KernelShare::Range range, Group &&group)
{
    for (int first = range.begin; first < range.end; first += MaxBlocks * Lanes) {
        const int valid = range.end - first;
        withConstant<MaxBlocks>(std::min(MaxBlocks, (valid + Lanes - 1) / Lanes),
                                [&](auto blocks) { group(blocks, first, valid); });
    }
}

// Whether single(result), the C library's vector arctangent of `input`, is the single(atan(input))
// of its scalar one. Both err by a few units in the last place of a double at most, so they round
// alike unless the result lies within 64 of those units of the midpoint between two floats, where
// its low 29 bits are 2^28; tiny, huge and non-numbers are left to the scalar one too.
inline bool roundsAsScalarArctangent(float input, double result)
{
    const float magnitude = std::fabs(input);
    if (!(magnitude >= 0x1p-60f && magnitude <= 0x1p60f))
        return false;
    std::uint64_t bits;
    std::memcpy(&bits, &result, sizeof bits);
    constexpr std::int64_t half = std::int64_t{1} << 28;
    const std::int64_t fromMidpoint = static_cast<std::int64_t>(bits & (2 * half - 1)) - half;
    return fromMidpoint < -64 || fromMidpoint > 64;
}

// single(atan(double(s))) in each of the first `valid` lanes, as the scalar arctangent gives it.
template <class V> inline typename V::Wide arctangent(typename V::Wide sums, int valid)
{
    alignas(64) float lanes[V::wideLanes];
    V::storeWide(lanes, sums);
    for (int k = 0; k < std::min(valid, V::wideLanes); k += V::lanes) {
        const typename V::D angles = V::arctangent(V::widen(V::loadF(lanes + k)));
        alignas(64) double results[V::lanes];
        std::memcpy(results, &angles, sizeof results);
        for (int n = 0; n < V::lanes && k + n < valid; ++n) {
            const float input = lanes[k + n];
            lanes[k + n] = roundsAsScalarArctangent(input, results[n])
                               ? static_cast<float>(results[n])
                               : static_cast<float>(std::atan(static_cast<double>(input)));
        }
    }
    return V::loadWide(lanes);
}

// A(l + 1, m) = sum over i in order of W(l, m, i) * A(l, i), lanes over m.
template <class V, int Blocks>
inline void forwardGroup(NetworkArrays &arrays, const LevelPlan &plan, int l, int first, int valid)
{
    typename V::Wide sum[Blocks];
#pragma GCC unroll 16
    for (int b = 0; b < Blocks; ++b)
        sum[b] = V::splatWide(0.0f);
    for (int i = 0; i < plan.count[l]; ++i) {
        const typename V::Wide input = V::splatWide(arrays.activations[l][i]);
        const float *row = &arrays.weightsByInput[l][i][first];
#pragma GCC unroll 16
        for (int b = 0; b < Blocks; ++b)
            sum[b] = sum[b] + V::loadWide(row + b * V::wideLanes) * input;
    }
    for (int b = 0; b < Blocks; ++b) {
        if (plan.squashed[l + 1])
            sum[b] = arctangent<V>(sum[b], valid - b * V::wideLanes);
        storePartial<V::wideLanes>(&arrays.activations[l + 1][first + b * V::wideLanes], sum[b],
                                   valid - b * V::wideLanes, V::storeWide);
    }
}

template <class V> void forwardPass(NetworkArrays &arrays, const LevelPlan &plan)
{
    for (int l = 1; l < plan.lastLevel; ++l)
        forEachGroup<V::wideLanes, V::sumBlocks>({0, plan.count[l + 1]}, [&](auto blocks, int first, int valid) {
            forwardGroup<V, decltype(blocks)::value>(arrays, plan, l, first, valid);
        });
}

// J(l, j, i) = single(sum / (A(l + 1, j)^2 + 1)), the sum over m in order of
// W(l, m, i) * J(l + 1, j, m) in single precision, the division in double; lanes over i, for
// the outputs j = firstOutput.. together.
template <class V, int Outputs, int Blocks>
inline void jacobianGroup(NetworkArrays &arrays, const LevelPlan &plan, int l, int firstOutput, int first, int valid)
{
    typename V::Wide sum[Outputs][Blocks];
#pragma GCC unroll 16
    for (int o = 0; o < Outputs; ++o)
#pragma GCC unroll 16
        for (int b = 0; b < Blocks; ++b)
            sum[o][b] = V::splatWide(0.0f);
    for (int m = 0; m < plan.count[l + 1]; ++m) {
        const float *row = &arrays.weights[l][m][first];
        typename V::Wide weight[Blocks];
#pragma GCC unroll 16
        for (int b = 0; b < Blocks; ++b)
            weight[b] = V::loadWide(row + b * V::wideLanes);
#pragma GCC unroll 16
        for (int o = 0; o < Outputs; ++o) {
            const typename V::Wide factor = V::splatWide(arrays.jacobian[l + 1][firstOutput + o][m]);
#pragma GCC unroll 16
            for (int b = 0; b < Blocks; ++b)
                sum[o][b] = sum[o][b] + weight[b] * factor;
        }
    }
    for (int o = 0; o < Outputs; ++o) {
        const double activation = arrays.activations[l + 1][firstOutput + o];
        const typename V::D divisor = V::splatD(activation * activation + 1.0);
        alignas(64) float sums[Blocks * V::wideLanes];
        for (int b = 0; b < Blocks; ++b)
            V::storeWide(sums + b * V::wideLanes, sum[o][b]);
        float *target = &arrays.jacobian[l][firstOutput + o][first];
        for (int k = 0; k < valid && k < Blocks * V::wideLanes; k += V::lanes)
            storePartial<V::lanes>(target + k, V::narrow(V::widen(V::loadF(sums + k)) / divisor), valid - k, V::storeF);
    }
}

// Each share computes its columns i of every level, and meets the others before the next level
// down reads them.
template <class V> void outputJacobian(NetworkArrays &arrays, const LevelPlan &plan, const KernelShare &share)
{
    const int outputs = plan.outputCount();
    const KernelShare::Range identity = share.part(outputs);
    for (int j = 0; j < outputs; ++j)
        for (int m = identity.begin; m < identity.end; ++m)
            arrays.jacobian[plan.outputLevel][j][m] = j == m ? 1.0f : 0.0f;
    for (int l = plan.lastLevel - 1; l >= 2; --l) {
        share.meet();
        const KernelShare::Range columns = share.part(plan.count[l]);
        for (int j = 0; j < outputs; j += V::jacobianOutputs)
            withConstant<V::jacobianOutputs>(std::min(V::jacobianOutputs, outputs - j), [&](auto tile) {
                forEachGroup<V::wideLanes, V::sumBlocks>(columns, [&](auto blocks, int first, int valid) {
                    jacobianGroup<V, decltype(tile)::value, decltype(blocks)::value>(arrays, plan, l, j, first, valid);
                });
            });
    }
}

// What one weight row W(l, m, .) needs for its updates.
struct UpdateRow {
    float *weights;        // W(l, m, first..)
    const float *inputs;   // A(l, first..)
    double divisor;        // A(l + 1, m)^2 + 1
    const double *factors; // J(l + 1, j, m) for j = 1..outputs
    const double *errors;  // e for j = 1..outputs
    int outputs;
    double learningRate;
};

// g = single(A(l, i) / divisor * J(l + 1, j, m)); W = single(W + e * (g * rate * 0.001)), for
// j = 1..outputs in turn, lanes over i; the weights stay in registers between the j.
template <class V, int Blocks> inline void updateGroup(const UpdateRow &row, int valid)
{
    using D = typename V::D;
    D share[Blocks];
    D weight[Blocks];
#pragma GCC unroll 16
    for (int b = 0; b < Blocks; ++b) {
        share[b] = V::widen(V::loadF(row.inputs + b * V::lanes)) / V::splatD(row.divisor);
        weight[b] = V::widen(V::loadF(row.weights + b * V::lanes));
    }
    const D rate = V::splatD(row.learningRate);
    const D milli = V::splatD(0.001);
    for (int j = 0; j < row.outputs; ++j) {
        const D factor = V::splatD(row.factors[j]);
        const D error = V::splatD(row.errors[j]);
#pragma GCC unroll 16
        for (int b = 0; b < Blocks; ++b) {
            const D gradient = V::widen(V::narrow(share[b] * factor));
            const D step = gradient * rate * milli;
            weight[b] = V::widen(V::narrow(weight[b] + error * step));
        }
    }
    for (int b = 0; b < Blocks; ++b)
        storePartial<V::lanes>(row.weights + b * V::lanes, V::narrow(weight[b]), valid - b * V::lanes, V::storeF);
}

// weightsByInput(l) = weights(l) for the rows rows.begin..rows.end-1 and the columns
// 0..columns-1, four by four through registers, in tiles that stay in the first-level cache (rows
// a kilobyte apart share few of its sets). A block reaching past a level's size copies cells that
// both layouts already hold alike, and stays within the share's cache lines.
template <class V> inline void copyByInput(NetworkArrays &arrays, int l, KernelShare::Range rows, int columns)
{
    constexpr int tile = 16;
    for (int m0 = rows.begin; m0 < rows.end; m0 += tile)
        for (int i0 = 0; i0 < columns; i0 += tile)
            for (int m = m0; m < std::min(m0 + tile, rows.end); m += 4)
                for (int i = i0; i < std::min(i0 + tile, columns); i += 4) {
                    __m128 row0 = _mm_load_ps(&arrays.weights[l][m][i]);
                    __m128 row1 = _mm_load_ps(&arrays.weights[l][m + 1][i]);
                    __m128 row2 = _mm_load_ps(&arrays.weights[l][m + 2][i]);
                    __m128 row3 = _mm_load_ps(&arrays.weights[l][m + 3][i]);
                    _MM_TRANSPOSE4_PS(row0, row1, row2, row3);
                    _mm_store_ps(&arrays.weightsByInput[l][i][m], row0);
                    _mm_store_ps(&arrays.weightsByInput[l][i + 1][m], row1);
                    _mm_store_ps(&arrays.weightsByInput[l][i + 2][m], row2);
                    _mm_store_ps(&arrays.weightsByInput[l][i + 3][m], row3);
                }
}

// Each share updates its rows m of every level; the levels' updates read nothing another
// level's update writes, so the shares never wait for each other.
template <class V>
void updateWeights(NetworkArrays &arrays, const LevelPlan &plan, const double *outputErrors, double learningRate,
                   const KernelShare &share)
{
    const int outputs = plan.outputCount();
    if (outputs == 0)
        return;
    double factors[NetworkArrays::width];
    for (int l = 1; l < plan.lastLevel; ++l) {
        const KernelShare::Range rows = share.part(plan.count[l + 1]);
        for (int m = rows.begin; m < rows.end; ++m) {
            const double activation = arrays.activations[l + 1][m];
            for (int j = 0; j < outputs; ++j)
                factors[j] = arrays.jacobian[l + 1][j][m];
            forEachGroup<V::lanes, V::updateBlocks>({0, plan.count[l]}, [&](auto blocks, int first, int valid) {
                const UpdateRow row{&arrays.weights[l][m][first],
                                    &arrays.activations[l][first],
                                    activation * activation + 1.0,
                                    factors,
                                    outputErrors,
                                    outputs,
                                    learningRate};
                updateGroup<V, decltype(blocks)::value>(row, valid);
            });
        }
        copyByInput<V>(arrays, l, rows, plan.count[l]);
    }
}

template <class V> TrainingKernel makeKernel()
{
    return TrainingKernel{&forwardPass<V>, &outputJacobian<V>, &updateWeights<V>};
}

} // namespace kernelbody
