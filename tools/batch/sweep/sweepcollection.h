#pragma once

#include "sweep/datafingerprint.h"
#include "sweep/sweepfolder.h"
#include "sweep/sweepplan.h"

// The collect step: every cell's result read in the plan's order into DIR/summary.csv, written
// row by row, and DIR/summary.png, drawn from the best of each square, so its memory does not
// grow with the cells. A plan with more squares than the map draws gets summary.csv alone, said
// on standard error. The exit status: 3 when a file could not be written, else 4 when cells are
// missing or failed (the first few named, the rest counted; a cell of other data than `data`
// counts as failed), else 0.
[[nodiscard]] int collectSweep(const SweepPlan &plan, const SweepFolder &folder, const DataFingerprint &data);
