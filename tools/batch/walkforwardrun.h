#pragma once

#include "batchoptions.h"
#include "outputfile.h"

#include "core/loadoutcome.h"
#include "core/quotehistory.h"
#include "net/scheduledrun.h"
#include "net/walkforward.h"

#include <string>

// The walk-forward evaluation of a loaded file: for each test day a complete run on the store
// as of that day, with the flags of a plain run. Prints one line per test day and the summary
// lines on standard output, progress on standard error when it is a terminal, and writes the
// table and the plot into `outputs` (opened before the load) when asked. `loaded` holds the
// file's whole store, not yet run. Returns the exit status.
int runWalkForward(const BatchOptions &options, const QuoteHistory &history, ScheduledRun &loaded,
                   const std::string &ticker, WalkForwardOutputs &outputs);
