#pragma once

#include "ui/display/chartcontrols.h"

#include <QWidget>

// The magnifier: a movable, resizable tool window owned by the main window (so it stays in front
// of it), without minimise and maximise buttons, showing the display enlarged. It draws nothing
// itself; the chart is mirrored onto its picture. Its own mouse events do nothing, and closing it
// only hides it.
class MagnifierWindow : public QWidget {
    Q_OBJECT

public:
    explicit MagnifierWindow(QWidget *owner);

    // The display at zoomFactor times its size, in the same display units, with its sdLegend.
    const ChartControls &chart() const { return chart_; }

    // The picture at zoomFactor times the display's size, at the window's top-left corner, and
    // the overlays at their places in its units; adviceBoxHeight and weekStripHeight are in
    // display units.
    void placePicture(QSize displayPixels, double zoomFactor, double adviceBoxHeight, double weekStripHeight);
    // The standard place beside the main window's display (magnifierplace), whether shown or not.
    void placeOver(const QWidget &mainWindow);
    // Shown as soon as the owner is on the screen. Mapped before it, the magnifier would reach the
    // window manager before the window it belongs to, which then opens over it.
    void showOnceOwnerShown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createChart();

    ChartControls chart_;
};
