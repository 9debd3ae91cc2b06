#pragma once

#include "download/quoterow.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// A service's comma-separated reply: date, open, high, low, close and volume in the first six
// columns. Blanks, tabs, CR and double quotes are dropped; a line whose fifth column is not a
// number (a header, an error text) gives no row; columns after the sixth, fields past the 50th
// and rows past maxReplyRows are ignored. The last line needs no line feed, but one without it
// that has fewer fields than the line before was cut off in transfer: the reply then gives none.
// afterLine runs after every line and stops the reading when it returns false. Rows come in the
// reply's order.
std::optional<std::vector<QuoteRow>> readCsvReply(std::string_view reply, const std::function<bool()> &afterLine);
