#pragma once

class MainWindow;

// The magnifier's lens tracking: while the display is on (white), the magnifier's picture is
// shifted so that the point of the display beneath the magnifier window's middle (half its
// client width across, its client height / 1.7 down, counted from its outer corner) shows at the
// centre of its client area; while the display is off the picture rests at (0, 0).
void alignMagnifier(MainWindow &form);
