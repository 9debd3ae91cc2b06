/*
 * Splits on commas, removing spaces and tabs inside names, and keeps distinct nonempty names
 * without control characters in order.
 */
#include "download/tickersplit.h"

#include "core/textutil.h"

#include <set>

DownloadTickers splitTickerList(std::string_view list)
{
    DownloadTickers tickers;
    std::string name;
    std::set<std::string> seen;
    const auto endName = [&] {
        if (!name.empty() && !hasControlCharacter(name) && seen.insert(name).second) {
            ++tickers.listed;
            // listed counts all distinct names, including those past maxTickers that are not kept.
            if (tickers.names.size() < DownloadTickers::maxTickers)
                tickers.names.push_back(name);
        }
        name.clear();
    };
    for (const char c : list) {
        if (c == ',')
            endName();
        else if (c != ' ' && c != '\t')
            name += c;
    }
    endName();
    return tickers;
}
