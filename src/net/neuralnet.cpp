/*
 * Keeps the weights, activations and Jacobian in one NetworkArrays block and runs each training
 * day through a TrainingKernel picked for the processor. presentDay loads level 1 from the store
 * and runs the forward pass. learnDay then builds the output Jacobian and, on days that have a
 * known future, updates the weights, optionally sharing the work across a KernelTeam. A restart
 * only marks the weights for zeroing, and the first maxKeptDraws draws after restarts are stored
 * and later replayed by copying. The level plan is cached and rebuilt only when L or n change.
 */
#include "net/neuralnet.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace {

// S(c, d); columns beyond the store's read as 0, as a level 1 or output level wider than the
// loaded data would otherwise read outside it.
double seriesValue(const MarketDataStore &store, int column, int day)
{
    // Bounds are checked before store.series, so a column or day outside these limits, a negative
    // day included, gives 0 instead of a read.
    if (column < 1 || column > MarketDataStore::maxColumn || day < 0 || day > MarketDataStore::maxValues)
        return 0.0;
    return store.series(column, day);
}

} // namespace

// The weights of levels 1..4 in both layouts, and the generator, as a draw left them.
struct NeuralNet::KeptDraw {
    // One layout's levels 1..maxLevels: copies start at index 1 of the net's arrays, so level 0 is
    // never copied.
    static constexpr std::size_t bytes = sizeof(float) * maxLevels * NetworkArrays::width * NetworkArrays::width;

    alignas(64) float weights[maxLevels][NetworkArrays::width][NetworkArrays::width];
    alignas(64) float weightsByInput[maxLevels][NetworkArrays::width][NetworkArrays::width];
    std::mt19937 generator;
};

NeuralNet::NeuralNet()
    : arrays_(std::make_unique<NetworkArrays>()), kernelVariant_(bestKernelVariant()),
      kernel_(&trainingKernel(kernelVariant_))
{
}

NeuralNet::~NeuralNet() = default;

void NeuralNet::setShape(double levels, const std::array<double, maxLevels + 1> &sizes)
{
    levelCount = levels;
    levelSizes = sizes;
    clearDayArrays();
}

void NeuralNet::clearDayArrays()
{
    for (auto &level : arrays_->activations)
        std::fill(std::begin(level), std::end(level), 0.0f);
    // The Jacobian is cleared only if learnDay marked it written since the last clear, which
    // avoids a large memset when no day has run.
    if (!jacobianWritten_)
        return;
    std::memset(static_cast<void *>(arrays_->jacobian), 0, sizeof arrays_->jacobian);
    jacobianWritten_ = false;
}

void NeuralNet::clearPendingWeights()
{
    if (!weightsPendingZero_)
        return;
    std::memset(static_cast<void *>(arrays_->weights), 0, sizeof arrays_->weights);
    std::memset(static_cast<void *>(arrays_->weightsByInput), 0, sizeof arrays_->weightsByInput);
    weightsPendingZero_ = false;
}

void NeuralNet::randomizeWeights()
{
    // The generator is saved before the draw, whether the draw is replayed from a kept copy or
    // made anew.
    lastDrawStart_ = generator_;
    const std::size_t draw = drawsMade_++;
    // Draw k after a restart replays kept copy k. The generator is set to where that draw left it,
    // so later draws go on in the same sequence.
    if (draw < keptDraws_.size()) {
        const KeptDraw &kept = *keptDraws_[draw];
        std::memcpy(arrays_->weights[1], kept.weights, KeptDraw::bytes);
        std::memcpy(arrays_->weightsByInput[1], kept.weightsByInput, KeptDraw::bytes);
        generator_ = kept.generator;
        weightsPendingZero_ = false; // every weight of levels 1..4 copied; level 0 is never written
        return;
    }
    drawWeights();
    // A draw is stored only while keeping is on, only as the next slot in order, and only below
    // the limit. With 2 kept, draw index 2 is made fresh and not stored.
    if (!keepsDraws_ || draw != keptDraws_.size() || draw >= maxKeptDraws)
        return;
    auto kept = std::make_unique<KeptDraw>();
    std::memcpy(kept->weights, arrays_->weights[1], KeptDraw::bytes);
    std::memcpy(kept->weightsByInput, arrays_->weightsByInput[1], KeptDraw::bytes);
    kept->generator = generator_;
    keptDraws_.push_back(std::move(kept));
}

void NeuralNet::redrawFrom(const std::mt19937 &drawStart)
{
    generator_ = drawStart;
    lastDrawStart_ = drawStart;
    drawWeights();
}

