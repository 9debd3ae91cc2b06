#pragma once

#include <string>

// The run-state members of the main window. The run loop owns them; the window's handlers read
// and write them between the loop's steps (the slider release sets frameState 0 and runState
// "go", the display switch-on sets chartState, frameState and runState, the load resets
// chosenTicker and frameState).
struct RunState {
    std::string runState = "stop";       // "go" while running, "stop" while paused
    int currentDay = 0;                   // day of the pass in progress, 1..N; kept across a pause
    int chosenTicker = 0;                 // index in tickerNames of the charted ticker; 0 = none
    int frameState = 0;                   // 0: draw the chart frame anew at the next day; 1: drawn
    std::string chartState = "blank";     // "blank" after a clear, "notblank" once curves were drawn
    int speedHeld = 0;                    // 1 while the mouse button is down on speedButton
    int tickerListFocused = 0;            // 1 while tickerGroupBox has the focus
    double lastOutput = 0;                // the chosen ticker's previous-day green value, A(L, k0)
    double lastFutureClose = 0;           // previous-day blue value, S(k, d + h)
    double lastClose = 0;                 // previous-day red value, S(k, d)
    int resumeDay = 0;                    // the day a paused pass continues at
    double outputScale = 0;               // 10 x sqrt(N), fixed when running starts
    double dayScale = 0;                  // chart x units per day / 20, fixed when running starts
};
