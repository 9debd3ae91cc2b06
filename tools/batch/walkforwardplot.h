#pragma once

#include "net/walkforward.h"
#include "net/walkforwardstatistics.h"

#include <QString>

#include <string>
#include <vector>

// Draws the predicted (green) and the actual (blue) change over the test days into a PNG file,
// beside it and renamed into place: dates along the bottom, the zero line, the days both lamps
// were green shaded, the summary figures in the title. Needs a GUI application for the texts.
// False when it could not be written.
[[nodiscard]] bool writeWalkForwardPlot(const QString &file, const std::vector<TestDay> &days,
                                        const WalkForwardSummary &summary, const std::string &ticker);
