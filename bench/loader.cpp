// Quote loader throughput: the scan of a 125,000-line quote file and the preparation of the
// store, for the default group of 4 tickers and for the full 24; and the same from the file.
// Then the peak memory a load from a 256 MB file adds, read in pieces as the loader reads it,
// beside the same file read whole first, as the loader read it before.
#include "core/fileaccess.h"
#include "core/loadobserver.h"
#include "core/quoteloader.h"

#include "tools/quotegenerator.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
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

// The peak resident memory (VmHWM) in MB, after `reset` starts it again from the current size.
double peakMegabytes(bool reset)
{
    if (reset)
        std::ofstream("/proc/self/clear_refs") << "5";
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024;
    return -1;
}

// The generated quotes followed by other tickers' lines up to 256 MB: the group's data stays small.
std::string writeLargeFile()
{
    const std::string &quotes = quoteText(); // makes the folder too
    const std::string file = (std::filesystem::temp_directory_path() / "orvenix-bench" / "large.txt").string();
    std::ofstream out(file, std::ios::binary);
    out << quotes;
    const std::string other = "20090102,OTHER,1,2,0.5,1.5,1000\n";
    std::string block;
    while (block.size() < (std::size_t{1} << 20))
        block += other;
    for (std::size_t written = quotes.size(); written < (std::size_t{256} << 20); written += block.size())
        out << block;
    return file;
}

void largeFilePeakMemory(benchmark::State &state)
{
    const std::string file = writeLargeFile();
    const LoadRequest request = quotegenerator::requestFor(file, 4);
    NullLoadObserver observer;
    double pieces = 0;
    double whole = 0;
    for (auto _ : state) {
        const double before = peakMegabytes(true);
        {
            const LoadOutcome outcome = QuoteLoader::load(request, observer);
            checkLoaded(state, outcome);
        }
        pieces = peakMegabytes(false) - before;
        const double beforeWhole = peakMegabytes(true);
        {
            const FileContent content = readWholeFile(file);
            const LoadOutcome outcome = QuoteLoader::loadText(content.bytes, request, observer);
            checkLoaded(state, outcome);
        }
        whole = peakMegabytes(false) - beforeWhole;
    }
    std::filesystem::remove(file);
    state.counters["file_mb"] = 256;
    state.counters["peak_mb_in_pieces"] = pieces;
    state.counters["peak_mb_read_whole"] = whole;
}

} // namespace

BENCHMARK(scanAndPrepare)->Arg(4)->Arg(24)->Unit(benchmark::kMillisecond);
BENCHMARK(loadFromFile)->Arg(4)->Arg(24)->Unit(benchmark::kMillisecond);
BENCHMARK(largeFilePeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
