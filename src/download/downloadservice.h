#pragma once

#include "download/servicehosts.h"

#include <string>

class DownloadObserver;
class Fetcher;

// What one download run fetches and where it writes.
struct DownloadRequest {
    std::string tickerList; // as typed
    std::string quoteFile;  // the path written, beside and renamed into place
    // The window's run ends at the first ticker no service has; the command line's goes on.
    bool stopAtMissingTicker = true;
};

// How a download run ended.
struct DownloadOutcome {
    enum class End {
        done,         // every ticker's rows are in the quote file
        noConnection, // a ticker found no service; the file holds the tickers found, if any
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
// rows; the rows go to the quote file, each ticker's oldest day first, the tickers in list order.
// Each reply stays in memory, so runs sharing a folder never meet. A run that finds no ticker
// leaves the quote file as it was, so a failed run never loses the user's previous download.
class DownloadService {
public:
    // A rate limit asking for a longer wait is taken as that service's failure.
    static constexpr int maxRetryAfterSeconds = 5;

    DownloadService(ServiceHosts hosts, Fetcher &fetcher);

    DownloadOutcome run(const DownloadRequest &request, DownloadObserver &observer);

    static std::string quoteFileName() { return "Internet.txt"; }

private:
    ServiceHosts hosts_;
    Fetcher &fetcher_;
};
