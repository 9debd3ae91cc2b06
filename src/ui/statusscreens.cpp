/*
 * Prints the instruction, paused and running screens as text lines on the main chart canvas and
 * the magnifier canvas. Magnifier text sizes are scaled by the zoom factor, which is read through
 * a reference at each call. Text printed on both canvases goes through both_, while the running
 * screen prints each canvas on its own so each can have its own indentation. The running screen
 * clears both canvases, hides the chart texts and legend, and may move the focus to the ticker
 * list. It then prints a line that depends on the data source kind, yields to the host, and
 * finally prints the prompt to choose a ticker.
 */
#include "ui/statusscreens.h"

#include "ui/chartoverlays.h"

#include "net/runhost.h"
#include "net/runloop.h"

namespace {

// Font sizes in points; the magnifier gets them multiplied by the zoom factor.
constexpr double normalPoints = 8;
constexpr double largePoints = 16;

std::string blanks(int count)
{
    return std::string(count, ' ');
}

// "analyzing interactions between" with the ticker count T as prices and volumes.
std::string interactionsLine(int indent, int tickerCount)
{
    // A count of 0 or more gets a leading blank: 12 becomes " 12", while -1 stays "-1". The same t
    // is used both after "between " and after "up to".
    const std::string t = (tickerCount >= 0 ? " " : "") + std::to_string(tickerCount);
    return blanks(indent) + "analyzing interactions between " + t + " prices and up to" + t + " volumes";
}

// The ticker prompt, indented by 32 blanks, is shown on both canvases.
const std::string chooseTicker = blanks(32) + "Choose a ticker from the menu to the right of this display.";

} // namespace

StatusScreens::StatusScreens(Canvas &main, Canvas &magnifier, const double &zoomFactor, ChartOverlays &overlays,
                             RunHost &host)
    : main_(main), magnifier_(magnifier), zoomFactor_(zoomFactor), both_(main, magnifier, zoomFactor),
      overlays_(overlays), host_(host)
{
}

void StatusScreens::showInstructions()
{
    // Clears and prints on the main canvas and the magnifier together.
    both_.clear();
    both_.printLine("");
    both_.setForeColor(palette::blue);
    both_.clear();
    overlays_.hideChartTexts();
    both_.printLine("");
    // The instructions are printed at the large size, and the size is set back to normal
    // afterwards.
    both_.setFontSize(largePoints);
    both_.printLine("   ");
    both_.printLine("");
    both_.printLine(blanks(22) + "Press the File: button at the top of the program,");
    both_.printLine(blanks(22) + "and move the mouse to choose an option.");
    both_.setFontSize(normalPoints);
}

void StatusScreens::showPaused()
{
    // The paused notice is printed on the main canvas only.
    main_.setForeColor(palette::blue);
    main_.setFontSize(largePoints);
    setMagnifierFontSize(largePoints);
    main_.printLine(blanks(66) + "(PAUSED)");
    main_.setFontSize(normalPoints);
}

void StatusScreens::showRunning(const RunLoop &loop)
{
    both_.clear();
    overlays_.hideChartTextsAndLegend();
    // While the speed button is held the focus is left where it is.
    if (!loop.state().speedHeld)
        host_.focusTickerList();
    const MarketDataStore &store = loop.store();
    printRunningOnMain(store.sourceKind, store.tickerCount);
    printRunningOnMagnifier(store.sourceKind, store.tickerCount);
}

void StatusScreens::printRunningOnMain(const std::string &sourceKind, int tickerCount)
{
    main_.setForeColor(palette::blue);
    main_.setFontSize(largePoints);
    main_.printLine("");
    main_.printLine(blanks(63) + "*  RUNNING  *");
    main_.setFontSize(normalPoints);
    main_.printLine("");
    // A "txt" source gets the interactions line; a "csv" source gets the column notice. Any other
    // kind gets neither.
    if (sourceKind == "txt")
        main_.printLine(interactionsLine(80, tickerCount));
    main_.printLine("");
    if (sourceKind == "csv") {
        main_.printLine(blanks(9) + "[important: During importation the ticker names were placed in a new column 2, "
                                    "and other columns moved to the right to make room. Examine the new column ");
        main_.printLine(blanks(30) + "positions in the loaded data, if they do not match the 4 numbers below then "
                                     "change the numbers and import again.]");
        main_.printLine("");
    }
    magnifier_.printLine("");
    main_.setFontSize(largePoints);
    // Lets the host handle pending events before the ticker prompt is printed.
    host_.yield();
    main_.printLine(chooseTicker);
    main_.setFontSize(normalPoints);
}

void StatusScreens::printRunningOnMagnifier(const std::string &sourceKind, int tickerCount)
{
    magnifier_.setForeColor(palette::blue);
    setMagnifierFontSize(largePoints);
    magnifier_.printLine("");
    magnifier_.printLine(blanks(55) + "*  RUNNING  *");
    setMagnifierFontSize(normalPoints);
    magnifier_.printLine("");
    // Indents are smaller here than on the main canvas, 70 blanks against 80.
    if (sourceKind == "txt")
        magnifier_.printLine(interactionsLine(70, tickerCount));
    if (sourceKind == "csv") {
        magnifier_.printLine(blanks(8) + "[important: During importation the ticker names are placed in a new column 2, "
                                         "and other columns moved to the right to make room. Examine the new column");
        magnifier_.printLine(blanks(25) + "positions in the loaded data; if they do not match the 4 numbers below then "
                                          "change the numbers and import again] ");
        magnifier_.printLine("");
    }
    magnifier_.printLine("");
    setMagnifierFontSize(largePoints);
    // The host runs its events here as well, before the magnifier's prompt.
    host_.yield();
    magnifier_.printLine(chooseTicker);
    setMagnifierFontSize(normalPoints);
}

void StatusScreens::setMagnifierFontSize(double points)
{
    // For example, 16 points at zoom 2 gives 32 points.
    magnifier_.setFontSize(points * zoomFactor_);
}
