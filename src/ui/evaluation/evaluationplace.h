#pragma once

#include <QRect>
#include <QSize>

// Where the evaluation window opens beside the main window, so that it hides none of the main
// window's controls. Every rectangle is a window's frame, or a part of the main window, in
// screen coordinates.
namespace evaluationplace {

struct Placement {
    QRect mainWindow; // moved only as far as needed to make room beside it
    QRect evaluation;
};

// Beside the main window, a gap apart, with the wanted size (its height no more than the
// screen's): on its right where the screen has room, else on its left; when neither side has
// room alone but both together have, the main window moves towards the side with more room just
// as far as needed. When the screen cannot hold both side by side, over chartArea (the main
// window's chart, which holds no control), within the screen; the main window stays.
[[nodiscard]] Placement place(const QRect &screen, const QRect &mainWindow, QSize wanted, const QRect &chartArea);

} // namespace evaluationplace
