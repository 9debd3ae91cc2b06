#include "download/downloadservice.h"

#include "core/datafolder.h"
#include "core/fileaccess.h"
#include "download/chartreply.h"
#include "download/csvreply.h"
#include "download/dateparts.h"
#include "download/downloadobserver.h"
#include "download/fetcher.h"
#include "download/quotelines.h"
#include "download/quoteurls.h"
#include "download/tickersplit.h"

namespace {

using Rows = std::vector<QuoteRow>;

// One service's answer for a ticker.
enum class Attempt { rows, none, fileFailed, stopped };

// The services tried for one ticker after another, each reply through the scratch file.
class ServiceAttempts {
public:
    ServiceAttempts(const ServiceHosts &hosts, Fetcher &fetcher, DownloadObserver &observer, std::string scratch)
        : hosts_(hosts), fetcher_(fetcher), observer_(observer), scratch_(std::move(scratch))
    {
    }

    Attempt ticker(const std::string &ticker, const DateParts &date, Rows &rows)
    {
        for (const std::string &url :
             {quoteurls::yahooTable(hosts_, ticker, date), quoteurls::google(hosts_, ticker, date)})
            if (const Attempt attempt = csv(url, rows); attempt != Attempt::none)
                return attempt;
        // The form's reply only prepares the download that follows.
        if (const Attempt form = fetch(quoteurls::msnForm(hosts_, ticker, date)); form == Attempt::stopped)
            return form;
        if (const Attempt attempt = csv(quoteurls::msnDownload(hosts_, ticker), rows); attempt != Attempt::none)
            return attempt;
        const std::optional<std::string> chartUrl = quoteurls::yahooChart(hosts_, ticker, date);
        return chartUrl ? chart(*chartUrl, rows) : Attempt::none;
    }

private:
    // A reply without rows (an error page, a service that moved) is no answer: the next is tried.
    Attempt csv(const std::string &url, Rows &rows)
    {
        std::string reply;
        if (const Attempt fetched = fetchReply(url, reply); fetched != Attempt::rows)
            return fetched;
        bool stopped = false;
        rows = readCsvReply(reply, [&] { return !(stopped = !observer_.pump()); });
        if (stopped)
            return Attempt::stopped;
        return rows.empty() ? Attempt::none : Attempt::rows;
    }

    Attempt chart(const std::string &url, Rows &rows)
    {
        std::string reply;
        if (const Attempt fetched = fetchReply(url, reply); fetched != Attempt::rows)
            return fetched;
        std::optional<Rows> read = readChartReply(reply);
        if (!read || read->empty())
            return Attempt::none;
        rows = std::move(*read);
        return Attempt::rows;
    }

    Attempt fetchReply(const std::string &url, std::string &reply)
    {
        if (const Attempt fetched = fetch(url); fetched != Attempt::rows)
            return fetched;
        FileContent content = readWholeFile(scratch_);
        if (content.errorNumber != ErrorNumber::none)
            return Attempt::fileFailed;
        reply = std::move(content.bytes);
        return Attempt::rows;
    }

    // The run stops at the pump that follows every request.
    Attempt fetch(const std::string &url)
    {
        const FetchResult result = fetcher_.fetch(url, scratch_);
        if (!observer_.pump())
            return Attempt::stopped;
        if (result == FetchResult::fileFailed)
            return Attempt::fileFailed;
        return result == FetchResult::saved ? Attempt::rows : Attempt::none;
    }

    const ServiceHosts &hosts_;
    Fetcher &fetcher_;
    DownloadObserver &observer_;
    std::string scratch_;
};

} // namespace

DownloadService::DownloadService(ServiceHosts hosts, Fetcher &fetcher) : hosts_(std::move(hosts)), fetcher_(fetcher)
{
}

DownloadOutcome DownloadService::run(std::string_view tickerList, const std::string &appDataPath,
                                     DownloadObserver &observer)
{
    using End = DownloadOutcome::End;
    const std::vector<std::string> tickers = splitTickerList(tickerList);
    // Written beside "Internet.txt" and put in its place when the run ends, stopped runs aside.
    FileReplacement quoteFile(datafolder::filePath(appDataPath, quoteFileName()));
    if (quoteFile.failed())
        return {End::fileFailed, quoteFileName()};
    ServiceAttempts attempts(hosts_, fetcher_, observer, datafolder::filePath(appDataPath, scratchFileName()));
    End end = End::done;
    for (std::size_t i = 0; i < tickers.size() && end == End::done; ++i) {
        observer.tickerStarted(tickers[i], int(i + 1), int(tickers.size()));
        const DownloadObserver::DateBoxes boxes = observer.dateBoxes();
        Rows rows;
        switch (attempts.ticker(tickers[i], DateParts::fromBoxes(boxes.month, boxes.day, boxes.year), rows)) {
        case Attempt::rows:
            quoteFile.write(quoteLines(tickers[i], rows));
            if (quoteFile.failed())
                return {End::fileFailed, quoteFileName()};
            break;
        case Attempt::none:
            end = End::noConnection;
            break;
        case Attempt::fileFailed:
            return {End::fileFailed, scratchFileName()};
        case Attempt::stopped:
            return {End::stopped, {}};
        }
    }
    if (quoteFile.commit() != ErrorNumber::none)
        return {End::fileFailed, quoteFileName()};
    return {end, {}};
}
