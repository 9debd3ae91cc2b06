#pragma once

#include "download/fetcher.h"
#include "download/quoterow.h"
#include "download/servicehosts.h"

#include <chrono>
#include <set>
#include <string>
#include <vector>

class DownloadObserver;
struct DateParts;

// The services asked for one ticker after another within one run's time: the first that gives
// rows supplies the ticker. A host that lets a request run out of time is not asked again in the
// run, so a service that accepts and never answers costs one request's time limit, not one per
// ticker.
class ServiceAttempts {
public:
    using Clock = std::chrono::steady_clock;
    // A rate limit asking for a longer wait is taken as that service's failure.
    static constexpr int maxRetryAfterSeconds = 5;

    // How asking for a ticker ended.
    enum class Attempt {
        rows,      // a service gave rows
        none,      // no service had it
        outOfTime, // the run's time ran out first
        stopped,   // the observer stopped the run
    };

    ServiceAttempts(const ServiceHosts &hosts, Fetcher &fetcher, DownloadObserver &observer,
                    Clock::time_point deadline);

    // The rows of the first service that has the ticker, in the reply's order with unusable rows
    // dropped (and reported), and that service's name.
    Attempt ticker(const std::string &ticker, const DateParts &date, std::vector<QuoteRow> &rows, std::string &service);

private:
    struct Service {
        const std::string &host;
        std::string url;
        std::string name;
    };

    Attempt csv(const Service &service, std::vector<QuoteRow> &rows);
    Attempt chart(const Service &service, std::vector<QuoteRow> &rows);
    Attempt accept(std::vector<QuoteRow> read, std::size_t alreadyDropped, std::vector<QuoteRow> &rows,
                   const std::string &service);
    Attempt fetchBody(const Service &service, std::string &body);
    Attempt ask(const Service &service, FetchReply &reply);
    [[nodiscard]] int millisecondsLeft() const;

    const ServiceHosts &hosts_;
    Fetcher &fetcher_;
    DownloadObserver &observer_;
    Clock::time_point deadline_;
    std::set<std::string> silentHosts_; // hosts that ran out of time once
    std::string ticker_;
};
