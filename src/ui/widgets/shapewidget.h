#pragma once

#include "core/rgb.h"

#include <QWidget>

// A filled shape control: a circle (as large as the smaller side, centred) or an oval filling
// the control, optionally with a thin black border. It takes no mouse input.
class ShapeWidget : public QWidget {
    Q_OBJECT

public:
    enum class Kind { circle, oval };

    ShapeWidget(Kind kind, Rgb fill, bool bordered, QWidget *parent);

    void setFillColor(Rgb colour);
    Rgb fillColor() const { return fill_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind kind_;
    Rgb fill_;
    bool bordered_;
};
