#pragma once

#include "download/quoterow.h"

#include <optional>
#include <string_view>
#include <vector>

// The chart service's JSON reply: chart.result[0] holds timestamp[] (Unix seconds),
// meta.gmtoffset (seconds to the exchange's local time) and indicators.quote[0] with the arrays
// open, high, low, close and volume. A day with a null or missing value is skipped. Dates are
// written YYYYMMDD, prices as the shortest text that reads back as the same single-precision
// value, volumes as whole numbers. Rows come newest first, as the other services give them, at
// most maxReplyRows (the newest). None for an error reply (chart.result null) or anything that is
// not such a reply.
std::optional<std::vector<QuoteRow>> readChartReply(std::string_view reply);
