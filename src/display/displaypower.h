#pragma once

#include "display/helppages.h"

#include "core/rgb.h"

#include <array>
#include <cstddef>
#include <string>

class Canvas;
class ChartTexts;
class RunHost;
class RunLoop;

// The display's power and the help pages. The display is off (dark) until the first powerUp,
// which fades it to white; a help button prints its page into the display, holds it while the
// button is down and fades it out after the release. Every fade step pauses 30 ms and pumps
// events through the host, so any handler may run in between; presses arriving meanwhile only
// set flags. powerUp ends by performing Run/Pause.
class DisplayPower {
public:
    DisplayPower(Canvas &display, Canvas &magnifier, ChartTexts &texts, RunHost &host, RunLoop &loop);

    void pressHelp(HelpButton button);
    // The help button released.
    void releaseHelp();
    // Switches the display on, or fades text in on a lit display; with a text, holds it until a
    // help button is released and fades it out. Then clears the display, asks for a new frame,
    // pauses the run and performs Run/Pause.
    void powerUp(const std::string &text);
    // The display is lit: set once the switch-on fade has reached white, never cleared.
    [[nodiscard]] bool on() const;
    // Both pictures white and the display lit at once, without the fade or the run it starts: a
    // window that must show the run's drawing from its first day on (the window's tests) begins so.
    void lightAtOnce();

    bool powerBusy = false;
    HelpButton helpButton{};                       // the one whose page is showing
    std::array<bool, helpButtonCount> helpAgain{}; // pressed again while busy, by HelpButton
    bool helpReleased = false;
    std::string helpText;

private:
    void fadeIn(const std::string &text);
    void switchOn(const std::string &text);
    void holdWhileDown();
    void fadeOut(const std::string &text);
    void step();
    void clearBoth();
    void printBoth(const std::string &text);
    void setForeColours(Rgb display, Rgb magnifier);
    bool &againFlag(HelpButton button);

    Canvas &display_;
    Canvas &magnifier_;
    ChartTexts &texts_;
    RunHost &host_;
    RunLoop &loop_;
    bool on_ = false;
};
