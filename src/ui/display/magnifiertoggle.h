#pragma once

#include <QObject>

class MagnifierWindow;
class QLabel;
class QWidget;
class ShapeWidget;

// The "+" button over its two circles: while any mouse button is held on it the button and the
// inner circle sit 8 design twips lower and further right, and the press puts the magnifier back
// at its standard place; the release shows the magnifier when it is hidden and hides it when it
// is shown.
class MagnifierToggle : public QObject {
    Q_OBJECT

public:
    // window: the main window, whose outer size scales the button's places.
    MagnifierToggle(const QWidget &window, QLabel &button, ShapeWidget &face, MagnifierWindow &magnifier);

    void press();
    void release();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The button's and the face's top-left corners, in design twips.
    void placeButton(double left, double top, double faceLeft, double faceTop);

    const QWidget &window_;
    QLabel &button_;
    ShapeWidget &face_;
    MagnifierWindow &magnifier_;
};
