// Quote loader throughput: the scan of a 125,000-line quote file and the preparation of the
// store, for the default group of 4 tickers and for the full 24; and the same from the file.
#include "core/loadobserver.h"
#include "core/quoteloader.h"

#include "tools/quotegenerator.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// The quote file, written into a temporary folder once per run.
const std::string &quoteFile()
{
    static const std::string path = [] {
        const auto folder = std::filesystem::temp_directory_path() / "orvenix-bench";
        std::filesystem::create_directories(folder);
        const std::string file = (folder / "quotes.txt").string();
        const std::string text = quotegenerator::makeQuotes();
        std::FILE *out = std::fopen(file.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
        return file;
    }();
    return path;
}

const std::string &quoteText()
{
    static const std::string text = [] {
        std::string bytes;
        std::FILE *in = std::fopen(quoteFile().c_str(), "rb");
        char buffer[65536];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
            bytes.append(buffer, n);
        std::fclose(in);
        return bytes;
    }();
    return text;
}

void checkLoaded(benchmark::State &state, const LoadOutcome &outcome)
{
    if (!outcome.yieldedData() || outcome.data.dayCount != quotegenerator::dayCount)
        state.SkipWithError("the load did not yield the generated data");
}

void scanAndPrepare(benchmark::State &state)
{
    const std::string &text = quoteText();
    const LoadRequest request = quotegenerator::requestFor(quoteFile(), static_cast<int>(state.range(0)));
    NullLoadObserver observer;
    for (auto _ : state) {
        LoadOutcome outcome = QuoteLoader::loadText(text, request, observer);
        checkLoaded(state, outcome);
        benchmark::DoNotOptimize(outcome);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void loadFromFile(benchmark::State &state)
{
    const LoadRequest request = quotegenerator::requestFor(quoteFile(), static_cast<int>(state.range(0)));
    NullLoadObserver observer;
    for (auto _ : state) {
        LoadOutcome outcome = QuoteLoader::load(request, observer);
        checkLoaded(state, outcome);
        benchmark::DoNotOptimize(outcome);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(quoteText().size()));
}

} // namespace

BENCHMARK(scanAndPrepare)->Arg(4)->Arg(24)->Unit(benchmark::kMillisecond);
BENCHMARK(loadFromFile)->Arg(4)->Arg(24)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
