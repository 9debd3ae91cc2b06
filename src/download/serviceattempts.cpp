/*
 * Tries the services for a ticker in a fixed chain (the Yahoo! table, Google, MSN's form then its
 * download, then the chart service) and returns at the first step that ends in anything but none.
 * Every request passes through ask, which checks the time left, skips silent hosts and pumps the
 * observer; fetchBody adds one rate-limit retry. Parsed rows go through accept, which drops and
 * reports unusable ones. The silent-host set lives as long as the object, so one object has to
 * serve the whole run.
 */
#include "download/serviceattempts.h"

#include "download/chartreply.h"
#include "download/csvreply.h"
#include "download/downloadobserver.h"
#include "download/quoteurls.h"
#include "download/rowcheck.h"

#include <algorithm>
#include <climits>

using Attempt = ServiceAttempts::Attempt;

ServiceAttempts::ServiceAttempts(const ServiceHosts &hosts, Fetcher &fetcher, DownloadObserver &observer,
                                 Clock::time_point deadline)
    : hosts_(hosts), fetcher_(fetcher), observer_(observer), deadline_(deadline)
{
}

Attempt ServiceAttempts::ticker(const std::string &ticker, const DateParts &date, std::vector<QuoteRow> &rows,
                                std::string &service)
{
    // Stored so the reports from accept, fetchBody and ask can name the ticker.
    ticker_ = ticker;
    const auto fromTable = [&](const Service &table) {
        const Attempt attempt = csv(table, rows);
        if (attempt == Attempt::rows)
            service = table.name;
        return attempt;
    };
    for (const Service &table :
         {Service{hosts_.yahooTable, quoteurls::yahooTable(hosts_, ticker, date), "Yahoo! Finance"},
          Service{hosts_.google, quoteurls::google(hosts_, ticker, date), "Google Finance"}})
        if (const Attempt attempt = fromTable(table); attempt != Attempt::none)
            return attempt;
    // The form's reply only prepares the download that follows.
    std::string form;
    // Only stopped and outOfTime end the ticker here; a form reply that fails or is rate-limited
    // still lets the download be tried.
    if (const Attempt asked = fetchBody({hosts_.msn, quoteurls::msnForm(hosts_, ticker, date), "MSN Money"}, form);
        asked == Attempt::stopped || asked == Attempt::outOfTime)
        return asked;
    if (const Attempt attempt = fromTable({hosts_.msn, quoteurls::msnDownload(hosts_, ticker), "MSN Money"});
        attempt != Attempt::none)
        return attempt;
    const std::optional<std::string> chartUrl = quoteurls::yahooChart(hosts_, ticker, date);
    // Set before the chart request is known to succeed, so when it gives none the caller still
    // sees this name.
    service = "the chart service";
    return chartUrl ? chart({hosts_.yahooChart, *chartUrl, service}, rows) : Attempt::none;
}

// A reply without rows (an error page, a service that moved) is no answer: the next is tried.
Attempt ServiceAttempts::csv(const Service &service, std::vector<QuoteRow> &rows)
{
    std::string body;
    if (const Attempt fetched = fetchBody(service, body); fetched != Attempt::rows)
        return fetched;
    bool stopped = false;
    // The callback returns pump's answer and records a stop in stopped for the check below.
    std::optional<std::vector<QuoteRow>> read = readCsvReply(body, [&] { return !(stopped = !observer_.pump()); });
    if (stopped)
        return Attempt::stopped;
    return read ? accept(std::move(*read), 0, rows, service.name) : Attempt::none;
}

Attempt ServiceAttempts::chart(const Service &service, std::vector<QuoteRow> &rows)
{
    std::string body;
    if (const Attempt fetched = fetchBody(service, body); fetched != Attempt::rows)
        return fetched;
    std::optional<ChartRows> read = readChartReply(body);
    return read ? accept(std::move(read->rows), read->unusableDays, rows, service.name) : Attempt::none;
}

// Rows that would make the quote file unloadable, or that cannot be put in order, are dropped and
// counted.
Attempt ServiceAttempts::accept(std::vector<QuoteRow> read, std::size_t alreadyDropped, std::vector<QuoteRow> &rows,
                                const std::string &service)
{
    // For example, 2 days the chart reader could not use plus 3 rows dropped here are reported as
    // 5.
    if (const std::size_t dropped = alreadyDropped + dropUnusableRows(read); dropped > 0)
        observer_.report(ticker_ + ": " + std::to_string(dropped) + " rows from " + service +
                         " dropped (dates not read, not finite numbers, control bytes or over " +
                         std::to_string(maxRowFieldLength) + " characters)");
    // A reply whose rows were all dropped counts as no answer, so the next service is tried.
    if (read.empty())
        return Attempt::none;
    rows = std::move(read);
    return Attempt::rows;
}

// A short rate limit is waited out once when the run has the time; the run stops at the pump
// that follows every request and wait.
Attempt ServiceAttempts::fetchBody(const Service &service, std::string &body)
{
    FetchReply reply;
    if (const Attempt asked = ask(service, reply); asked != Attempt::rows)
        return asked;
    // Retry only when the header gave seconds, at most maxRetryAfterSeconds, and the wait fits
    // strictly within the time left: with Retry-After 3 and 2500 ms left, 3000 < 2500 fails and
    // the rate limit ends as none.
    if (reply.result == FetchReply::Result::rateLimited && reply.retryAfterSeconds &&
        *reply.retryAfterSeconds <= maxRetryAfterSeconds && *reply.retryAfterSeconds * 1000 < millisecondsLeft()) {
        observer_.report(ticker_ + ": rate-limited, retrying in " + std::to_string(*reply.retryAfterSeconds) + " s");
        if (!fetcher_.wait(*reply.retryAfterSeconds * 1000) || !observer_.pump())
            return Attempt::stopped;
        if (const Attempt asked = ask(service, reply); asked != Attempt::rows)
            return asked;
    }
    if (reply.result != FetchReply::Result::received)
        return Attempt::none;
    body = std::move(reply.body);
    return Attempt::rows;
}

// One request within the run's time; rows when it was made, none when its host is silent.
Attempt ServiceAttempts::ask(const Service &service, FetchReply &reply)
{
    if (silentHosts_.contains(service.host))
        return Attempt::none;
    if (const int left = millisecondsLeft(); left > 0)
        reply = fetcher_.fetch(service.url, left);
    else
        return Attempt::outOfTime;
    if (!observer_.pump())
        return Attempt::stopped;
    // rows here means only that a reply came, whatever its result; fetchBody judges the result.
    if (reply.result != FetchReply::Result::timedOut)
        return Attempt::rows;
    // A timeout at the deadline marks the run's end rather than the host's silence, so the host is
    // not added to the set.
    if (millisecondsLeft() <= 0)
        return Attempt::outOfTime;
    silentHosts_.insert(service.host);
    observer_.report(ticker_ + ": " + service.host + " did not answer in time and is not asked again in this run");
    return Attempt::none;
}

int ServiceAttempts::millisecondsLeft() const
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
    // Past the deadline the difference is negative; clamping keeps a far-off deadline from
    // overflowing int.
    return int(std::clamp<long long>(left, INT_MIN, INT_MAX));
}
