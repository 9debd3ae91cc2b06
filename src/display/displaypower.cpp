/*
 * Runs the display's fades and help pages by stepping colour ramps in loops, each step pausing 30
 * ms and pumping host events. pressHelp clears the chart and calls powerUp, which lights the
 * display or fades the page in, then holds it until releaseHelp sets helpReleased. It then fades
 * the page out and resets the run loop. The public flags are shared with handlers that run while
 * events are pumped. powerBusy turns a nested press into a helpAgain mark instead of a second
 * sequence, and fadeOut watches that mark.
 */
#include "display/displaypower.h"

#include "display/charttexts.h"
#include "display/helppages.h"

#include "core/canvas.h"
#include "net/runloop.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int stepMilliseconds = 30;
constexpr Rgb pageColour{0, 60, 40};

// A fade's colour for loop counter i: red = redStep i, green = greenBase + greenStep i,
// blue = blueBase + blueStep i, each rounded halves to even and limited to 255.
struct Ramp {
    double redStep, greenBase, greenStep, blueBase, blueStep;

    Rgb at(int i) const
    {
        // Example: the display's switch-on ramp at i = 99 gives (252, 253, 253) from 252.45,
        // 253.05 and 252.85; at i = 100 every part reaches 255.
        const auto component = [](double value) { return int(std::min(255.0, std::nearbyint(value))); };
        return {component(redStep * i), component(greenBase + greenStep * i), component(blueBase + blueStep * i)};
    }
};

constexpr Ramp powerOnDisplay{2.55, 60, 1.95, 40, 2.15};
constexpr Ramp powerOnMagnifier{2.55, 60, 2.4375, 40, 2.15};
constexpr Ramp fadeInDisplay{2.55, 60, 1.95, 110, 2.15};
constexpr Ramp fadeInMagnifier{2.55, 60, 1.95, 110, 0.06375};
constexpr Ramp fadeOutDisplay{2.55, 60, 1.95, 40, 2.15};
constexpr Ramp fadeOutMagnifier{2.55, 60, 1.95, 40, 0.06375};

} // namespace

DisplayPower::DisplayPower(Canvas &display, Canvas &magnifier, ChartTexts &texts, RunHost &host, RunLoop &loop)
    : display_(display), magnifier_(magnifier), texts_(texts), host_(host), loop_(loop)
{
}

void DisplayPower::pressHelp(HelpButton button)
{
    // Cleared on every press, nested ones too, so only a release after the latest press ends the
    // hold.
    helpReleased = false;
    if (powerBusy) {
        // While busy, the press only marks its button; fadeOut reacts when the mark belongs to the
        // page showing.
        againFlag(button) = true;
        return;
    }
    helpButton = button;
    texts_.hideMainAdvice();
    clearBoth();
    loop_.chartCleared();
    // On a lit, white display this makes the foreground white, the condition fadeIn's loop needs.
    setForeColours(display_.backColor(), display_.backColor());
    helpText = helpPage(button);
    powerUp(helpText);
}

void DisplayPower::releaseHelp()
{
    helpReleased = true;
}

void DisplayPower::powerUp(const std::string &text)
{
    // Stays set across every event pumped in between, so nested presses only set flags.
    powerBusy = true;
    if (on())
        fadeIn(text);
    else
        switchOn(text);
    // An empty text skips the hold and the fade-out; only the switch-on or fade-in runs.
    if (!text.empty()) {
        holdWhileDown();
        fadeOut(text);
    }
    clearBoth();
    loop_.chartCleared();
    loop_.requestNewFrame();
    loop_.pause();
    // Cleared only after all display work and the pause, just before Run/Pause, so presses until
    // then only set flags.
    powerBusy = false;
    loop_.toggleRun();
}

bool DisplayPower::on() const
{
    return on_;
}

void DisplayPower::lightAtOnce()
{
    display_.setBackColor(palette::white);
    magnifier_.setBackColor(palette::white);
    on_ = true;
}

// On a lit display a text written in the background colour fades in, then stays 3 seconds.
void DisplayPower::fadeIn(const std::string &text)
{
    texts_.hideChartTextsAndLegend();
    if (display_.foreColor() == palette::white) {
        // At i = 100 the ramp gives white (blue 325 cut to 255), and at i = 1 about (3, 62, 112),
        // so the text darkens out of the white background.
        for (int i = 100; i >= 1; --i) {
            clearBoth();
            setForeColours(fadeInDisplay.at(i), fadeInMagnifier.at(i));
            printBoth(text);
            step();
        }
        for (int wait = 0; wait < 100; ++wait)
            step();
    }
    // Leaves the page colour, the same colour switchOn writes in.
    setForeColours(pageColour, pageColour);
}

void DisplayPower::switchOn(const std::string &text)
{
    setForeColours(pageColour, pageColour);
    // 50 steps at odd i from 1 to 99, the background brightening from about (3, 62, 42) toward
    // white while the text is printed again each step.
    for (int i = 1; i <= 99; i += 2) {
        display_.setBackColor(powerOnDisplay.at(i));
        magnifier_.setBackColor(powerOnMagnifier.at(i));
        texts_.setStripBackgrounds(display_.backColor());
        clearBoth();
        printBoth(text);
        step();
    }
    // Step 99 stops short of white, so white is set outright here.
    display_.setBackColor(palette::white);
    magnifier_.setBackColor(palette::white);
    on_ = true;
    // The strips take the display's background each time, so they match it.
    texts_.setStripBackgrounds(display_.backColor());
    clearBoth();
    printBoth(text);
    for (int wait = 0; wait < 20; ++wait)
        step();
    texts_.showPriceLabels();
}

void DisplayPower::holdWhileDown()
{
    // Waits with the fade's 30 ms rhythm until a pumped event runs releaseHelp.
    while (!helpReleased) {
        host_.yield();
        host_.pause(stepMilliseconds);
    }
}

// Pressing the page's own button again sets the fade back to its darkest step for as long as
// the button stays down.
void DisplayPower::fadeOut(const std::string &text)
{
    // The hold's release is used up here, so only a release during the fade-out counts.
    helpReleased = false;
    helpAgain = {};
    for (int i = 1; i <= 100; ++i) {
        // Runs from about (3, 62, 42) at i = 1 to white at i = 100, so the text sinks into the
        // white background.
        setForeColours(fadeOutDisplay.at(i), fadeOutMagnifier.at(i));
        clearBoth();
        printBoth(text);
        step();
        if (againFlag(helpButton)) {
            // The loop's ++i resumes at step 2. The fade stays at its start while the mark is set,
            // and a release clears the mark so the fade goes on.
            i = 1;
            if (helpReleased) {
                helpAgain = {};
                helpReleased = false;
            }
        }
    }
}

void DisplayPower::step()
{
    host_.pause(stepMilliseconds);
    host_.yield();
}

void DisplayPower::clearBoth()
{
    display_.clear();
    magnifier_.clear();
}

void DisplayPower::printBoth(const std::string &text)
{
    display_.printLine(text);
    magnifier_.printLine(text);
}

void DisplayPower::setForeColours(Rgb display, Rgb magnifier)
{
    display_.setForeColor(display);
    magnifier_.setForeColor(magnifier);
}

bool &DisplayPower::againFlag(HelpButton button)
{
    // HelpButton values index helpAgain directly, which holds helpButtonCount entries.
    return helpAgain[static_cast<std::size_t>(button)];
}
