#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QtCanvas;

// The magnifier window's controls: its picture and the overlays inside it.
struct MagnifierControls {
    QtCanvas *display = nullptr; // the display at zoomFactor times its size, same 12015 x 2775 units
    QLineEdit *upperPriceLabel = nullptr, *meanPriceLabel = nullptr, *lowerPriceLabel = nullptr; // price labels
    QLineEdit *adviceBox = nullptr;                                                              // advice text
    QtCanvas *weekLegendStrip = nullptr;                                                         // status strip
    QLabel *sdLegend = nullptr;                                                                  // "(mean  +/-  1 sd)"
};

// The magnifier: a movable, resizable tool window owned by the main window (so it stays in front
// of it), without minimise and maximise buttons, showing the display enlarged. It draws nothing
// itself; the chart is mirrored onto its picture. Its own mouse events do nothing, and closing it
// only hides it.
class MagnifierWindow : public QWidget {
    Q_OBJECT

public:
    explicit MagnifierWindow(QWidget *owner);

    MagnifierControls &controls() { return controls_; }

    // The picture at zoomFactor times the display's size, at the window's top-left corner, and
    // the overlays at their places in its units; adviceBoxHeight and weekStripHeight are in
    // display units.
    void placePicture(QSize displayPixels, double zoomFactor, double adviceBoxHeight, double weekStripHeight);
    // The standard place beside the main window's display (magnifierplace), whether shown or not.
    void placeOver(const QWidget &mainWindow);

private:
    void createPicture();
    void createOverlays();

    MagnifierControls controls_;
};
