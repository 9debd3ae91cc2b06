#pragma once

#include <string>

// What a download run needs from its window (or from the command line that runs it).
class DownloadObserver {
public:
    struct DateBoxes {
        std::string month;
        std::string day;
        std::string year;
    };

    virtual ~DownloadObserver() = default;
    // The three date boxes as typed; read again for every ticker.
    virtual DateBoxes dateBoxes() = 0;
    // The ticker about to be fetched, number of count counting from 1.
    virtual void tickerStarted(const std::string &ticker, int number, int count) = 0;
    // A limit the list goes past (more tickers than a load holds or the download takes), said
    // before any request and true for the whole run.
    virtual void overLimit(const std::string &line) = 0;
    // A line for the user: a rate limit waited out, rows dropped, what each ticker gave.
    virtual void report(const std::string &line) = 0;
    // Pending window events; false when the run must stop (its window has closed).
    virtual bool pump() = 0;
};
