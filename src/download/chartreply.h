#pragma once

#include "download/quoterow.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// The days of a chart reply, and how many were dropped for a value that is not a usable number.
struct ChartRows {
    std::vector<QuoteRow> rows;
    std::size_t unusableDays = 0;
};

// The chart service's JSON reply: chart.result[0] holds timestamp[] (Unix seconds),
// meta.gmtoffset (seconds to the exchange's local time) and indicators.quote[0] with the arrays
// open, high, low, close and volume. A day with a null or missing value is skipped (no trading);
// one with a value that is not a usable number (NaN, Infinity, a price beyond single precision, a
// negative volume, a text) is dropped and counted, the other days kept. Dates are written
// YYYYMMDD, prices as the shortest text that reads back as the same single-precision value,
// volumes as whole numbers. Rows come from the reply's end, at most maxReplyRows of them, in the
// reply's order, as a day sent twice keeps its last row (orderByDay). None for an error reply
// (chart.result null) or anything that is not such a reply.
std::optional<ChartRows> readChartReply(std::string_view reply);
