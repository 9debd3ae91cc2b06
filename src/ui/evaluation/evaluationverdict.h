#pragma once

#include "net/walkforwardstatistics.h"

#include <string>

// The summary in words: "beats no-change on 57 % of days; RMSE 0.93 of no-change" (the share of
// days on which the network's error was smaller than the actual change, to a whole percent, and
// the RMSE ratio to two decimals), or a plain sentence when there is no ratio to tell.
[[nodiscard]] std::string evaluationVerdict(const WalkForwardSummary &summary);
