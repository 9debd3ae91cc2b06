#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// A ring in the style's highlight colour around whichever of its controls has the keyboard
// focus, for controls whose own drawing shows none (a scroll bar, a slider made of pictures).
// A child of the controls' window stacked above them, taking no mouse input; it follows its
// control when that moves or changes size, and hides when the focus goes elsewhere.
class FocusRing : public QWidget {
    Q_OBJECT

public:
    FocusRing(QWidget &window, QList<QWidget *> controls);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void follow(QWidget *focused);
    void surround();

    QList<QWidget *> controls_;
    QPointer<QWidget> around_;
};
