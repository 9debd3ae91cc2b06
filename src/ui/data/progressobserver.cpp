/*
 * Shows a load's progress by writing status text, with repaints limited through RepaintThrottle,
 * and by drawing a line across the strip up to the rounded percent read.
 */
#include "ui/data/progressobserver.h"

#include "ui/platform/eventpump.h"
#include "ui/platform/latin1.h"
#include "ui/widgets/qtcanvas.h"

#include <QLineEdit>

#include <cmath>

ProgressObserver::ProgressObserver(QLineEdit *status, QtCanvas *strip)
    : status_(status), statusRepaints_(status), strip_(strip)
{
}

void ProgressObserver::statusChanged(const std::string &text)
{
    statusRepaints_.beforeChange();
    status_->setText(fromLatin1(text));
}

void ProgressObserver::lineRead(double percent)
{
    // Events are pumped on every line, even when the strip needs no redraw.
    processEvents();
    // For example, 41.4 and 41.6 round to 41 and 42; lines that round to the last drawn end skip
    // the draw.
    const int end = int(std::nearbyint(percent));
    if (end == drawnTo_)
        return;
    strip_->drawLine(0, 50, end, 50);
    drawnTo_ = end;
}

void ProgressObserver::progressCleared()
{
    strip_->clear();
    // -1 matches no rounded percent, so the next line draws even at 0.
    drawnTo_ = -1;
}
