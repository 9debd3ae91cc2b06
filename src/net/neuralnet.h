#pragma once

#include "core/marketdatastore.h"
#include "net/kernelteam.h"
#include "net/sharingchoice.h"
#include "net/trainingkernel.h"

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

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

    // Back to the state of a new network (the generator at its start, every array and value
    // zero) without allocating anew. The k-th draw after a restart gives what the k-th draw of
    // a new network gives, so a restarted network keeps its first draws' weights and copies
    // them instead of drawing them again. The window never restarts its network.
    void restart();

    // Training day, first half: inputs from the store's day d and the forward pass.
    void presentDay(const MarketDataStore &store, int day);
    // Training day, second half: the output Jacobian and, when day <= N - horizon, the update.
    void learnDay(const MarketDataStore &store, int day, int horizonDays, double outputScale);

    // The generator as it stood before the last draw of weights. A saved network keeps it
    // instead of the weights no level reads, which redrawFrom makes again.
    const std::mt19937 &lastDrawStart() const { return lastDrawStart_; }
    // Draws every weight again from `drawStart` (as randomizeWeights did from there), leaving the
    // generator where that draw left it.
    void redrawFrom(const std::mt19937 &drawStart);

    float weight(int l, int m, int i) const;
    void setWeight(int l, int m, int i, float value);
    float activation(int l, int i) const;
    float jacobian(int l, int j, int i) const;
    float output(int t) const; // A(L, t)

    // The instruction set the day's arithmetic runs on: the best one the processor has, unless
    // a test or benchmark picks another (all give the same bits).
    KernelVariant kernelVariant() const { return kernelVariant_; }
    void setKernelVariant(KernelVariant variant);

    // Threads that share the learning half of a day when the shape is large enough to gain from
    // them and while shared days take less time than solo ones (1, the default, keeps every day
    // on the calling thread). The bits are the same either way.
    int kernelThreads() const { return team_ ? team_->size() : 1; }
    void setKernelThreads(int threads);

private:
    struct KeptDraw;

    // The draws a test day makes: the load's and a reshape's.
    static constexpr std::size_t maxKeptDraws = 2;

    void drawWeights();
    // planLevels(L, n), worked out again only when L or n changed.
    const LevelPlan &levelPlan() const;
    // Zeroes the activations, and the Jacobian unless it is still zero.
    void clearDayArrays();
    // Zeroes the weights a restart left to be zeroed, before anything reads or writes them.
    void clearPendingWeights();

    std::unique_ptr<NetworkArrays> arrays_;
    std::mt19937 generator_;
    std::mt19937 lastDrawStart_;
    bool keepsDraws_ = false;   // set by the first restart
    std::size_t drawsMade_ = 0; // since construction or the last restart
    std::vector<std::unique_ptr<KeptDraw>> keptDraws_;
    // A restart's zero weights, until a draw overwrites them all or they are first used: a
    // test day's draw follows its restart at once, so its 2.6 MB are not written twice.
    bool weightsPendingZero_ = false;
    bool jacobianWritten_ = false; // a day's arithmetic wrote it since it was last zeroed
    mutable LevelPlan plan_ = planLevels(0, {});
    mutable double planLevelCount_ = 0;
    mutable std::array<double, maxLevels + 1> planLevelSizes_{};
    KernelVariant kernelVariant_;
    const TrainingKernel *kernel_;
    std::unique_ptr<KernelTeam> team_;
    mutable SharingChoice sharing_; // measured anew when the plan changes
};
