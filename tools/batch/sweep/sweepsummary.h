#pragma once

#include "sweep/cellresult.h"
#include "sweep/sweepplan.h"

#include <string>

// summary.csv, one row a cell in the plan's order, its texts by the walk-forward table's rules.
// The rows are made one at a time, so a sweep of any size writes its summary as it reads the
// cells.
[[nodiscard]] std::string sweepSummaryHeader();
[[nodiscard]] std::string sweepSummaryRow(const SweepCell &cell, const CellResult &result);
