#pragma once

#include <QObject>

class MagnifierWindow;
class QLabel;
class QWidget;
class ShapeWidget;

// The "+" button over its two circles: while any mouse button is held on it the button and the
// inner circle sit 8 design twips lower and further right, and the press puts the magnifier back
// at its standard place; the release shows the magnifier when it is hidden and hides it when it
// is shown. The button covers the outer circle, its "+" centred on the inner one.
class MagnifierToggle : public QObject {
    Q_OBJECT

public:
    // window: the main window, whose outer size scales the button's places.
    MagnifierToggle(const QWidget &window, QLabel &button, ShapeWidget &face, MagnifierWindow &magnifier);

    void press();
    void release();
    // Shifts the "+" within the button so the middle of its ink lies on the inner circle's
    // centre, after the layout pass has placed both and set the button's font.
    void centreGlyph();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The face's top-left corner, in design twips, and the button with it.
    void placeFace(double left, double top);

    const QWidget &window_;
    QLabel &button_;
    ShapeWidget &face_;
    MagnifierWindow &magnifier_;
};
