#pragma once

#include "net/walkforward.h"
#include "net/walkforwardstatistics.h"

#include <QByteArray>

#include <optional>

#include <string>
#include <vector>

// The predicted (green) and the actual (blue) change over the test days drawn as a PNG image:
// dates along the bottom, the zero line, the days both lamps were green shaded, the summary
// figures in the title. Needs a GUI application for the texts. Nothing when it could not be
// encoded.
[[nodiscard]] std::optional<QByteArray> walkForwardPng(const std::vector<TestDay> &days,
                                                       const WalkForwardSummary &summary, const std::string &ticker);
