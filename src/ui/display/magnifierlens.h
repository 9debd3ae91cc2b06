#pragma once

#include <functional>

class MagnifierWindow;
class QtCanvas;
class QWidget;

// The magnifier's lens tracking: while the display is on, the magnifier's picture is
// shifted so that the point of the display beneath the magnifier window's middle (half its
// client width across, its client height / 1.7 down, counted from its outer corner) shows at the
// centre of its client area; while the display is off the picture rests at (0, 0).
class MagnifierLens {
public:
    // window: the main window holding display; zoomFactor and displayOn are read at each alignment.
    MagnifierLens(const QWidget &window, const QtCanvas &display, MagnifierWindow &magnifier, const double &zoomFactor,
                  std::function<bool()> displayOn);

    void align() const;

private:
    const QWidget &window_;
    const QtCanvas &display_;
    MagnifierWindow &magnifier_;
    const double &zoomFactor_;
    std::function<bool()> displayOn_;
};
