#pragma once

#include "download/quoterow.h"

#include <cstddef>
#include <vector>

// What putting a ticker's rows in order left out.
struct DayOrder {
    std::size_t repeated = 0; // rows of a day that the reply gave again later
    std::size_t older = 0;    // rows of the oldest days, beyond the days kept
};

// Puts a ticker's rows, each with a date replyDay reads, oldest day first, whatever order the
// reply gave them in: of the rows of one day only the one the reply gave last is kept, and of
// the days only the newest keptDays.
DayOrder orderByDay(std::vector<QuoteRow> &rows, std::size_t keptDays);
