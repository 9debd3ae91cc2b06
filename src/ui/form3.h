#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QtCanvas;

// The magnifier window's controls: its picture and the overlays inside it.
struct Form3Controls {
    QtCanvas *Picture1 = nullptr;  // the display at zoomFactor times its size, same 12015 x 2775 units
    QLineEdit *Text14 = nullptr, *Text15 = nullptr, *Text16 = nullptr;  // price labels
    QLineEdit *Text17 = nullptr;   // advice text
    QtCanvas *label16 = nullptr;   // status strip
    QLabel *Label1 = nullptr;      // "(mean  +/-  1 sd)"
};

// The magnifier: a movable, resizable tool window owned by the main window, showing the display
// enlarged. It draws nothing itself; the chart is mirrored onto its picture.
class Form3 : public QWidget {
    Q_OBJECT

public:
    explicit Form3(QWidget *owner);

    Form3Controls &controls() { return controls_; }

    // The picture at zoomFactor times the display's size, at the window's top-left corner, and
    // the overlays at their places in its units.
    void placePicture(QSize displayPixels, double zoomFactor, double text17Height);

private:
    void createPicture();
    void createOverlays();

    Form3Controls controls_;
};
