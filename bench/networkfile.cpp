// Saving and opening a network of the largest shape (4 levels of 256), the window's and
// orvenix-batch's work: the capture and write (beside, synced, renamed into place), then the
// bounded read, every field checked and the network put in place. The goal is under 50 ms each.
#include "net/networkfile.h"
#include "net/networkcapture.h"
#include "net/neuralnet.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

const std::string &networkPath()
{
    static const std::string path = [] {
        const auto folder = std::filesystem::temp_directory_path() / "orvenix-bench";
        std::filesystem::create_directories(folder);
        return (folder / "largest.orvnet").string();
    }();
    return path;
}

NeuralNet &largestNetwork()
{
    static NeuralNet net;
    static const bool drawn = [] {
        net.setShape(4, {0, 256, 256, 256, 256});
        net.randomizeWeights();
        return true;
    }();
    (void)drawn;
    return net;
}

SavedNetwork largestSaved()
{
    SavedNetwork saved;
    captureNetwork(largestNetwork(), saved);
    saved.tickers = {"INTC", "CSCO", "AMD", "QQQQ"};
    saved.chosenTicker = "CSCO";
    saved.dayCount = 2000;
    return saved;
}

void saveLargest(benchmark::State &state)
{
    for (auto _ : state) {
        const std::string error = networkfile::write(networkPath(), largestSaved());
        if (!error.empty())
            state.SkipWithError(error.c_str());
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(networkPath()));
}
BENCHMARK(saveLargest)->Unit(benchmark::kMillisecond);

void openLargest(benchmark::State &state)
{
    if (const std::string error = networkfile::write(networkPath(), largestSaved()); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    NeuralNet net;
    for (auto _ : state) {
        const networkfile::ReadResult read = networkfile::read(networkPath());
        if (!read.network) {
            state.SkipWithError(read.error.c_str());
            break;
        }
        placeNetwork(*read.network, net);
        benchmark::DoNotOptimize(net.weight(4, 256, 256));
    }
}
BENCHMARK(openLargest)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
