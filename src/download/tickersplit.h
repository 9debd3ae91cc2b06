#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The download's tickers from the list as typed: commas separate the tickers, blanks and tabs
// are dropped wherever they stand, and empty names (two adjacent commas, a trailing comma) are
// ignored. A name holding a control character (a line feed restored from the settings) is
// dropped: it would split Internet.txt's lines. A name listed again (the same bytes) is fetched
// once, in its first place. Only the first maxTickers names are kept.
struct DownloadTickers {
    static constexpr std::size_t maxTickers = 50;

    std::vector<std::string> names; // in list order
    std::size_t listed = 0;         // the different names the list held, kept or not
};

DownloadTickers splitTickerList(std::string_view list);
