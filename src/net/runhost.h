#pragma once

#include "net/advicedisplay.h"
#include "net/shapefields.h"

#include <string>

class RunLoop;

// What the run loop needs from the main window: the event pump and pauses, the controls it
// samples every day, focus moves, and the drawing and text entries of the chart, the lamps and
// the advice text. The window implements it with Qt; orvenix-batch with no drawing and no
// pauses; tests with scripts that act during a yield.
//
// Entries that take the loop read what they draw from it (store(), net(), state(), horizon());
// the day being drawn is state().currentDay. The loop updates chartState and frameDrawn itself
// around its drawing calls, so the painter only draws.
class RunHost : public AdviceDisplay {
public:
    // Processes every pending event, then returns. Any handler may run inside, the loop's own
    // handlers included.
    virtual void yield() = 0;
    virtual void pause(int milliseconds) = 0;

    // Controls read by the loop.
    virtual int sensitivity() const = 0; // sensitivityBar.Value, 0..32767
    // Sets sensitivityBar.Value; a changed value raises RunLoop::sensitivityChanged, as a user's move does.
    virtual void setSensitivity(int value) = 0;
    virtual int horizonDays() const = 0; // h, from the days slider
    virtual int sliderDays() const = 0;  // the days slider's calendar days
    virtual void setHorizonDays(int days) = 0;
    virtual bool drawEnabled() const = 0;       // false while the slider's knob is dragged
    virtual std::string tickerText() const = 0; // tickerChooser's text
    virtual bool displayOn() const = 0;         // the display's background is white

    // powerUp("") : fades the display on, then tells the loop the chart is cleared, asks it for a
    // new frame, pauses it and performs RunLoop::toggleRun.
    virtual void powerUp() = 0;

    // Keyboard focus moves, called only while the speed button is not held.
    virtual void focusTickerList() = 0;  // tickerChooser
    virtual void focusSensitivity() = 0; // sensitivityBar
    virtual void focusRunButton() = 0;   // runPauseButton

    // The shape fields levelCountBox (L), level1SizeBox (n(1)), level2SizeBox (n(2)), level3SizeBox (n(3)),
    // level4SizeBox (n(4)): written as given, read as they stand.
    virtual void writeShapeFields(const ShapeFields &fields) = 0;
    virtual ShapeFields shapeFields() const = 0;
    // Hides tickerGroupHeading; tickerGroupHint takes tickerGroupHeading's background and the caption "  Related group
    // of tickers".
    virtual void restoreTickerHeading() = 0;

    // Chart (main display and magnifier alike).
    // Start of a day with the frame drawn: right-hand scale marks when a ticker is chosen, then
    // the price labels' left edges at x(N + h) + 280.
    virtual void drawScaleAndLabels(const RunLoop &loop) = 0;
    // The drawn day N - h: the light-cyan marker at x(N) and the "Based on" iteration line.
    virtual void drawPassEnd(const RunLoop &loop) = 0;
    // A drawn day's red segment, volume bar and green segment, and the blue segment when
    // d <= N - h, from state()'s lastClose, lastOutput and lastFutureClose.
    virtual void drawDayCurves(const RunLoop &loop) = 0;
    // The frame: clear, ticker name, the three price labels, week legend and weekly marks.
    virtual void drawFrame(const RunLoop &loop) = 0;
    // Status screens. showRunning may pump events where it waits for the big line to show.
    virtual void showInstructions() = 0;
    virtual void showRunning(const RunLoop &loop) = 0;
    virtual void showPaused() = 0;
    // Each of the 250 steps of the end-of-pass hold: align the magnifier, copy the font sizes,
    // rewrite the magnifier's week legend.
    virtual void holdStep() = 0;
    // Another ticker chosen while running: clear both canvases, hide the chart's text boxes and
    // week legends and the magnifier's sdLegend.
    virtual void clearForNewTicker() = 0;
};
