/*
 * Forwards every drawing and setting call to the primary canvas and then to the mirror, so both
 * see the same sequence, while queries read only the primary. The zoom factor is held by
 * reference, so that double must outlive this object and a new zoom applies from the next
 * setFontSize.
 */
#include "core/mirroringcanvas.h"

MirroringCanvas::MirroringCanvas(Canvas &primary, Canvas &mirror, const double &zoomFactor)
    : primary_(primary), mirror_(mirror), zoomFactor_(zoomFactor)
{
}

void MirroringCanvas::clear()
{
    primary_.clear();
    mirror_.clear();
}

void MirroringCanvas::setForeColor(Rgb colour)
{
    primary_.setForeColor(colour);
    mirror_.setForeColor(colour);
}

Rgb MirroringCanvas::foreColor() const
{
    return primary_.foreColor();
}

void MirroringCanvas::setBackColor(Rgb colour)
{
    primary_.setBackColor(colour);
    mirror_.setBackColor(colour);
}

Rgb MirroringCanvas::backColor() const
{
    return primary_.backColor();
}

void MirroringCanvas::setDrawWidth(int pixels)
{
    primary_.setDrawWidth(pixels);
    mirror_.setDrawWidth(pixels);
}

void MirroringCanvas::setFontSize(double points)
{
    primary_.setFontSize(points);
    // At zoom 2 a 10-point font reaches the mirror as 20 points while the primary keeps 10; sizes
    // sent before a zoom change are not rescaled.
    mirror_.setFontSize(points * zoomFactor_);
}

double MirroringCanvas::fontSize() const
{
    return primary_.fontSize();
}

void MirroringCanvas::drawLine(int x1, int y1, int x2, int y2)
{
    primary_.drawLine(x1, y1, x2, y2);
    mirror_.drawLine(x1, y1, x2, y2);
}

void MirroringCanvas::printLine(const std::string &text)
{
    primary_.printLine(text);
    mirror_.printLine(text);
}

Canvas::Point MirroringCanvas::textPosition() const
{
    return primary_.textPosition();
}
