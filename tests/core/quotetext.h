#pragma once

#include "core/quoteloader.h"

#include <QString>

#include <string>

// Loader texts are single-byte; compared as Latin-1 so a failure prints them readably.
inline QString q(const std::string &text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// A quote line in the default layout: date, ticker, open, high, low, close, volume.
inline std::string quoteLine(const std::string &date, const std::string &ticker, const std::string &close,
                             const std::string &volume = "1000")
{
    return date + ",\t" + ticker + ",\t1,\t2,\t0.5,\t" + close + ",\t" + volume + "\r\n";
}

// A request with the default positions (tick 2, date 1, close 6, volume 7).
inline LoadRequest defaultRequest(const std::string &tickers)
{
    LoadRequest request;
    request.quoteFile = "quotes.txt";
    request.tickerList = tickers;
    request.tickerPosition = "2";
    request.datePosition = "1";
    request.closePosition = "6";
    request.volumePosition = "7";
    return request;
}
