#pragma once

#include "download/quoterow.h"

#include <cstddef>
#include <vector>

// The longest field a row may hold; prices and volumes are far shorter.
inline constexpr std::size_t maxRowFieldLength = 32;

// True when every line written from the row loads in its place: no field holds a control byte or
// is longer than maxRowFieldLength, the date is one replyDay reads (so the row can be put in
// order), open, high, low and close are finite numbers, and the volume is empty or starts with a
// finite number.
bool isUsableRow(const QuoteRow &row);

// Drops the rows that are not usable, keeping the others in order; the number dropped.
std::size_t dropUnusableRows(std::vector<QuoteRow> &rows);
