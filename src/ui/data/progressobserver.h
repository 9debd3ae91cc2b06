#pragma once

#include "core/loadobserver.h"
#include "ui/platform/repaintthrottle.h"

class QLineEdit;
class QtCanvas;

// Shows a load's or an import's progress in the main window: the status text in statusBox and, after
// every line, one run of the event queue and the progress strip progressStrip (0..100 in its scale)
// drawn from 0 to the share read so far. The status text changes up to once a line (every line of a
// file ordered by day); the box repaints at most once a frame.
class ProgressObserver : public LoadObserver {
public:
    ProgressObserver(QLineEdit *status, QtCanvas *strip);

    void statusChanged(const std::string &text) override;
    void lineRead(double percent) override;
    void progressCleared() override;

private:
    QLineEdit *status_;
    RepaintThrottle statusRepaints_;
    QtCanvas *strip_;
    int drawnTo_ = -1; // the strip's end as last drawn; drawing it again would change nothing
};
