// orvenix-batch: the run loop, the loader and the network of Orvenix without a window.
#include "batchapplication.h"
#include "batchoptions.h"
#include "exitstatus.h"
#include "fetchcommand.h"
#include "networkrun.h"
#include "outputclash.h"
#include "outputfile.h"
#include "sweep/sweepcommand.h"
#include "terminaltext.h"
#include "walkforwardrun.h"

#include "core/datafolder.h"
#include "core/loadobserver.h"
#include "core/marketdatastore.h"
#include "core/numberformat.h"
#include "core/quotehistory.h"
#include "core/quoteloader.h"
#include "net/kernelteam.h"
#include "net/neuralnet.h"
#include "net/runloop.h"
#include "net/scheduledrun.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <bit>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <optional>
#include <string>

namespace {

LoadRequest loadRequest(const BatchOptions &options)
{
    LoadRequest request;
    request.quoteFile = options.file;
    request.tickerList = options.tickers;
    request.tickerPosition = options.positions[0];
    request.datePosition = options.positions[1];
    request.closePosition = options.positions[2];
    request.volumePosition = options.positions[3];
    request.dataFolder = datafolder::folderPath(datafolder::basePath().value_or(std::string()));
    return request;
}

// The loader reads a carriage return standing alone as no line end, as stored files and runs
// rely on; the lines it joined, which the window shows only in its viewer, are said here.
void warnOfJoinedLines(std::size_t joined)
{
    if (joined > 0)
        printError("orvenix-batch: warning: " + std::to_string(joined) + (joined == 1 ? " line" : " lines") +
                   " of the quote file ended in a carriage return without a line feed and " +
                   (joined == 1 ? "was" : "were") +
                   " read as one with the next line; save the file with Windows or Unix line ends");
}

// Loads the quote file as the window does, its messages going to standard error, and keeps
// the collected quotes in `history` when given one; false when the load yields no data.
bool loadQuotes(const BatchOptions &options, ScheduledRun &batch, QuoteHistory *history)
{
    NullLoadObserver observer;
    LoadOutcome outcome = QuoteLoader::load(loadRequest(options), observer, history);
    for (const std::string &message : outcome.messages)
        printError(message);
    if (outcome.failed() && !outcome.failureMessage.empty())
        printError(outcome.failureMessage);
    warnOfJoinedLines(outcome.joinedLines);
    return batch.install(outcome);
}

// W(l, m, i) as little-endian 4-byte floats, l, then m, then i innermost.
QByteArray weightsDigest(const NeuralNet &net)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int l = 1; l <= NeuralNet::maxLevels; ++l) {
        for (int m = 1; m <= NeuralNet::maxWidth; ++m) {
            for (int i = 1; i <= NeuralNet::maxWidth; ++i) {
                const auto bits = std::bit_cast<std::uint32_t>(net.weight(l, m, i));
                const char bytes[4] = {char(bits & 0xff), char((bits >> 8) & 0xff), char((bits >> 16) & 0xff),
                                       char(bits >> 24)};
                hash.addData(QByteArrayView(bytes, 4));
            }
        }
    }
    return hash.result().toHex();
}

void printClosingLines(const ScheduleHost &host, const RunLoop &loop, const NeuralNet &net)
{
    const std::string advice = terminalText(host.adviceText);
    std::printf("text17=");
    std::fwrite(advice.data(), 1, advice.size(), stdout);
    std::printf("\nchange=%s\n", significantDigits(loop.predictedChange(), 9).c_str());
    std::printf("weights-sha256=%s\n", weightsDigest(net).constData());
}

// The path the load reads, a bare name of the data folder's files taken from there.
std::string quoteFilePath(const BatchOptions &options)
{
    const LoadRequest request = loadRequest(options);
    return QuoteLoader::quoteFilePath(request.quoteFile, request.dataFolder);
}

// Refuses a walk-forward's outputs or the network to save before anything runs: one naming the
// quote file (a usage error) or one that cannot be made. Nothing when they are ready.
std::optional<int> openOutputs(const BatchOptions &options, std::optional<WalkForwardOutputs> &outputs,
                               OutputFile &network)
{
    const std::string quoteFile = quoteFilePath(options);
    std::string clash = networkOutputClash(options.network, quoteFile);
    if (clash.empty() && options.walkForward)
        clash = outputClash(*options.walkForward, quoteFile);
    if (!clash.empty()) {
        printError("orvenix-batch: " + clash + " (see --help)");
        return exitStatus::usage;
    }
    if (!network.open())
        return exitStatus::notWritten;
    if (!options.walkForward)
        return std::nullopt;
    outputs.emplace(*options.walkForward);
    return outputs->open() ? std::nullopt : std::optional<int>(exitStatus::notWritten);
}