void NeuralNet::restart()
{
    keepsDraws_ = true;
    drawsMade_ = 0;
    generator_ = std::mt19937();
    lastDrawStart_ = generator_;
    clearDayArrays();
    // Zeroing is deferred, because a following randomizeWeights overwrites every weight.
    weightsPendingZero_ = true;
    levelCount = 0;
    levelSizes = {};
    learningRate = 0;
    iterationCount = 0;
}

void NeuralNet::drawWeights()
{
    weightsPendingZero_ = false; // every weight of levels 1..4 is drawn; level 0 is never written
    for (int l = 1; l <= maxLevels; ++l)
        for (int i = 1; i <= maxWidth; ++i)
            for (int m = 1; m <= maxWidth; ++m) {
                // A 32-bit output divided by 2^32 gives r in [0, 1), so each weight lies in
                // [-0.005, 0.005).
                const double r = static_cast<double>(generator_()) / 4294967296.0;
                setWeight(l, m, i, static_cast<float>((r - 0.5) / 100));
            }
}

void NeuralNet::presentDay(const MarketDataStore &store, int day)
{
    clearPendingWeights();
    const LevelPlan &plan = levelPlan();
    for (int c = 1; c <= plan.count[1]; ++c)
        arrays_->activations[1][c - 1] = static_cast<float>(seriesValue(store, c, day));
    kernel_->forwardPass(*arrays_, plan);
}

void NeuralNet::learnDay(const MarketDataStore &store, int day, int horizonDays, double outputScale)
{
    clearPendingWeights();
    jacobianWritten_ = true;
    const LevelPlan &plan = levelPlan();
    // Days after N - h have no future close to compare against, so they get only the Jacobian.
    // With N = 500 and h = 5, days 496..500 skip the update.
    const bool updates = day <= store.dayCount - horizonDays;
    std::array<double, maxWidth> errors; // outputs 1..outputCount() only
    const float *outputs = arrays_->activations[plan.outputLevel];
    // Each target is close column 2j - 1 at d + h divided by outputScale; the error is that target
    // minus output j.
    for (int j = 1; updates && j <= plan.outputCount(); ++j)
        errors[j - 1] = seriesValue(store, 2 * j - 1, day + horizonDays) / outputScale -
                        static_cast<double>(outputs[j - 1]);
    auto learn = [&](const KernelShare &share) {
        kernel_->outputJacobian(*arrays_, plan, share);
        if (!updates)
            return;
        share.meet(); // the update reads the whole Jacobian
        kernel_->updateWeights(*arrays_, plan, errors.data(), learningRate, share);
    };
    // Without a team, or for plans too small to share, the day runs on the calling thread and is
    // not timed.
    if (!team_ || !worthSharing(plan)) {
        learn(KernelShare());
        return;
    }
    // SharingChoice picks whether this day is shared and is given the elapsed time, so it can
    // compare shared days with solo ones.
    const bool shared = sharing_.shareNext();
    const auto start = std::chrono::steady_clock::now();
    if (shared)
        team_->run(learn);
    else
        learn(KernelShare());
    sharing_.record(shared, std::chrono::steady_clock::now() - start);
}

float NeuralNet::weight(int l, int m, int i) const
{
    // While zeroing is pending, reads report 0 without touching the arrays.
    return weightsPendingZero_ ? 0.0f : arrays_->weights[l][m - 1][i - 1];
}

void NeuralNet::setWeight(int l, int m, int i, float value)
{
    clearPendingWeights();
    arrays_->weights[l][m - 1][i - 1] = value;
    // Both layouts are written, so each stays the transpose of the other.
    arrays_->weightsByInput[l][i - 1][m - 1] = value;
}

float NeuralNet::activation(int l, int i) const
{
    return arrays_->activations[l][i - 1];
}

float NeuralNet::jacobian(int l, int j, int i) const
{
    return arrays_->jacobian[l][j - 1][i - 1];
}

float NeuralNet::output(int t) const
{
    return activation(levelPlan().outputLevel, t);
}

const LevelPlan &NeuralNet::levelPlan() const
{
    // The sharing measurement is reset along with the plan, since timings made under the old shape
    // no longer apply.
    if (levelCount != planLevelCount_ || levelSizes != planLevelSizes_) {
        plan_ = planLevels(levelCount, levelSizes);
        planLevelCount_ = levelCount;
        planLevelSizes_ = levelSizes;
        sharing_.forget();
    }
    return plan_;
}

void NeuralNet::setKernelThreads(int threads)
{
    team_ = threads > 1 ? std::make_unique<KernelTeam>(threads) : nullptr;
}

void NeuralNet::setKernelVariant(KernelVariant variant)
{
    // A variant the processor lacks falls back to the portable kernel.
    kernelVariant_ = kernelVariantSupported(variant) ? variant : KernelVariant::portable;
    kernel_ = &trainingKernel(kernelVariant_);
}
