#pragma once

#include <QSize>

// The main window's start-up and smallest sizes on a screen that may be too small for the
// design's: each shrunk, keeping its proportions, until it fits.
namespace screenfit {

struct WindowSizes {
    QSize start;   // outer pixels
    QSize minimum; // outer pixels, never larger than start
};

// start: the design's start-up size shrunk until it fits available (the screen's area left to
// windows); minimum: the smallest size at which every caption shows whole, shrunk until it fits
// start. Sizes that fit keep their design values.
[[nodiscard]] WindowSizes fit(QSize designStart, QSize designMinimum, QSize available);

} // namespace screenfit
