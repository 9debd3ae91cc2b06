#pragma once

#include "core/canvas.h"

// Repeats every call on a second canvas (the magnifier) with the same coordinates; font sizes
// reach the mirror multiplied by the zoom factor. Reads answer from the primary canvas.
class MirroringCanvas : public Canvas {
public:
    MirroringCanvas(Canvas &primary, Canvas &mirror, const double &zoomFactor);

    void clear() override;
    void setForeColor(Rgb colour) override;
    Rgb foreColor() const override;
    void setBackColor(Rgb colour) override;
    Rgb backColor() const override;
    void setDrawWidth(int pixels) override;
    void setFontSize(double points) override;
    double fontSize() const override;
    void drawLine(int x1, int y1, int x2, int y2) override;
    void printLine(const std::string &text) override;
    Point textPosition() const override;

private:
    Canvas &primary_;
    Canvas &mirror_;
    const double &zoomFactor_;
};
