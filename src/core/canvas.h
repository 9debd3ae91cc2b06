#pragma once

#include "core/rgb.h"

#include <string>

// A drawing surface in its own logical coordinate space (y downwards), as the chart and the
// status screens see it. Texts are single-byte (Latin-1) strings.
//
// Text position: clear() sets it to (0, 0); drawLine() moves it to the line's end point;
// printLine() prints at it and moves it to the left edge of the next text line. A line feed
// inside a printed text starts a new line at the left edge.
class Canvas {
public:
    struct Point {
        double x = 0;
        double y = 0;
        friend bool operator==(const Point &, const Point &) = default;
    };

    virtual ~Canvas() = default;

    virtual void clear() = 0;
    virtual void setForeColor(Rgb colour) = 0;
    virtual Rgb foreColor() const = 0;
    virtual void setBackColor(Rgb colour) = 0;
    virtual Rgb backColor() const = 0;
    virtual void setDrawWidth(int pixels) = 0;
    virtual void setFontSize(double points) = 0;
    virtual double fontSize() const = 0;
    virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
    virtual void printLine(const std::string &text) = 0;
    virtual Point textPosition() const = 0;
};
