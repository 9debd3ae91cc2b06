#pragma once

#include "core/rgb.h"

#include <QWidget>

// A line control between two points of its parent (pixels), in a colour and border width.
// It takes no mouse input.
class LineWidget : public QWidget {
    Q_OBJECT

public:
    LineWidget(Rgb colour, int borderWidth, QWidget *parent);

    void setEnds(QPointF from, QPointF to);
    int borderWidth() const { return borderWidth_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Rgb colour_;
    int borderWidth_;
    QPointF from_;
    QPointF to_;
};
