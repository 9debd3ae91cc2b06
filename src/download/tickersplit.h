#pragma once

#include <string>
#include <string_view>
#include <vector>

// The download's ticker list: commas separate the tickers, blanks and tabs are dropped wherever
// they stand, two adjacent commas give an empty ticker and a trailing comma an empty last one.
// Only the first 50 tickers are kept; the rest of the list is ignored. A name holding a control
// character (a line feed restored from the settings) is dropped: it would split Internet.txt's lines.
std::vector<std::string> splitTickerList(std::string_view list);
