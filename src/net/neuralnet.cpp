#include "net/neuralnet.h"

#include <algorithm>

namespace {

// S(c, d); columns beyond the store's read as 0, as a level 1 or output level wider than the
// loaded data would otherwise read outside it.
double seriesValue(const MarketDataStore &store, int column, int day)
{
    if (column < 1 || column > MarketDataStore::maxColumn || day < 0 || day > MarketDataStore::maxValues)
        return 0.0;
    return store.series(column, day);
}

} // namespace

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
    for (auto &level : arrays_->activations)
        std::fill(std::begin(level), std::end(level), 0.0f);
    for (auto &level : arrays_->jacobian)
        for (auto &row : level)
            std::fill(std::begin(row), std::end(row), 0.0f);
}

void NeuralNet::randomizeWeights()
{
    for (int l = 1; l <= maxLevels; ++l)
        for (int i = 1; i <= maxWidth; ++i)
            for (int m = 1; m <= maxWidth; ++m) {
                const double r = static_cast<double>(generator_()) / 4294967296.0;
                setWeight(l, m, i, static_cast<float>((r - 0.5) / 100));
            }
}

void NeuralNet::presentDay(const MarketDataStore &store, int day)
{
    const LevelPlan plan = planLevels(levelCount, levelSizes);
    for (int c = 1; c <= plan.count[1]; ++c)
        arrays_->activations[1][c - 1] = static_cast<float>(seriesValue(store, c, day));
    kernel_->forwardPass(*arrays_, plan);
}

void NeuralNet::learnDay(const MarketDataStore &store, int day, int horizonDays, double outputScale)
{
    const LevelPlan plan = planLevels(levelCount, levelSizes);
    kernel_->outputJacobian(*arrays_, plan);
    if (day > store.dayCount - horizonDays)
        return;
    std::array<double, maxWidth> errors; // outputs 1..outputCount() only
    const float *outputs = arrays_->activations[plan.outputLevel];
    for (int j = 1; j <= plan.outputCount(); ++j)
        errors[j - 1] = seriesValue(store, 2 * j - 1, day + horizonDays) / outputScale -
                        static_cast<double>(outputs[j - 1]);
    kernel_->updateWeights(*arrays_, plan, errors.data(), learningRate);
}

float NeuralNet::weight(int l, int m, int i) const
{
    return arrays_->weights[l][m - 1][i - 1];
}

void NeuralNet::setWeight(int l, int m, int i, float value)
{
    arrays_->weights[l][m - 1][i - 1] = value;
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
    return activation(planLevels(levelCount, levelSizes).outputLevel, t);
}

void NeuralNet::setKernelVariant(KernelVariant variant)
{
    kernelVariant_ = kernelVariantSupported(variant) ? variant : KernelVariant::portable;
    kernel_ = &trainingKernel(kernelVariant_);
}
