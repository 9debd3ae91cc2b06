#pragma once

#include "download/quoterow.h"

#include <string>
#include <vector>

// A ticker's rows as lines of the program's quote format: date, ticker (as typed), open, high,
// low, close and volume, each of the first six followed by a comma and a tab, the line ending in
// CR LF, in the rows' order.
std::string quoteLines(const std::string &ticker, const std::vector<QuoteRow> &rows);