// What makes a run's figures meaningless: said on standard error beside the usual output; a
// walk-forward of a ticker without values is refused instead (its actual changes would all be 0).
std::optional<int> warnOfEmptyRun(const BatchOptions &options, const ScheduledRun &batch, const std::string &ticker)
{
    const int horizon = batch.host.horizonDays();
    // The network then constructs the last day's own close: change= (and the window's prediction
    // text) is how far it missed that close.
    if (horizon == 0)
        printError("orvenix-batch: warning: the horizon is 0 business days, so change= is the network's error on the "
                   "last loaded close, not a prediction");
    if (batch.store.valueCounts[batch.store.tickerNumber(ticker)] == 0) {
        if (options.walkForward) {
            printError("orvenix-batch: the ticker " + ticker + " has no values in the loaded file");
            return exitStatus::noData;
        }
        printError("orvenix-batch: warning: the ticker " + ticker +
                   " has no values in the loaded file, so the prediction means nothing");
    }
    // The window trains nothing here either, and its lamps say so; the output stays the same.
    if (!options.walkForward && horizon >= batch.store.dayCount)
        printError("orvenix-batch: warning: the horizon of " + std::to_string(horizon) +
                   " business days is not shorter than the " + std::to_string(batch.store.dayCount) +
                   " loaded days, so nothing is trained and the prediction means nothing");
    return std::nullopt;
}

int run(const BatchOptions &given)
{
    BatchOptions options = given;
    std::optional<SavedNetwork> saved;
    if (const auto refused = readStartNetwork(options, saved))
        return *refused;
    std::optional<WalkForwardOutputs> outputs;
    OutputFile network(options.network.saveFile);
    if (const auto refused = openOutputs(options, outputs, network))
        return *refused;
    RunData data;
    data.net.setKernelThreads(processorCores());
    ScheduledRun batch(options, stdout, data);
    QuoteHistory history;
    if (!loadQuotes(options, batch, options.walkForward ? &history : nullptr))
        return exitStatus::noData;
    const std::string ticker = options.ticker.value_or(batch.store.tickerNames[1]);
    if (batch.store.tickerNumber(ticker) == 0) {
        printError("orvenix-batch: the ticker " + ticker + " is not in the loaded group");
        return exitStatus::usage;
    }
    if (const auto refused = warnOfEmptyRun(options, batch, ticker))
        return *refused;
    if (options.walkForward)
        return runWalkForward(options, history, batch, ticker, *outputs);
    if (saved) {
        if (const auto refused = resumeNetwork(*saved, options, batch))
            return *refused;
    }
    batch.train(ticker);
    printClosingLines(batch.host, batch.loop, batch.net);
    return saveNetwork(options, batch, quoteFilePath(options), network);
}

int runCommandLine(const BatchCommandLine &commandLine)
{
    switch (commandLine.outcome) {
    case BatchCommandLine::Outcome::help:
        std::printf("%s", commandLine.message.c_str());
        return 0;
    case BatchCommandLine::Outcome::usageError:
        printError("orvenix-batch: " + commandLine.message + " (see --help)");
        return exitStatus::usage;
    case BatchCommandLine::Outcome::run:
        break;
    }
    if (commandLine.options.fetch)
        return runFetch(*commandLine.options.fetch);
    if (commandLine.options.sweep)
        return runSweep(*commandLine.options.sweep);
    return run(commandLine.options);
}

// Output that never reached its file (a full disk, a closed pipe) fails the run rather than
// passing for a result.
int closeOutput(int status)
{
    errno = 0;
    const bool written = std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
    const int writeError = errno;
    if (std::fclose(stdout) == 0 && written)
        return status;
    const int error = writeError != 0 ? writeError : errno;
    printError(std::string("orvenix-batch: the output could not be written: ") +
               (error != 0 ? std::strerror(error) : "write error"));
    return exitStatus::notWritten;
}

} // namespace

int main(int argc, char **argv)
{
    // A file size limit then fails the write instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    // The loader and the walk-forward turn a lack of memory into their own failures; whatever
    // else escapes ends the run with a message and a status of its own, never an abort.
    try {
        const auto application = batchApplication(argc, argv);
        return closeOutput(runCommandLine(parseBatchCommandLine(QCoreApplication::arguments())));
    } catch (const std::bad_alloc &) {
        printError("orvenix-batch: not enough memory for the run");
        return closeOutput(exitStatus::outOfMemory);
    } catch (const std::exception &error) {
        printError(std::string("orvenix-batch: the run failed: ") + error.what());
    } catch (...) {
        printError("orvenix-batch: the run failed");
    }
    return closeOutput(exitStatus::failed);
}
