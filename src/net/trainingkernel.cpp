/*
 * Turns the level count and sizes into a LevelPlan, judges whether a day is big enough to share
 * between threads, and picks the kernel variant the processor can run, with the portable one as
 * fallback.
 */
#include "net/trainingkernel.h"

#include <algorithm>
#include <cmath>

// Built in kernelportable.cpp, kernelavx2.cpp and kernelavx512.cpp, each for its instruction set.
const TrainingKernel &portableKernel();
const TrainingKernel &avx2Kernel();
const TrainingKernel &avx512Kernel();

namespace {

int loopCount(double size)
{
    // Written as !(size >= 1) so that NaN also gives 0; 2.5 gives 2, 300 gives 256.
    if (!(size >= 1))
        return 0;
    return static_cast<int>(std::floor(std::min(size, double(NetworkArrays::width))));
}

} // namespace

LevelPlan planLevels(double levelCount, const std::array<double, 5> &levelSizes)
{
    // A NaN count acts as 2. In the default rounding mode, L = 3.5 gives lastLevel 3, outputLevel
    // 4 and level 3 squashed (3 < 3.5), while L = 2.5 rounds to output level 2.
    const double levels = std::isnan(levelCount) ? 2.0 : std::clamp(levelCount, 2.0, 4.0);
    LevelPlan plan;
    plan.lastLevel = static_cast<int>(std::floor(levels));
    plan.outputLevel = static_cast<int>(std::nearbyint(levels));
    for (int l = 1; l <= 4; ++l) {
        plan.count[l] = loopCount(levelSizes[l]);
        plan.squashed[l] = l >= 2 && l <= plan.lastLevel && l < levels;
    }
    return plan;
}

// Counted in the update's operations, one a weight and output.
bool worthSharing(const LevelPlan &plan)
{
    // 2^18 = 262144. Sizes 65, 64, 32 with L = 3 give (65·64 + 64·32)·32 = 198656, which is below
    // it, so the day is not shared.
    constexpr long long sharedFrom = 1 << 18;
    long long weights = 0;
    for (int l = 1; l < plan.lastLevel; ++l)
        weights += static_cast<long long>(plan.count[l]) * plan.count[l + 1];
    return weights * plan.outputCount() >= sharedFrom;
}

bool kernelVariantSupported(KernelVariant variant)
{
    switch (variant) {
    case KernelVariant::avx512:
        return __builtin_cpu_supports("avx512f");
    case KernelVariant::avx2:
        return __builtin_cpu_supports("avx2");
    case KernelVariant::portable:
        break;
    }
    return true;
}

KernelVariant bestKernelVariant()
{
    for (KernelVariant variant : {KernelVariant::avx512, KernelVariant::avx2})
        if (kernelVariantSupported(variant))
            return variant;
    return KernelVariant::portable;
}

const TrainingKernel &trainingKernel(KernelVariant variant)
{
    // Checked before the switch, so the avx2 and avx512 builds are not returned on a processor
    // lacking their instructions.
    if (!kernelVariantSupported(variant))
        return portableKernel();
    switch (variant) {
    case KernelVariant::avx512:
        return avx512Kernel();
    case KernelVariant::avx2:
        return avx2Kernel();
    case KernelVariant::portable:
        break;
    }
    return portableKernel();
}

const char *kernelVariantName(KernelVariant variant)
{
    switch (variant) {
    case KernelVariant::avx512:
        return "avx512";
    case KernelVariant::avx2:
        return "avx2";
    case KernelVariant::portable:
        break;
    }
    return "portable";
}
