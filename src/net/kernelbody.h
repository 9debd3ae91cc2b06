#pragma once

// The training kernel written once for every instruction set. Each kernel*.cpp includes the
// standard headers below first, then switches its target and includes this file with its own
// lane type V, so every instantiation here is compiled for exactly one instruction set.
//
// V::lanes neurons share a register: V::F holds that many floats, V::D that many doubles; V gives
// loadF/storeF (lanes floats), widen/narrow (float <-> double, round to nearest), splatF/splatD
// and gatherF (one float from each of lanes rows). +, * and / act lane by lane, so each lane
// rounds exactly as the scalar loops do; lanes beyond a level's size are computed but never stored.

#include "net/trainingkernel.h"

#include <cmath>
#include <cstring>
#include <type_traits>

namespace kernelbody {

constexpr int maxBlocks = 4; // registers of independent neurons in flight in one dependency chain

template <class V> inline void storePartial(float *target, typename V::F value, int valid)
{
    if (valid >= V::lanes) {
        V::storeF(target, value);
        return;
    }
    alignas(64) float lanes[V::lanes];
    V::storeF(lanes, value);
    std::memcpy(target, lanes, sizeof(float) * static_cast<unsigned>(valid));
}

// Calls group(blocks, first, valid) over the neurons 0..count-1 in runs of at most maxBlocks
// registers; blocks is a std::integral_constant so each run length is its own unrolled loop.
template <class V, class Group> inline void forEachGroup(int count, Group &&group)
{
    int first = 0;
    for (; count - first > (maxBlocks - 1) * V::lanes; first += maxBlocks * V::lanes)
        group(std::integral_constant<int, maxBlocks>{}, first, count - first);
    const int rest = count - first;
    switch ((rest + V::lanes - 1) / V::lanes) {
    case 1: group(std::integral_constant<int, 1>{}, first, rest); break;
    case 2: group(std::integral_constant<int, 2>{}, first, rest); break;
    case 3: group(std::integral_constant<int, 3>{}, first, rest); break;
    default: break;
    }
}

template <class V> inline typename V::F arctangent(typename V::F sums)
{
    alignas(64) float lanes[V::lanes];
    V::storeF(lanes, sums);
    for (float &value : lanes)
        value = static_cast<float>(std::atan(static_cast<double>(value)));
    return V::loadF(lanes);
}

// A(l + 1, m) = sum over i in order of W(l, m, i) * A(l, i), lanes over m.
template <class V> void forwardPass(NetworkArrays &arrays, const LevelPlan &plan)
{
    for (int l = 1; l < plan.lastLevel; ++l) {
        const int inputs = plan.count[l];
        const int neurons = plan.count[l + 1];
        const float *input = arrays.activations[l];
        for (int first = 0; first < neurons; first += V::lanes) {
            const float *column = &arrays.weights[l][first][0];
            typename V::F sum = V::splatF(0.0f);
            for (int i = 0; i < inputs; ++i)
                sum = sum + V::gatherF(column + i, NetworkArrays::width) * V::splatF(input[i]);
            if (plan.squashed[l + 1])
                sum = arctangent<V>(sum);
            storePartial<V>(&arrays.activations[l + 1][first], sum, neurons - first);
        }
    }
}

// J(l, j, i) = (sum over m in order of W(l, m, i) * J(l + 1, j, m)) / (A(l + 1, j)^2 + 1),
// lanes over i.
template <class V, int Blocks>
inline void jacobianGroup(NetworkArrays &arrays, const LevelPlan &plan, int l, int j, int first, int valid)
{
    typename V::F sum[Blocks];
    for (auto &value : sum)
        value = V::splatF(0.0f);
    for (int m = 0; m < plan.count[l + 1]; ++m) {
        const typename V::F factor = V::splatF(arrays.jacobian[l + 1][j][m]);
        const float *row = &arrays.weights[l][m][first];
        for (int b = 0; b < Blocks; ++b)
            sum[b] = sum[b] + V::loadF(row + b * V::lanes) * factor;
    }
    const double activation = arrays.activations[l + 1][j];
    const typename V::D divisor = V::splatD(activation * activation + 1.0);
    for (int b = 0; b < Blocks; ++b)
        storePartial<V>(&arrays.jacobian[l][j][first + b * V::lanes], V::narrow(V::widen(sum[b]) / divisor),
                        valid - b * V::lanes);
}

template <class V> void outputJacobian(NetworkArrays &arrays, const LevelPlan &plan)
{
    const int outputs = plan.outputCount();
    for (int j = 0; j < outputs; ++j)
        for (int m = 0; m < outputs; ++m)
            arrays.jacobian[plan.outputLevel][j][m] = j == m ? 1.0f : 0.0f;
    for (int l = plan.lastLevel - 1; l >= 1; --l)
        for (int j = 0; j < outputs; ++j)
            forEachGroup<V>(plan.count[l], [&](auto blocks, int first, int valid) {
                jacobianGroup<V, decltype(blocks)::value>(arrays, plan, l, j, first, valid);
            });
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
    for (int b = 0; b < Blocks; ++b) {
        share[b] = V::widen(V::loadF(row.inputs + b * V::lanes)) / V::splatD(row.divisor);
        weight[b] = V::widen(V::loadF(row.weights + b * V::lanes));
    }
    const D rate = V::splatD(row.learningRate);
    const D milli = V::splatD(0.001);
    for (int j = 0; j < row.outputs; ++j) {
        const D factor = V::splatD(row.factors[j]);
        const D error = V::splatD(row.errors[j]);
        for (int b = 0; b < Blocks; ++b) {
            const D gradient = V::widen(V::narrow(share[b] * factor));
            const D step = gradient * rate * milli;
            weight[b] = V::widen(V::narrow(weight[b] + error * step));
        }
    }
    for (int b = 0; b < Blocks; ++b)
        storePartial<V>(row.weights + b * V::lanes, V::narrow(weight[b]), valid - b * V::lanes);
}

template <class V>
void updateWeights(NetworkArrays &arrays, const LevelPlan &plan, const double *outputErrors, double learningRate)
{
    const int outputs = plan.outputCount();
    if (outputs == 0)
        return;
    double factors[NetworkArrays::width];
    for (int l = 1; l < plan.lastLevel; ++l) {
        for (int m = 0; m < plan.count[l + 1]; ++m) {
            const double activation = arrays.activations[l + 1][m];
            for (int j = 0; j < outputs; ++j)
                factors[j] = arrays.jacobian[l + 1][j][m];
            forEachGroup<V>(plan.count[l], [&](auto blocks, int first, int valid) {
                const UpdateRow row{&arrays.weights[l][m][first], &arrays.activations[l][first],
                                    activation * activation + 1.0, factors, outputErrors, outputs,
                                    learningRate};
                updateGroup<V, decltype(blocks)::value>(row, valid);
            });
        }
    }
}

template <class V> TrainingKernel makeKernel()
{
    return TrainingKernel{&forwardPass<V>, &outputJacobian<V>, &updateWeights<V>};
}

} // namespace kernelbody
