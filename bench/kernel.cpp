// Training days per second of the literal reference loops and of the shipped kernel (each
// instruction set the processor runs, on one thread and on two), on prepared synthetic quotes. GFLOP/s counts the
// nominal work of a day: one multiply and one add per weight for the forward pass, and as many again for every output
// in the Jacobian and in the update, 2 (1 + 2 n(L)) sum n(l) n(l+1) in all. Rates are per second of wall time, as two
// threads share one day.

#include "../tests/net/referencekernel.h"
#include "../tests/net/syntheticstore.h"

#include "net/neuralnet.h"
#include "net/prediction.h"
#include "net/trainingkernel.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

struct BenchShape {
    int tickers;
    double levels;
    std::array<double, 5> sizes;
};

const BenchShape defaultFour{4, 3, {0, 9, 6, 4, 0}};
const BenchShape defaultTwentyFour{24, 3, {0, 49, 34, 24, 0}};
const BenchShape fourLevelsWide{24, 4, {0, 49, 256, 256, 24}};
// The smallest of these shapes that threads share.
const BenchShape threeLevelsWide{24, 3, {0, 49, 256, 24, 0}};

constexpr int dayCount = 500;
constexpr int horizon = 15;
constexpr double learningRate = 0.26595;

double flopsPerDay(const BenchShape &shape)
{
    const int last = static_cast<int>(shape.levels);
    double weights = 0;
    for (int l = 1; l < last; ++l)
        weights += shape.sizes[l] * shape.sizes[l + 1];
    return 2.0 * (1.0 + 2.0 * shape.sizes[last]) * weights;
}

template <class Net> void trainDays(benchmark::State &state, Net &net, const BenchShape &shape)
{
    const MarketDataStore store = syntheticStore(shape.tickers, dayCount);
    const double outputScale = outputScaleFor(dayCount);
    int day = 0;
    for (auto _ : state) {
        day = day % dayCount + 1;
        net.presentDay(store, day);
        net.learnDay(store, day, horizon, outputScale);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["days/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["GFLOP/s"] = benchmark::Counter(double(state.iterations()) * flopsPerDay(shape) * 1e-9,
                                                   benchmark::Counter::kIsRate);
}

void prepare(NeuralNet &net, const BenchShape &shape)
{
    net.setShape(shape.levels, shape.sizes);
    net.randomizeWeights();
    net.learningRate = learningRate;
}

void reference(benchmark::State &state, BenchShape shape)
{
    NeuralNet net;
    prepare(net, shape);
    ReferenceNet referenceNet;
    referenceNet.copyFrom(net);
    trainDays(state, referenceNet, shape);
}

void shipped(benchmark::State &state, BenchShape shape, KernelVariant variant, int threads = 1)
{
    if (!kernelVariantSupported(variant)) {
        state.SkipWithError("instruction set not available");
        return;
    }
    NeuralNet net;
    net.setKernelVariant(variant);
    net.setKernelThreads(threads);
    state.counters["threads"] = net.kernelThreads();
    prepare(net, shape);
    trainDays(state, net, shape);
}

} // namespace

BENCHMARK_CAPTURE(reference, T4_9_6_4, defaultFour)->UseRealTime();
BENCHMARK_CAPTURE(shipped, T4_9_6_4_avx512, defaultFour, KernelVariant::avx512)->UseRealTime();
BENCHMARK_CAPTURE(shipped, T4_9_6_4_avx2, defaultFour, KernelVariant::avx2)->UseRealTime();
BENCHMARK_CAPTURE(shipped, T4_9_6_4_portable, defaultFour, KernelVariant::portable)->UseRealTime();
BENCHMARK_CAPTURE(reference, T24_49_34_24, defaultTwentyFour)->UseRealTime();
BENCHMARK_CAPTURE(shipped, T24_49_34_24_avx512, defaultTwentyFour, KernelVariant::avx512)->UseRealTime();
BENCHMARK_CAPTURE(shipped, T24_49_34_24_avx2, defaultTwentyFour, KernelVariant::avx2)->UseRealTime();
BENCHMARK_CAPTURE(shipped, T24_49_34_24_portable, defaultTwentyFour, KernelVariant::portable)->UseRealTime();
BENCHMARK_CAPTURE(reference, L4_49_256_256_24, fourLevelsWide)->UseRealTime();
BENCHMARK_CAPTURE(shipped, L4_49_256_256_24_avx512, fourLevelsWide, KernelVariant::avx512)->UseRealTime();
BENCHMARK_CAPTURE(shipped, L4_49_256_256_24_avx2, fourLevelsWide, KernelVariant::avx2)->UseRealTime();
BENCHMARK_CAPTURE(shipped, L4_49_256_256_24_portable, fourLevelsWide, KernelVariant::portable)->UseRealTime();
BENCHMARK_CAPTURE(shipped, L4_49_256_256_24_avx512_2threads, fourLevelsWide, KernelVariant::avx512, 2)->UseRealTime();
BENCHMARK_CAPTURE(shipped, L4_49_256_256_24_avx2_2threads, fourLevelsWide, KernelVariant::avx2, 2)->UseRealTime();
BENCHMARK_CAPTURE(shipped, L3_49_256_24_avx512, threeLevelsWide, KernelVariant::avx512)->UseRealTime();
BENCHMARK_CAPTURE(shipped, L3_49_256_24_avx512_2threads, threeLevelsWide, KernelVariant::avx512, 2)->UseRealTime();

BENCHMARK_MAIN();
