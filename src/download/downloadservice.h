#pragma once

#include "download/servicehosts.h"

#include <chrono>
#include <string>

class DownloadObserver;
class Fetcher;

// What one download run fetches and where it writes.
struct DownloadRequest {
    // A run gives up after this long, so services that accept and never answer cannot hold it.
    static constexpr std::chrono::minutes defaultTimeLimit{10};

    std::string tickerList; // as typed
    std::string quoteFile;  // the path written, beside and renamed into place
    // The window's run ends at the first ticker no service has; the command line's goes on.
    bool stopAtMissingTicker = true;
    std::chrono::milliseconds timeLimit = defaultTimeLimit;
};

// How a download run ended.
struct DownloadOutcome {
    enum class End {
        done,         // every ticker's rows are in the quote file
        noConnection, // a ticker found no service or the run's time ran out; the file is left as it was
        noTickers,    // the list names no ticker; nothing was asked
        fileFailed,   // the quote file could not be written
        stopped,      // the window closed; the quote file is left as it was
    };
    End end = End::done;
    int tickersFound = 0;
    std::string fileFailure; // why the quote file could not be written, in the system's words
};

// One download run: for each ticker of the list in turn, the services in a fixed order (Yahoo!
// Finance's quote table, Google Finance, MSN Money, Yahoo! Finance's chart data) until one gives
// rows, all within the request's time limit; each ticker's rows are put in order by day, its
// repeated days dropped (the last kept) and its newest days a store holds kept, and go to the
// quote file oldest day first, the tickers in list order. Each reply stays in memory, so runs
// sharing a folder never meet. The quote file is written only when every ticker came: a run that
// misses one leaves it as it was, so a failed or partial run never loses the user's previous
// download, and says which tickers came and which did not.
class DownloadService {
public:
    DownloadService(ServiceHosts hosts, Fetcher &fetcher);

    DownloadOutcome run(const DownloadRequest &request, DownloadObserver &observer);

    static std::string quoteFileName() { return "Internet.txt"; }

private:
    ServiceHosts hosts_;
    Fetcher &fetcher_;
};
