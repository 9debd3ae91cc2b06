#pragma once

#include "download/servicehosts.h"

#include <string>
#include <string_view>

class DownloadObserver;
class Fetcher;
struct QuoteRow;

// How a download run ended.
struct DownloadOutcome {
    enum class End {
        done,         // every ticker's rows are in "Internet.txt"
        noConnection, // a ticker found no service; the earlier tickers' rows are in the file
        fileFailed,   // failedFile could not be created or written
        stopped,      // the window closed; "Internet.txt" is left as it was
    };
    End end = End::done;
    std::string failedFile;
};

// One download run: for each ticker of the list in turn, the services in a fixed order (Yahoo!
// Finance's quote table, Google Finance, MSN Money, Yahoo! Finance's chart data) until one gives
// rows; the rows go to "Internet.txt" in the data folder, each ticker's oldest day first, the
// tickers in list order. Every reply passes through "temporaryfile.tmp" in the same folder. Both
// files lie in the program's folder of appDataPath.
class DownloadService {
public:
    DownloadService(ServiceHosts hosts, Fetcher &fetcher);

    DownloadOutcome run(std::string_view tickerList, const std::string &appDataPath, DownloadObserver &observer);

    static std::string quoteFileName() { return "Internet.txt"; }
    static std::string scratchFileName() { return "temporaryfile.tmp"; }

private:
    ServiceHosts hosts_;
    Fetcher &fetcher_;
};
