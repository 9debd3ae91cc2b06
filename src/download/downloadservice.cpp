/*
 * Runs one download: it splits the ticker list, reports limits and opens the quote file's
 * replacement. Each ticker then goes in list order to a TickerRun, which asks ServiceAttempts for
 * its rows, puts them in day order and appends their lines. The TickerRun also records whether
 * each ticker came, was missing or was not fetched. All tickers share one deadline, set when the
 * run starts. The file is written and committed only after every ticker came; otherwise the run
 * reports which tickers came and which did not.
 */
#include "download/downloadservice.h"

#include "core/fileaccess.h"
#include "core/marketdatastore.h"
#include "download/dateparts.h"
#include "download/dayorder.h"
#include "download/downloadobserver.h"
#include "download/quotelines.h"
#include "download/serviceattempts.h"
#include "download/tickersplit.h"

#include <vector>

namespace {

using Attempt = ServiceAttempts::Attempt;

// Said before any request: more tickers than the download takes or a load holds.
void reportLimits(const DownloadTickers &tickers, DownloadObserver &observer)
{
    // Both limits can be said in one run; neither stops it.
    if (tickers.listed > DownloadTickers::maxTickers)
        observer.overLimit(std::to_string(tickers.listed) + " tickers listed: the download takes the first " +
                           std::to_string(DownloadTickers::maxTickers));
    if (tickers.names.size() > std::size_t(MarketDataStore::maxLoadableTickers))
        observer.overLimit(std::to_string(tickers.names.size()) + " tickers: a load holds at most " +
                           std::to_string(MarketDataStore::maxLoadableTickers));
}

// The ticker's rows oldest day first, each day once, the newest days a store can hold, so the file
// always loads.
void putInOrder(const std::string &ticker, std::vector<QuoteRow> &rows, DownloadObserver &observer)
{
    const DayOrder order = orderByDay(rows, std::size_t(MarketDataStore::maxValues));
    if (order.repeated > 0)
        observer.report(ticker + ": " + std::to_string(order.repeated) + " repeated days dropped, the last kept");
    if (order.older > 0)
        observer.report(ticker + ": only the newest " + std::to_string(MarketDataStore::maxValues) + " days kept");
}

std::string joined(const std::vector<std::string> &names, const std::string &after)
{
    std::string text;
    for (const std::string &name : names)
        text += (text.empty() ? "" : ", ") + name + after;
    return text;
}

// The run's tickers in turn: the lines of those that came, and which did not.
class TickerRun {
public:
    TickerRun(const DownloadRequest &request, DownloadObserver &observer, ServiceAttempts &attempts)
        : request_(request), observer_(observer), attempts_(attempts)
    {
    }

    // Asks for the ticker unless the run has ended; false when the observer stopped the run.
    bool take(const std::string &ticker, int number, int count)
    {
        // Once a ticker ran out of time, and with stopAtMissingTicker once one was missing, every
        // later ticker is only listed as not fetched, without a request. Returning true lets the
        // loop list them all for account.
        if (!notFetched_.empty() || (request_.stopAtMissingTicker && !missing_.empty())) {
            notFetched_.push_back(ticker);
            return true;
        }
        observer_.tickerStarted(ticker, number, count);
        // Read for every ticker, so a date changed during the run applies from the next ticker.
        const DownloadObserver::DateBoxes boxes = observer_.dateBoxes();
        std::vector<QuoteRow> rows;
        std::string service;
        switch (attempts_.ticker(ticker, DateParts::fromBoxes(boxes.month, boxes.day, boxes.year), rows, service)) {
        case Attempt::rows:
            putInOrder(ticker, rows, observer_);
            lines_ += quoteLines(ticker, rows);
            came_.push_back(ticker);
            observer_.report(ticker + ": " + std::to_string(rows.size()) + " days from " + service);
            return true;
        case Attempt::none:
            observer_.report(ticker + ": no service had it");
            missing_.push_back(ticker);
            return true;
        case Attempt::outOfTime:
            observer_.report(
                ticker + ": the run's time limit of " +
                std::to_string(std::chrono::duration_cast<std::chrono::seconds>(request_.timeLimit).count()) +
                " s ran out");
            notFetched_.push_back(ticker);
            return true;
        // Falls out of the switch to return false, and run then ends as stopped without writing.
        case Attempt::stopped:
            break;
        }
        return false;
    }

    [[nodiscard]] int found() const { return int(came_.size()); }
    [[nodiscard]] bool complete() const { return missing_.empty() && notFetched_.empty(); }
    const std::string &lines() const { return lines_; }

    // The line a run that missed a ticker ends with.
    [[nodiscard]] std::string account() const
    {
        const std::string others = joined(missing_, " (no service had it)") +
                                   (missing_.empty() || notFetched_.empty() ? "" : ", ") +
                                   joined(notFetched_, " (not fetched)");
        // The file name follows the last '/'; without one, rfind gives npos, which plus one is 0,
        // so the whole path is shown. With A come, B missing and C not fetched it reads: came: A;
        // did not: B (no service had it), C (not fetched).
        return "not every ticker came, so " + request_.quoteFile.substr(request_.quoteFile.rfind('/') + 1) +
               " is left as it was; came: " + (came_.empty() ? "none" : joined(came_, "")) + "; did not: " + others;
    }

private:
    const DownloadRequest &request_;
    DownloadObserver &observer_;
    ServiceAttempts &attempts_;
    std::string lines_;
    std::vector<std::string> came_;
    std::vector<std::string> missing_;    // no service had them
    std::vector<std::string> notFetched_; // the run ended before them
};

} // namespace

DownloadService::DownloadService(ServiceHosts hosts, Fetcher &fetcher) : hosts_(std::move(hosts)), fetcher_(fetcher)
{
}

DownloadOutcome DownloadService::run(const DownloadRequest &request, DownloadObserver &observer)
{
    using End = DownloadOutcome::End;
    const DownloadTickers tickers = splitTickerList(request.tickerList);
    if (tickers.names.empty())
        return {End::noTickers, 0, {}};
    reportLimits(tickers, observer);
    // Opened first, so a file that cannot be written costs no request.
    FileReplacement quoteFile(request.quoteFile);
    if (quoteFile.failed())
        return {End::fileFailed, 0, quoteFile.failureReason()};
    // The deadline is set once, so the time limit covers the whole run rather than each ticker.
    ServiceAttempts attempts(hosts_, fetcher_, observer, ServiceAttempts::Clock::now() + request.timeLimit);
    TickerRun run(request, observer, attempts);
    const int count = int(tickers.names.size());
    for (int i = 0; i < count; ++i)
        if (!run.take(tickers.names[std::size_t(i)], i + 1, count))
            return {End::stopped, run.found(), {}};
    if (!run.complete()) {
        observer.report(run.account());
        return {End::noConnection, run.found(), {}};
    }
    quoteFile.write(run.lines());
    // The lines go to the replacement first, and only a commit without error ends as done; a
    // failing commit still reports how many tickers came.
    if (quoteFile.commit() != ErrorNumber::none)
        return {End::fileFailed, run.found(), quoteFile.failureReason()};
    return {End::done, run.found(), {}};
}
