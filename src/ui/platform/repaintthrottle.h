#pragma once

#include <QTimer>

class QWidget;

// Lets a widget that changes very often (the status box at every line of a load, the chart's
// pictures at every day of a fast run) repaint at most once a frame: the first change repaints as usual, later ones
// within the same frame are held back and shown together when the frame ends. Only painting waits; the widget's state
// changes at once. Whatever is held back is shown when the throttle ends.
class RepaintThrottle {
public:
    static constexpr int frameMilliseconds = 16;

    explicit RepaintThrottle(QWidget *widget);
    ~RepaintThrottle();
    RepaintThrottle(const RepaintThrottle &) = delete;
    RepaintThrottle &operator=(const RepaintThrottle &) = delete;

    // Called before each change of the widget.
    void beforeChange();

private:
    void frameEnded();

    QWidget *widget_;
    QTimer frame_;
    bool holding_ = false;
};
