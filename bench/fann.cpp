// Training days per second of FANN, a well-known C library of fully connected networks, on the
// shapes of the kernel benchmark, for comparison with it: each day is one incremental fann_train
// (forward pass, back-propagation, weight update) on that day's inputs and targets, taken from the
// same synthetic quotes. FANN adds a bias neuron to every level but the last, so its network has
// n(l + 1) more weights per level than ours; its floats are single precision, like our weights.

#include "../tests/net/syntheticstore.h"

#include "net/prediction.h"

#include <benchmark/benchmark.h>
#include <floatfann.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

struct FannShape {
    std::string name;
    int tickers;
    std::vector<unsigned> sizes;
};

const std::vector<FannShape> shapes = {
    {"T4_9_6_4", 4, {9, 6, 4}},
    {"T24_49_34_24", 24, {49, 34, 24}},
    {"L4_49_256_256_24", 24, {49, 256, 256, 24}},
};

constexpr int dayCount = 500;
constexpr int horizon = 15;
constexpr float learningRate = 0.26595f;

// A day's inputs S(c, d) and targets S(2j - 1, d + h) / outputScale, as our training day reads them.
struct FannDay {
    std::vector<fann_type> inputs;
    std::vector<fann_type> targets;
};

std::vector<FannDay> fannDays(const FannShape &shape)
{
    const MarketDataStore store = syntheticStore(shape.tickers, dayCount);
    const double outputScale = outputScaleFor(dayCount);
    std::vector<FannDay> days;
    for (int d = 1; d <= dayCount - horizon; ++d) {
        FannDay day;
        for (unsigned c = 1; c <= shape.sizes.front(); ++c)
            day.inputs.push_back(fann_type(store.series(int(c), d)));
        for (unsigned j = 1; j <= shape.sizes.back(); ++j)
            day.targets.push_back(fann_type(store.series(int(2 * j - 1), d + horizon) / outputScale));
        days.push_back(std::move(day));
    }
    return days;
}

void trainDays(benchmark::State &state, const FannShape &shape)
{
    const std::unique_ptr<fann, decltype(&fann_destroy)> net(
        fann_create_standard_array(unsigned(shape.sizes.size()), shape.sizes.data()), &fann_destroy);
    fann_set_activation_function_hidden(net.get(), FANN_SIGMOID_SYMMETRIC);
    fann_set_activation_function_output(net.get(), FANN_LINEAR);
    fann_set_training_algorithm(net.get(), FANN_TRAIN_INCREMENTAL);
    // Our update scales the learning rate by 0.001.
    fann_set_learning_rate(net.get(), learningRate * 0.001f);
    std::vector<FannDay> days = fannDays(shape);
    std::size_t day = 0;
    for (auto _ : state) {
        fann_train(net.get(), days[day].inputs.data(), days[day].targets.data());
        day = (day + 1) % days.size();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["days/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

const bool registered = [] {
    for (const FannShape &shape : shapes)
        benchmark::RegisterBenchmark(("fann/" + shape.name).c_str(), trainDays, shape);
    return true;
}();

} // namespace

BENCHMARK_MAIN();
