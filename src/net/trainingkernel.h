#pragma once

#include "net/kernelshare.h"

#include <array>

// The network's arrays in the kernel's layout: neuron indices counted from 0 (neuron i of the
// program is cell i - 1), every row 256 cells wide and 64-byte aligned; level indices as the
// program counts them (index 0 unused). The weights are kept twice, each copy with the rows the
// forward pass or the Jacobian and update read contiguously; whoever writes one writes both.
struct NetworkArrays {
    static constexpr int width = 256;

    alignas(64) float weights[5][width][width];        // W(l, m, i) at [l][m - 1][i - 1]
    alignas(64) float weightsByInput[5][width][width]; // the same W(l, m, i) at [l][i - 1][m - 1]
    alignas(64) float jacobian[5][width][width];       // J(l, j, i) at [l][j - 1][i - 1]
    alignas(64) float activations[6][width];           // A(l, i) at [l][i - 1]
};

// The loops of one day, derived from the level count L and the sizes n(1..4).
//
// Fractional values act as the program's For loops and array indices do: a loop "1 To b" visits
// the whole numbers 1, 2, ... up to b (1 To 2.5 visits 1 and 2; a size below 1 visits none) and
// a fractional index rounds half to even. So levels 2..floor(L) are computed, each through the
// arctangent while its number is below L; the output is level round(L) with n(round(L))
// neurons; the Jacobian runs down and the update up over the same levels 1..floor(L) - 1.
// A level count outside 2..4 acts as the nearest bound; a size above 256 as 256.
struct LevelPlan {
    int lastLevel = 2;              // the last computed level
    int outputLevel = 2;            // the level read as the output
    std::array<int, 6> count{};     // neurons looped over per level
    std::array<bool, 6> squashed{}; // the level passes its sums through the arctangent

    int outputCount() const { return count[outputLevel]; }
};

LevelPlan planLevels(double levelCount, const std::array<double, 5> &levelSizes);

// Whether a day's learning half is worth sharing between threads: below a size the threads'
// meetings cost more than they save.
bool worthSharing(const LevelPlan &plan);

// Instruction sets the kernel is built for; the best one the processor runs is chosen at start.
enum class KernelVariant { portable, avx2, avx512 };

// One day's arithmetic on the arrays. Every variant gives the same bits: each product, sum and
// conversion rounds exactly where the straightforward loops round, only independent neurons
// share a vector register. The learning half may be shared between threads (see KernelShare):
// each cell is still computed by the same operations, so the bits do not depend on the split.
struct TrainingKernel {
    // Levels 2..lastLevel from the inputs already in level 1.
    void (*forwardPass)(NetworkArrays &arrays, const LevelPlan &plan);
    // The identity at the output level, then J(l, j, i) for the levels below down to level 2.
    // J(1), which nothing reads, is not computed.
    void (*outputJacobian)(NetworkArrays &arrays, const LevelPlan &plan, const KernelShare &share);
    // outputErrors[j - 1] is output j's error e; every weight takes its updates for j = 1.. in turn.
    void (*updateWeights)(NetworkArrays &arrays, const LevelPlan &plan, const double *outputErrors, double learningRate,
                          const KernelShare &share);
};

bool kernelVariantSupported(KernelVariant variant);
KernelVariant bestKernelVariant();
// A variant the processor cannot run gives the portable kernel.
const TrainingKernel &trainingKernel(KernelVariant variant);
const char *kernelVariantName(KernelVariant variant);
