#pragma once

#include <string>
#include <string_view>
#include <vector>

// The related group of tickers as typed: a comma ends a name and starts the next, blanks are
// dropped wherever they stand. There is always at least one name (an empty list gives one empty
// name), so the count is one more than the number of commas.
struct TickerList {
    static constexpr int maxNames = 50;

    std::vector<std::string> names; // in list order
    bool tooMany = false;           // a 51st name was started; names then holds the first 50

    static TickerList parse(std::string_view text);
    // The first name listed a second time, or nullptr when every name is listed once.
    const std::string *repeatedName() const;
};
