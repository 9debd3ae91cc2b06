#pragma once

#include "core/marketdatastore.h"
#include "core/mirroringcanvas.h"

#include <string>

class Canvas;
class ChartTexts;
class RunHost;
class RunLoop;

// The screens the display shows when no chart is drawn: the instructions (nothing loaded), the
// running screen (running with no ticker chosen) and the paused line. The magnifier's picture
// gets texts of its own where its larger letters need fewer blanks; its font sizes are the
// main ones times zoomFactor.
class StatusScreens {
public:
    // host pumps events where the running screen waits for its big line and moves the focus.
    StatusScreens(Canvas &main, Canvas &magnifier, const double &zoomFactor, ChartTexts &texts, RunHost &host);

    void showInstructions();
    void showRunning(const RunLoop &loop);
    void showPaused();

private:
    void printRunning(SourceKind sourceKind, int tickerCount);
    void printChooseTicker(Canvas &canvas, double zoom);

    Canvas &main_;
    Canvas &magnifier_;
    const double &zoomFactor_;
    MirroringCanvas both_;
    ChartTexts &texts_;
    RunHost &host_;
};
