/*
 * Paints a filled circle or oval, with an optional 1-pixel black border, over the whole widget;
 * setFillColor repaints it in a new colour.
 */
#include "ui/widgets/shapewidget.h"

#include "ui/platform/colours.h"

#include <QPainter>

#include <algorithm>

ShapeWidget::ShapeWidget(Kind kind, Rgb fill, bool bordered, QWidget *parent)
    : QWidget(parent), kind_(kind), fill_(fill), bordered_(bordered)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::setFillColor(Rgb colour)
{
    fill_ = colour;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent *)
{
    // A half-pixel inset keeps the antialiased 1-pixel border inside the widget's edges.
    QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (kind_ == Kind::circle) {
        const double side = std::min(area.width(), area.height());
        // A circle uses a square of the smaller side, centred. A 40×20 area becomes a 20×20 square
        // shifted 10 pixels right.
        area = QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Without a border, no pen is used, so only the fill shows.
    painter.setPen(bordered_ ? QPen(Qt::black, 1) : QPen(Qt::NoPen));
    painter.setBrush(colours::toQColor(fill_));
    painter.drawEllipse(area);
}
