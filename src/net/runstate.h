#pragma once

// Whether the Run/Pause loop carries on from day to day or stops at its next check.
enum class RunMode {
    stopped, // paused: the loop ends at its next check; currentDay is kept for the resume
    running,
};

// What the chart on the display shows.
enum class ChartState {
    blank, // cleared, or showing a status screen or a help page
    drawn, // curves of the chosen ticker were drawn on it
};

// The run-state members of the main window. The run loop owns them and alone changes them; the
// window's handlers ask it to through RunLoop's intent methods (pause, requestNewFrame,
// resumeAfterSliderRelease, chartCleared, ...) between the loop's steps, and read them.
struct RunState {
    RunMode runMode = RunMode::stopped;
    int currentDay = 0;      // day of the pass in progress, 1..N; kept across a pause
    int chosenTicker = 0;    // index in tickerNames of the charted ticker; 0 = none
    bool frameDrawn = false; // false: draw the chart frame anew at the next day
    ChartState chartState = ChartState::blank;
    bool speedHeld = false;         // while the mouse button is down on speedButton
    bool tickerListFocused = false; // while tickerGroupBox has the focus
    double lastOutput = 0;          // the chosen ticker's previous-day green value, A(L, k0)
    double lastFutureClose = 0;     // previous-day blue value, S(k, d + h)
    double lastClose = 0;           // previous-day red value, S(k, d)
    int resumeDay = 0;              // the day a paused pass continues at
    double outputScale = 0;         // 10 x sqrt(N), fixed when running starts
    double dayScale = 0;            // chart x units per day / 20, fixed when running starts
};
