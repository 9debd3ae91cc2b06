#pragma once

#include "sweep/sweepoptions.h"

// Runs `orvenix-batch --sweep PLAN --results DIR` and its steps; the exit status: 1 for a bad
// plan, another plan's folder or a sweep already running there, 3 for a folder that cannot be
// written, 4 when cells are missing or failed.
[[nodiscard]] int runSweep(const SweepOptions &options);
