#include "fetchcommand.h"

#include "exitstatus.h"

#include "core/pendingreplacements.h"
#include "download/downloadobserver.h"
#include "download/downloadservice.h"
#include "download/networkfetcher.h"

#include <QFile>

namespace {

// The downloader window's part, played by the command line: the date boxes hold --until.
class CommandLineWatch : public DownloadObserver {
public:
    CommandLineWatch(const QDate &until, std::FILE *messages)
        : boxes_{std::to_string(until.month()), std::to_string(until.day()), std::to_string(until.year())},
          messages_(messages)
    {
    }

    DateBoxes dateBoxes() override { return boxes_; }
    void tickerStarted(const std::string &, int, int) override {}
    void overLimit(const std::string &line) override { report(line); }
    void report(const std::string &line) override { std::fprintf(messages_, "%s\n", line.c_str()); }
    // The requests wait in event loops of their own; nothing here can stop the run.
    bool pump() override { return true; }

private:
    DateBoxes boxes_;
    std::FILE *messages_;
};

} // namespace

int runFetch(const FetchOptions &options, const ServiceHosts &hosts, Fetcher &fetcher, std::FILE *messages)
{
    CommandLineWatch watch(options.until, messages);
    DownloadService service(hosts, fetcher);
    const DownloadRequest request{options.tickers, QFile::encodeName(options.out).toStdString(), false};
    // What killed fetches left beside the file (the window cleans its data folder so at start).
    pendingreplacements::removeStale(request.quoteFile);
    const DownloadOutcome outcome = service.run(request, watch);
    switch (outcome.end) {
    case DownloadOutcome::End::done:
        return 0;
    case DownloadOutcome::End::fileFailed:
        std::fprintf(messages, "orvenix-batch: %s could not be written: %s\n",
                     QFile::encodeName(options.out).constData(), outcome.fileFailure.c_str());
        return exitStatus::notWritten;
    case DownloadOutcome::End::noConnection:
    case DownloadOutcome::End::noTickers:
    case DownloadOutcome::End::stopped:
        break;
    }
    return outcome.tickersFound > 0 ? exitStatus::someTickers : exitStatus::noData;
}

int runFetch(const FetchOptions &options)
{
    NetworkFetcher fetcher;
    return runFetch(options, ServiceHosts::current(), fetcher, stderr);
}
