/*
 * Prints the screens shown when no chart is drawn, on the main canvas and on the magnifier, whose
 * font sizes are the main ones times the zoom factor. showInstructions writes through both_, built
 * from the two canvases and the zoom factor, and showPaused adds one line to the main canvas.
 * showRunning clears, hides the chart texts and legend and moves the focus unless speed is held.
 * It then has printRunning print the running head and the choose-ticker line on main and then on
 * the magnifier, each canvas with its own RunningTexts.
 */
#include "display/statusscreens.h"

#include "display/charttexts.h"

#include "core/numberformat.h"

#include "net/runhost.h"
#include "net/runloop.h"

namespace {

// Point sizes before zoom: with a zoom factor of 2 the magnifier prints at 16 and 32 points.
constexpr double normalPoints = 8;
constexpr double largePoints = 16;

std::string blanks(int count)
{
    return std::string(count, ' ');
}

// "analyzing interactions between" with the ticker count T as prices and volumes.
std::string interactionsLine(int indent, int tickerCount)
{
    const std::string t = numberWithSignBlank(tickerCount);
    return blanks(indent) + "analyzing interactions between " + t + " prices and up to" + t + " volumes";
}

const std::string chooseTicker = blanks(32) + "Choose a ticker from the menu to the right of this display.";

// The running screen's texts of one canvas: the magnifier's larger letters take fewer blanks
// and its folder-import note is worded a little differently.
struct RunningTexts {
    int runningIndent;
    int interactionsIndent;
    std::string importNote;
    std::string importAdvice;
    bool blankBeforeImportNote; // else after it
    double zoom;
};

void printRunningHead(Canvas &canvas, const RunningTexts &texts, SourceKind sourceKind, int tickerCount)
{
    canvas.setForeColor(palette::blue);
    canvas.setFontSize(largePoints * texts.zoom);
    canvas.printLine("");
    canvas.printLine(blanks(texts.runningIndent) + "*  RUNNING  *");
    canvas.setFontSize(normalPoints * texts.zoom);
    canvas.printLine("");
    // Source kinds other than a quote file or a CSV folder get neither the interactions line nor
    // the import note.
    if (sourceKind == SourceKind::quoteFile)
        canvas.printLine(interactionsLine(texts.interactionsIndent, tickerCount));
    // Both layouts print one extra blank line. The main canvas puts it before the import note and
    // the magnifier after it, so with a quote file both screens end alike, while with a CSV folder
    // the blank lines fall in a different order.
    if (texts.blankBeforeImportNote)
        canvas.printLine("");
    if (sourceKind == SourceKind::csvFolder) {
        canvas.printLine(texts.importNote);
        canvas.printLine(texts.importAdvice);
        canvas.printLine("");
    }
    if (!texts.blankBeforeImportNote)
        canvas.printLine("");
}

} // namespace

// zoomFactor is held by reference, so each screen printed later uses the zoom as it then stands;
// the canvases, texts and host must outlive this object.
StatusScreens::StatusScreens(Canvas &main, Canvas &magnifier, const double &zoomFactor, ChartTexts &texts,
                             RunHost &host)
    : main_(main), magnifier_(magnifier), zoomFactor_(zoomFactor), both_(main, magnifier, zoomFactor), texts_(texts),
      host_(host)
{
}

void StatusScreens::showInstructions()
{
    both_.clear();
    both_.printLine("");
    both_.setForeColor(palette::blue);
    both_.clear();
    texts_.hideChartTexts();
    both_.printLine("");
    both_.setFontSize(largePoints);
    both_.printLine("   ");
    both_.printLine("");
    both_.printLine(blanks(22) + "Press the File: button at the top of the program,");
    both_.printLine(blanks(22) + "and move the mouse to choose an option.");
    both_.setFontSize(normalPoints);
}

void StatusScreens::showPaused()
{
    main_.setForeColor(palette::blue);
    main_.setFontSize(largePoints);
    magnifier_.setFontSize(largePoints * zoomFactor_);
    main_.printLine(blanks(66) + "(PAUSED)");
    main_.setFontSize(normalPoints);
}

void StatusScreens::showRunning(const RunLoop &loop)
{
    both_.clear();
    texts_.hideChartTextsAndLegend();
    if (!loop.state().speedHeld)
        host_.focusTickerList();
    printRunning(loop.store().sourceKind, loop.store().tickerCount);
}

// The big line waits for the events pending since the screen began.
void StatusScreens::printChooseTicker(Canvas &canvas, double zoom)
{
    canvas.setFontSize(largePoints * zoom);
    host_.yield();
    canvas.printLine(chooseTicker);
    canvas.setFontSize(normalPoints * zoom);
}

void StatusScreens::printRunning(SourceKind sourceKind, int tickerCount)
{
    const RunningTexts mainTexts{
        63,
        80,
        blanks(9) + "[important: During importation the ticker names were placed in a new column 2, and other "
                    "columns moved to the right to make room. Examine the new column ",
        blanks(30) + "positions in the loaded data, if they do not match the 4 numbers below then change the "
                     "numbers and import again.]",
        true,
        1};
    const RunningTexts magnifierTexts{
        55,
        70,
        blanks(8) + "[important: During importation the ticker names are placed in a new column 2, and other "
                    "columns moved to the right to make room. Examine the new column",
        blanks(25) + "positions in the loaded data; if they do not match the 4 numbers below then change the "
                     "numbers and import again] ",
        false,
        zoomFactor_};
    // Order: the main head, one blank line on the magnifier, the main choose-ticker line, then the
    // magnifier's head and its line; host_ yields once for each canvas, just before its big line.
    printRunningHead(main_, mainTexts, sourceKind, tickerCount);
    magnifier_.printLine("");
    printChooseTicker(main_, 1);
    printRunningHead(magnifier_, magnifierTexts, sourceKind, tickerCount);
    printChooseTicker(magnifier_, zoomFactor_);
}
