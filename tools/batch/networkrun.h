#pragma once

#include "batchoptions.h"
#include "outputfile.h"

#include "net/savednetwork.h"
#include "net/scheduledrun.h"

#include <optional>
#include <string>

// --load-net: reads the saved network and gives the options its quote file, ticker group, field
// positions, ticker and days slider where their flags were not given. The exit status when it
// cannot be read or its quote file is neither where it keeps it nor beside it.
[[nodiscard]] std::optional<int> readStartNetwork(BatchOptions &options, std::optional<SavedNetwork> &saved);

// After the load: refuses another ticker group or a typed shape other than the network's (status
// 1), notes newer or other data on standard error, then puts the network in place.
[[nodiscard]] std::optional<int> resumeNetwork(const SavedNetwork &saved, const BatchOptions &options,
                                               ScheduledRun &batch);

// --save-net after the run into its file, opened before the load, keeping `quoteFile`, the path
// the load read: 0 when nothing was asked or it was written, else the exit status.
[[nodiscard]] int saveNetwork(const BatchOptions &options, const ScheduledRun &batch, const std::string &quoteFile,
                              OutputFile &file);
