#pragma once

#include "sweep/cellresult.h"
#include "sweep/sweepplan.h"

#include <QByteArray>

#include <vector>

// summary.csv: one row a cell, in the plan's order, its texts by the walk-forward table's rules.
[[nodiscard]] QByteArray sweepSummaryCsv(const SweepPlan &plan, const std::vector<CellResult> &results);
