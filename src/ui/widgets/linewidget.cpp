/*
 * Draws a straight line between two points given in parent coordinates, sizing the widget to just
 * enclose the line.
 */
#include "ui/widgets/linewidget.h"

#include "ui/platform/colours.h"

#include <QPainter>

LineWidget::LineWidget(Rgb colour, int borderWidth, QWidget *parent)
    : QWidget(parent), colour_(colour), borderWidth_(borderWidth)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::setEnds(QPointF from, QPointF to)
{
    from_ = from;
    to_ = to;
    // The widget covers the ends' bounding box widened by the border width so the pen fits. Ends
    // (10,20) and (50,20) with width 3 give the box from (7,17) to (53,23).
    const QRectF box = QRectF(from, to).normalized().adjusted(-borderWidth_, -borderWidth_, borderWidth_, borderWidth_);
    setGeometry(box.toAlignedRect());
    update();
}

void LineWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(colours::toQColor(colour_), borderWidth_, Qt::SolidLine, Qt::FlatCap));
    // The ends are held in parent coordinates, so the widget's position is subtracted to draw them
    // in its own.
    const QPointF origin = pos();
    painter.drawLine(from_ - origin, to_ - origin);
}
