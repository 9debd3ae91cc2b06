#include "download/downloadservice.h"

#include "core/fileaccess.h"
#include "core/marketdatastore.h"
#include "download/chartreply.h"
#include "download/csvreply.h"
#include "download/dateparts.h"
#include "download/downloadobserver.h"
#include "download/fetcher.h"
#include "download/quotelines.h"
#include "download/quoteurls.h"
#include "download/rowcheck.h"
#include "download/tickersplit.h"

namespace {

using Rows = std::vector<QuoteRow>;

// One service's answer for a ticker.
enum class Attempt { rows, none, stopped };

// The services tried for one ticker after another, each reply read from memory.
class ServiceAttempts {
public:
    ServiceAttempts(const ServiceHosts &hosts, Fetcher &fetcher, DownloadObserver &observer)
        : hosts_(hosts), fetcher_(fetcher), observer_(observer)
    {
    }

    // The rows of the first service that has the ticker, and that service's name.
    Attempt ticker(const std::string &ticker, const DateParts &date, Rows &rows, std::string &service)
    {
        ticker_ = ticker;
        const std::pair<std::string, const char *> tables[] = {
            {quoteurls::yahooTable(hosts_, ticker, date), "Yahoo! Finance"},
            {quoteurls::google(hosts_, ticker, date), "Google Finance"}};
        for (const auto &[url, name] : tables)
            if (const Attempt attempt = csv(url, rows, service = name); attempt != Attempt::none)
                return attempt;
        // The form's reply only prepares the download that follows.
        std::string form;
        if (fetchBody(quoteurls::msnForm(hosts_, ticker, date), form) == Attempt::stopped)
            return Attempt::stopped;
        if (const Attempt attempt = csv(quoteurls::msnDownload(hosts_, ticker), rows, service = "MSN Money");
            attempt != Attempt::none)
            return attempt;
        const std::optional<std::string> chartUrl = quoteurls::yahooChart(hosts_, ticker, date);
        return chartUrl ? chart(*chartUrl, rows, service = "the chart service") : Attempt::none;
    }

private:
    // A reply without rows (an error page, a service that moved) is no answer: the next is tried.
    Attempt csv(const std::string &url, Rows &rows, const std::string &service)
    {
        std::string body;
        if (const Attempt fetched = fetchBody(url, body); fetched != Attempt::rows)
            return fetched;
        bool stopped = false;
        std::optional<Rows> read = readCsvReply(body, [&] { return !(stopped = !observer_.pump()); });
        if (stopped)
            return Attempt::stopped;
        return read ? accept(std::move(*read), rows, service) : Attempt::none;
    }

    Attempt chart(const std::string &url, Rows &rows, const std::string &service)
    {
        std::string body;
        if (const Attempt fetched = fetchBody(url, body); fetched != Attempt::rows)
            return fetched;
        std::optional<Rows> read = readChartReply(body);
        return read ? accept(std::move(*read), rows, service) : Attempt::none;
    }

    // Rows that would make the quote file unloadable are dropped and counted.
    Attempt accept(Rows read, Rows &rows, const std::string &service)
    {
        if (const std::size_t dropped = dropUnusableRows(read); dropped > 0)
            observer_.report(ticker_ + ": " + std::to_string(dropped) + " rows from " + service +
                             " dropped (not finite numbers, control bytes or over " +
                             std::to_string(maxRowFieldLength) + " characters)");
        if (read.empty())
            return Attempt::none;
        rows = std::move(read);
        return Attempt::rows;
    }

    // A short rate limit is waited out once; the run stops at the pump that follows every
    // request and wait.
    Attempt fetchBody(const std::string &url, std::string &body)
    {
        FetchReply reply = fetcher_.fetch(url);
        if (!observer_.pump())
            return Attempt::stopped;
        if (reply.result == FetchReply::Result::rateLimited && reply.retryAfterSeconds &&
            *reply.retryAfterSeconds <= DownloadService::maxRetryAfterSeconds) {
            observer_.report(ticker_ + ": rate-limited, retrying in " + std::to_string(*reply.retryAfterSeconds) +
                             " s");
            if (!fetcher_.wait(*reply.retryAfterSeconds * 1000) || !observer_.pump())
                return Attempt::stopped;
            reply = fetcher_.fetch(url);
            if (!observer_.pump())
                return Attempt::stopped;
        }
        if (reply.result != FetchReply::Result::received)
            return Attempt::none;
        body = std::move(reply.body);
        return Attempt::rows;
    }

    const ServiceHosts &hosts_;
    Fetcher &fetcher_;
    DownloadObserver &observer_;
    std::string ticker_;
};

// Said before any request: more tickers than the download takes or a load holds.
void reportLimits(const DownloadTickers &tickers, DownloadObserver &observer)
{
    if (tickers.listed > DownloadTickers::maxTickers)
        observer.overLimit(std::to_string(tickers.listed) + " tickers listed: the download takes the first " +
                           std::to_string(DownloadTickers::maxTickers));
    if (tickers.names.size() > std::size_t(MarketDataStore::maxLoadableTickers))
        observer.overLimit(std::to_string(tickers.names.size()) + " tickers: a load holds at most " +
                           std::to_string(MarketDataStore::maxLoadableTickers));
}

// The newest days a store can hold, so the file always loads; the rows come newest first.
void keepNewestDays(const std::string &ticker, Rows &rows, DownloadObserver &observer)
{
    if (rows.size() <= std::size_t(MarketDataStore::maxValues))
        return;
    rows.resize(std::size_t(MarketDataStore::maxValues));
    observer.report(ticker + ": only the newest " + std::to_string(MarketDataStore::maxValues) + " days kept");
}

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
    // Written beside the quote file and put in its place when the run found something.
    FileReplacement quoteFile(request.quoteFile);
    if (quoteFile.failed())
        return {End::fileFailed, 0, quoteFile.failureReason()};
    ServiceAttempts attempts(hosts_, fetcher_, observer);
    DownloadOutcome outcome;
    const int count = int(tickers.names.size());
    for (int i = 0; i < count && !(request.stopAtMissingTicker && outcome.end != End::done); ++i) {
        const std::string &ticker = tickers.names[std::size_t(i)];
        observer.tickerStarted(ticker, i + 1, count);
        const DownloadObserver::DateBoxes boxes = observer.dateBoxes();
        Rows rows;
        std::string service;
        switch (attempts.ticker(ticker, DateParts::fromBoxes(boxes.month, boxes.day, boxes.year), rows, service)) {
        case Attempt::rows:
            keepNewestDays(ticker, rows, observer);
            quoteFile.write(quoteLines(ticker, rows));
            if (quoteFile.failed())
                return {End::fileFailed, outcome.tickersFound, quoteFile.failureReason()};
            ++outcome.tickersFound;
            observer.report(ticker + ": " + std::to_string(rows.size()) + " days from " + service);
            break;
        case Attempt::none:
            observer.report(ticker + ": no service had it");
            outcome.end = End::noConnection;
            break;
        case Attempt::stopped:
            return {End::stopped, outcome.tickersFound, {}};
        }
    }
    if (outcome.tickersFound > 0 && quoteFile.commit() != ErrorNumber::none)
        return {End::fileFailed, outcome.tickersFound, quoteFile.failureReason()};
    return outcome;
}
