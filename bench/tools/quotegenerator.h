#pragma once

#include "core/loadrequest.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

// A large deterministic quote file in the default line layout (date, ticker, open, high, low,
// close, volume), one line per ticker and business day, days in ascending order: the input of
// the loader benchmarks.
namespace quotegenerator {

constexpr int tickerCount = 500;
constexpr int dayCount = 250;

// The first 24 are the loadable group of the benchmarks; the default group leads it.
inline std::string tickerName(int index)
{
    static const std::array<const char *, 24> named{"INTC", "CSCO", "AMD",  "QQQQ", "IBM",  "MSFT", "AAPL", "ORCL",
                                                    "HPQ",  "DELL", "TXN",  "QCOM", "NVDA", "AMAT", "EBAY", "YHOO",
                                                    "GOOG", "ADBE", "SNDK", "MU",   "XLNX", "ALTR", "KLAC", "LLTC"};
    if (index < static_cast<int>(named.size()))
        return named[static_cast<std::size_t>(index)];
    char name[16];
    std::snprintf(name, sizeof name, "S%03d", index);
    return name;
}

inline std::string groupOf(int tickers)
{
    std::string list;
    for (int t = 0; t < tickers; ++t)
        list += (t > 0 ? ", " : "") + tickerName(t);
    return list;
}

// A load of the first `tickers` tickers with the default positions.
inline LoadRequest requestFor(const std::string &quoteFile, int tickers)
{
    LoadRequest request;
    request.quoteFile = quoteFile;
    request.tickerList = groupOf(tickers);
    request.tickerPosition = "2";
    request.datePosition = "1";
    request.closePosition = "6";
    request.volumePosition = "7";
    return request;
}

// `tickers` tickers over `days` days (the run benchmarks take a smaller, longer file; beyond
// 250 days the dates count months past 12).
inline std::string makeQuotes(int tickers = tickerCount, int days = dayCount)
{
    std::mt19937 generator(20090102);
    const auto uniform = [&generator] { return static_cast<double>(generator()) / 4294967296.0; };
    std::vector<double> closes(static_cast<std::size_t>(tickers));
    for (double &close : closes)
        close = 5 + 95 * uniform();
    std::string text;
    text.reserve(static_cast<std::size_t>(tickers) * static_cast<std::size_t>(days) * 56);
    char line[128];
    for (int day = 0; day < days; ++day) {
        const int date = 20080000 + (1 + day / 21) * 100 + 1 + day % 21;
        for (int t = 0; t < tickers; ++t) {
            double &close = closes[static_cast<std::size_t>(t)];
            const double open = close;
            close *= 0.97 + 0.06 * uniform();
            const double high = std::max(open, close) * (1 + 0.02 * uniform());
            const double low = std::min(open, close) * (1 - 0.02 * uniform());
            const long volume = 100000 + static_cast<long>(20000000 * uniform());
            std::snprintf(line, sizeof line, "%d,\t%s,\t%.2f,\t%.2f,\t%.2f,\t%.2f,\t%ld\r\n", date,
                          tickerName(t).c_str(), open, high, low, close, volume);
            text += line;
        }
    }
    return text;
}

} // namespace quotegenerator
