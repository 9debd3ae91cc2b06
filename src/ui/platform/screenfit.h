#pragma once

#include <QSize>

// The main window's start-up and smallest sizes on a screen that may be too small for the
// design's: each shrunk, keeping its proportions, until it fits.
namespace screenfit {

struct WindowSizes {
    QSize start;      // outer pixels
    QSize minimum;    // outer pixels, never larger than start
    double scale = 1; // how far start was shrunk: the fonts shrink as much
};

// start: the design's start-up size shrunk until it fits available (the screen's area left to
// windows); minimum: the smallest size at which every caption shows whole, or start itself when
// start was shrunk; scale: start over the design's start-up size, in the direction shrunk more.
// Sizes that fit keep their design values and a scale of 1.
[[nodiscard]] WindowSizes fit(QSize designStart, QSize designMinimum, QSize available);

} // namespace screenfit
