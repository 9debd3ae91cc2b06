#include "ui/platform/repaintthrottle.h"

#include <QWidget>

RepaintThrottle::RepaintThrottle(QWidget *widget) : widget_(widget)
{
    frame_.setSingleShot(true);
    frame_.setInterval(frameMilliseconds);
    frame_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&frame_, &QTimer::timeout, [this] { frameEnded(); });
}

RepaintThrottle::~RepaintThrottle()
{
    if (holding_)
        widget_->setUpdatesEnabled(true);
}

void RepaintThrottle::beforeChange()
{
    if (!frame_.isActive()) {
        frame_.start();
        return;
    }
    if (!holding_) {
        holding_ = true;
        widget_->setUpdatesEnabled(false);
    }
}

// The widget is painted at once: a repaint merely asked for would wait for the next run of the
// events, by when the next change may be holding updates back again. The next frame starts with it.
void RepaintThrottle::frameEnded()
{
    if (!holding_)
        return;
    holding_ = false;
    widget_->setUpdatesEnabled(true);
    widget_->repaint();
    frame_.start();
}
