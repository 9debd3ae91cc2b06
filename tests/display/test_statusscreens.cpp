/*
 * Checks, call by call, what StatusScreens draws on the instructions, paused and running screens.
 * Each row runs one screen against a RecordingCanvas for the main display, a second one for the
 * magnifier and a RecordingChartTexts. It then compares the recorded call strings with the
 * expected lists in full. The running screens also need a RunLoop built over a MarketDataStore
 * whose ticker count and source kind the test sets. The printed text depends on those two values.
 * The magnifier is given zoom 2, so its expected font sizes are twice the main ones.
 */
#include "recordingcharttexts.h"

#include "display/statusscreens.h"
#include "net/headlesshost.h"
#include "net/runloop.h"

#include "support/recordingcanvas.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

using Calls = std::vector<std::string>;

// Expected lines state their leading spaces as a count, for example blanks(22) for the 22 spaces
// before the File: instructions. The counts can then be compared with the screens' centring
// without spelling out the spaces.
std::string blanks(int count)
{
    return std::string(count, ' ');
}

// Both running rows end with this line on both canvases. Unlike the other centred lines, it keeps
// the same 32 blanks on the magnifier as on the main display.
const std::string chooseTicker = "print " + blanks(32) + "Choose a ticker from the menu to the right of this display.";

} // namespace

class TestStatusScreens : public QObject {
    Q_OBJECT

private slots:
    void screensLetterForLetter_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<Calls>("main");
        QTest::addColumn<Calls>("magnifier");
        QTest::addColumn<Calls>("texts");
        // On the main display the instructions screen clears twice, prints in the dark blue colour
        // at size 16 and ends by setting the font back to size 8.
        const Calls instructions{"clear",
                                 "print ",
                                 "foreColor 0,0,128",
                                 "clear",
                                 "print ",
                                 "fontSize 16",
                                 "print    ",
                                 "print ",
                                 "print " + blanks(22) + "Press the File: button at the top of the program,",
                                 "print " + blanks(22) + "and move the mouse to choose an option.",
                                 "fontSize 8"};
        // The magnifier gets the same calls, text and blanks as the main display, and only the two
        // font sizes differ.
        Calls magnifiedInstructions = instructions;
        // Index 5 is the first fontSize call: 16 on the main display, doubled by zoom 2 to 32.
        magnifiedInstructions[5] = "fontSize 32";
        // Index 10 is the closing fontSize call: 8 on the main display, doubled to 16.
        magnifiedInstructions[10] = "fontSize 16";
        QTest::newRow("instructions") << QStringLiteral("instructions") << instructions << magnifiedInstructions
                                      << Calls{"hideChartTexts"};
        // The paused screen prints its banner without clearing the main display, and the magnifier
        // only receives the font size. The chart texts get no call at all.
        QTest::newRow("paused") << QStringLiteral("paused")
                                << Calls{"foreColor 0,0,128", "fontSize 16", "print " + blanks(66) + "(PAUSED)",
                                         "fontSize 8"}
                                << Calls{"fontSize 32"} << Calls{};
        // Two things separate the magnifier's running screen from the main one: an extra empty
        // print after its clear, and fewer centring blanks (55 against 63, 70 against 80). Both
        // canvases hide the chart texts together with their legend.
        QTest::newRow("running, quote file")
            << QStringLiteral("txt")
            << Calls{"clear",
                     "foreColor 0,0,128",
                     "fontSize 16",
                     "print ",
                     "print " + blanks(63) + "*  RUNNING  *",
                     "fontSize 8",
                     "print ",
                     "print " + blanks(80) + "analyzing interactions between  4 prices and up to 4 volumes",
                     "print ",
                     "fontSize 16",
                     chooseTicker,
                     "fontSize 8"}
            << Calls{"clear",
                     "print ",
                     "foreColor 0,0,128",
                     "fontSize 32",
                     "print ",
                     "print " + blanks(55) + "*  RUNNING  *",
                     "fontSize 16",
                     "print ",
                     "print " + blanks(70) + "analyzing interactions between  4 prices and up to 4 volumes",
                     "print ",
                     "fontSize 32",
                     chooseTicker,
                     "fontSize 16"}
            << Calls{"hideChartTextsAndLegend"};
        // With a csv folder source, the column notice is added between the header and the ticker
        // prompt. The magnifier's wording and blank counts differ from the main display's, so each
        // row pins its own text exactly.
        QTest::newRow("running, folder import")
            << QStringLiteral("csv")
            << Calls{"clear",
                     "foreColor 0,0,128",
                     "fontSize 16",
                     "print ",
                     "print " + blanks(63) + "*  RUNNING  *",
                     "fontSize 8",
                     "print ",
                     "print ",
                     "print " + blanks(9) +
                         "[important: During importation the ticker names were placed in a new "
                         "column 2, and other columns moved to the right to make room. Examine the "
                         "new column ",
                     "print " + blanks(30) +
                         "positions in the loaded data, if they do not match the 4 numbers below "
                         "then change the numbers and import again.]",
                     "print ",
                     "fontSize 16",
                     chooseTicker,
                     "fontSize 8"}
            << Calls{"clear",
                     "print ",
                     "foreColor 0,0,128",
                     "fontSize 32",
                     "print ",
                     "print " + blanks(55) + "*  RUNNING  *",
                     "fontSize 16",
                     "print ",
                     "print " + blanks(8) +
                         "[important: During importation the ticker names are placed in a new "
                         "column 2, and other columns moved to the right to make room. Examine the "
                         "new column",
                     "print " + blanks(25) +
                         "positions in the loaded data; if they do not match the 4 numbers below "
                         "then change the numbers and import again] ",
                     "print ",
                     "print ",
                     "fontSize 32",
                     chooseTicker,
                     "fontSize 16"}
            << Calls{"hideChartTextsAndLegend"};
    }

    void screensLetterForLetter()
    {
        QFETCH(QString, screen);
        QFETCH(Calls, main);
        QFETCH(Calls, magnifier);
        QFETCH(Calls, texts);
        RecordingCanvas mainCanvas, magnifierCanvas;
        const double zoom = 2;
        RecordingChartTexts chartTexts;
        HeadlessHost host;
        // Each row builds fresh canvases, screens and loop, so no recorded calls carry over from
        // one row to the next.
        StatusScreens screens(mainCanvas, magnifierCanvas, zoom, chartTexts, host);
        MarketDataStore store;
        // The 4 appears in the running line as "4 prices and up to 4 volumes".
        store.tickerCount = 4;
        // Only the "csv" row selects csvFolder, which is what adds the importation notice. Every
        // other row uses quoteFile.
        store.sourceKind = screen == QLatin1String("csv") ? SourceKind::csvFolder : SourceKind::quoteFile;
        NeuralNet net;
        RunLoop loop(store, net, host);
        // The "txt" and "csv" rows both fall through to showRunning, which reads the loop built
        // over the store above.
        if (screen == QLatin1String("instructions"))
            screens.showInstructions();
        else if (screen == QLatin1String("paused"))
            screens.showPaused();
        else
            screens.showRunning(loop);
        // Whole vectors are compared, so an extra, missing or reordered call fails the row.
        QCOMPARE(mainCanvas.calls, main);
        QCOMPARE(magnifierCanvas.calls, magnifier);
        QCOMPARE(chartTexts.calls, texts);
    }
};

ORVENIX_TEST(TestStatusScreens)
#include "test_statusscreens.moc"
