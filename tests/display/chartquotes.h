/*
 * Makes quote text for the display tests: a header line, then one line per day and ticker, all
 * tickers for a day before the next day. loadOutcome gives that text to the quote loader with the
 * column positions the lines use and returns the outcome, which a test can apply to a store.
 */
#pragma once

#include "core/loadobserver.h"
#include "core/quoteloader.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace chartsupport {

// Quote lines "date,ticker,open,high,low,close,volume" for the tickers over the given days.
inline std::string quoteText(const std::vector<std::string> &tickers, int days)
{
    std::string text = "Date,Ticker,Open,High,Low,Close,Volume\n";
    char line[160];
    for (int d = 0; d < days; ++d)
        for (std::size_t t = 0; t < tickers.size(); ++t) {
            // The close depends only on the day and the ticker's index; for d = 0, t = 1 it is 30
            // + 12 + 4·sin(1) ≈ 45.37, and its volume is 40000 + 5000·1 = 45000.
            const double close = 30 + 12.0 * double(t) + 4 * std::sin(0.15 * d + double(t)) + 0.01 * d;
            const int volume = 40000 + 5000 * ((d * 5 + int(t)) % 9);
            // snprintf cuts the line at the 160-byte buffer instead of writing past it if a ticker
            // name is very long.
            std::snprintf(line, sizeof line, "%d,%s,%.2f,%.2f,%.2f,%.2f,%d\n", 30000 + d, tickers[t].c_str(),
                          close - 0.1, close + 0.3, close - 0.4, close, volume);
            text += line;
        }
    return text;
}

// The quote text of the tickers over the given days, loaded.
inline LoadOutcome loadOutcome(const std::vector<std::string> &tickers, int days)
{
    NullLoadObserver observer;
    LoadRequest request;
    request.quoteFile = "quotes.txt";
    for (const std::string &ticker : tickers)
        request.tickerList += (request.tickerList.empty() ? "" : ", ") + ticker;
    // The positions count from 1 and match the header's order: date first, ticker second, close
    // sixth, volume seventh.
    request.tickerPosition = "2";
    request.datePosition = "1";
    request.closePosition = "6";
    request.volumePosition = "7";
    // The text itself is passed to the loader; the quote file name only goes into the request.
    return QuoteLoader::loadText(quoteText(tickers, days), request, observer);
}

} // namespace chartsupport
