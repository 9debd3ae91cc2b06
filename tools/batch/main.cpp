// orvenix-batch: the run loop, the loader and the network of Orvenix without a window.
#include "batchhost.h"
#include "batchoptions.h"

#include "net/neuralnet.h"
#include "net/runloop.h"
#include "core/datafolder.h"
#include "core/loadobserver.h"
#include "core/marketdatastore.h"
#include "core/quoteloader.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <bit>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int usageStatus = 1;
constexpr int noDataStatus = 2;
constexpr int outputStatus = 3;

void printMessage(const std::string &text)
{
    std::fprintf(stderr, "%s\n", text.c_str());
}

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

// Loads the quote file as the window does, its messages going to standard error; false when
// the load yields no data.
bool loadQuotes(const BatchOptions &options, MarketDataStore &store, RunLoop &loop)
{
    NullLoadObserver observer;
    LoadOutcome outcome = QuoteLoader::load(loadRequest(options), observer);
    for (const std::string &message : outcome.messages)
        printMessage(message);
    if (outcome.failed() && !outcome.failureMessage.empty())
        printMessage(outcome.failureMessage);
    outcome.applyTo(store);
    if (!outcome.yieldedData())
        return false;
    loop.finishLoad(true);
    return true;
}

// The shape fields as the user would type them, then the delayed reshape.
void reshape(const BatchOptions &options, BatchHost &host, RunLoop &loop)
{
    ShapeFields fields = host.shapeFields();
    if (options.levels)
        fields.levelCountBox = *options.levels;
    if (options.sizes) {
        const auto &sizes = *options.sizes;
        fields.level1SizeBox = sizes[0];
        fields.level2SizeBox = sizes[1];
        fields.level3SizeBox = sizes[2];
        fields.level4SizeBox = sizes[3];
    }
    host.writeShapeFields(fields);
    loop.renewNetwork();
}

bool inGroup(const MarketDataStore &store, const std::string &ticker)
{
    for (int t = 1; t <= store.tickerCount; ++t) {
        if (store.tickerNames[t] == ticker)
            return true;
    }
    return false;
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

void printClosingLines(const BatchHost &host, const RunLoop &loop, const NeuralNet &net)
{
    std::printf("text17=");
    std::fwrite(host.adviceText.data(), 1, host.adviceText.size(), stdout);
    std::printf("\nchange=%.9g\n", loop.predictedChange());
    std::printf("weights-sha256=%s\n", weightsDigest(net).constData());
}

int run(const BatchOptions &options)
{
    MarketDataStore store;
    NeuralNet net;
    BatchHost host(options.schedule, stdout);
    RunLoop loop(store, net, host);
    host.attach(loop);
    host.setSliderDays(options.sliderDays);
    if (!loadQuotes(options, store, loop))
        return noDataStatus;
    if (options.reshapes())
        reshape(options, host, loop);
    host.chosenTickerText = options.ticker.value_or(store.tickerNames[1]);
    if (!inGroup(store, host.chosenTickerText)) {
        printMessage("orvenix-batch: the ticker " + host.chosenTickerText + " is not in the loaded group");
        return usageStatus;
    }
    // The window trains nothing here either, and its lamps say so; the output stays the same.
    if (host.horizonDays() >= store.dayCount)
        printMessage("orvenix-batch: warning: the horizon of " + std::to_string(host.horizonDays()) +
                     " business days is not shorter than the " + std::to_string(store.dayCount) +
                     " loaded days, so nothing is trained and the prediction means nothing");
    loop.chooseTicker();
    host.startSchedule();
    loop.toggleRun();
    printClosingLines(host, loop, net);
    return 0;
}

int runCommandLine(const BatchCommandLine &commandLine)
{
    switch (commandLine.outcome) {
    case BatchCommandLine::Outcome::help:
        std::printf("%s", commandLine.message.c_str());
        return 0;
    case BatchCommandLine::Outcome::usageError:
        printMessage("orvenix-batch: " + commandLine.message + " (see --help)");
        return usageStatus;
    case BatchCommandLine::Outcome::run:
        break;
    }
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
    printMessage(std::string("orvenix-batch: the output could not be written: ") +
                 (error != 0 ? std::strerror(error) : "write error"));
    return outputStatus;
}

} // namespace

int main(int argc, char **argv)
{
    // A file size limit then fails the write instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication application(argc, argv);
    return closeOutput(runCommandLine(parseBatchCommandLine(QCoreApplication::arguments())));
}
