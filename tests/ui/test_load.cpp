/*
 * Drives the quote loader of a started main window through DataSideFixture. Each test writes a
 * quote file with quoteLines, names it and its tickers in the window's boxes, and calls
 * loadQuotes. It then checks the recorded messages, the MarketDataStore, the ticker list, the
 * status box, the lamps and the File: menu. The cases are a missing file, tickers with fewer
 * values or none, data over capacity, a load asked for while one is running, and the viewer's text
 * box.
 */
#include "test_loadsupport.h"
#include "windowcontrols.h"

#include "ui/data/dataside.h"
#include "ui/data/loadeddataviewer.h"
#include "ui/platform/colours.h"
#include "ui/widgets/shapewidget.h"

#include "support/testregistry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// Builds count CRLF-ended lines, one per day from firstDay, each with a date of 20080100 plus the
// day, the ticker, three fields of 1, then 20 plus the day and 1000 times the day. For example,
// quoteLines("AMD", 2, 2) gives dates 20080102 and 20080103 with 22 and 23.
QByteArray quoteLines(const char *ticker, int count, int firstDay = 1)
{
    QByteArray lines;
    for (int day = firstDay; day < firstDay + count; ++day)
        lines += QByteArray::number(20080100 + day) + ",\t" + ticker + ",\t1,\t1,\t1,\t" +
                 QByteArray::number(20 + day) + ",\t" + QByteArray::number(1000 * day) + "\r\n";
    return lines;
}

QStringList itemsOf(const QComboBox *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

// True only when all five entries that openFileMenu shows are hidden again.
bool fileMenuHidden(const WindowControls &c)
{
    return c.browseEntry->isHidden() && c.viewDataEntry->isHidden() && c.reloadEntry->isHidden() &&
           c.internetEntry->isHidden() && c.importFolderEntry->isHidden();
}

// INTC over three days, AMD over the last two and no CSCO, loaded from the open File: menu; the
// file's path.
std::string loadWithMissingValues(DataSideFixture &fixture)
{
    // INTC covers days 1 to 3 and AMD only days 2 and 3, so AMD lacks one value, and CSCO, asked
    // for in the group, has no lines at all.
    const std::string path = fixture.useQuoteFile("quotes.txt", quoteLines("INTC", 3) + quoteLines("AMD", 2, 2),
                                                  "INTC, AMD, CSCO");
    fixture.openFileMenu();
    fixture.mainWindow().dataSide().loader().loadQuotes();
    return path;
}

} // namespace

class TestLoad : public QObject {
    Q_OBJECT

private slots:
    void missingFileFailsWithItsMessage()
    {
        DataSideFixture fixture;
        const WindowControls c = fixture.controls();
        const std::string path = fixture.files.filePath(QStringLiteral("nosuch.txt")).toStdString();
        c.quoteFileBox->setText(QString::fromStdString(path));
        fixture.openFileMenu();
        fixture.mainWindow().dataSide().loader().loadQuotes();
        // The path in the message is the one typed in quoteFileBox, quoted as given.
        QCOMPARE(fixture.messages.texts,
                 std::vector<std::string>{"You have asked to open the file " + path +
                                          "\nThis was not found in the location you chose. You may browse to a "
                                          "data file,\nor else to a folder of .csv files named after various "
                                          "tickers\nor simply select 'Load Tickers from the Internet' "});
        QCOMPARE(c.statusBox->text(), QString());
        QCOMPARE(fixture.mainWindow().store().loadState, LoadState::done);
        QCOMPARE(fixture.mainWindow().store().tickerCount, 0);
        QVERIFY(fixture.mainWindow().store().loadedFileName.empty());
        // openFileMenu showed the entries above, and the failure does not hide them.
        QVERIFY2(!c.browseEntry->isHidden(), "a failed load leaves the File: menu open");
        // Day 0 shows that no run was started.
        QCOMPARE(fixture.mainWindow().runLoop().state().currentDay, 0);
    }

    void tickersWithFewerValuesAreReportedInListOrder()
    {
        DataSideFixture fixture;
        const std::string path = loadWithMissingValues(fixture);
        // AMD's message comes first and CSCO's second, matching their order in "INTC, AMD, CSCO",
        // and INTC, complete, gets none.
        QCOMPARE(fixture.messages.texts,
                 (std::vector<std::string>{
                     "1 values of  AMD were missing from the file " + path +
                         "\nWe have not kept track of which values are missing.\n\nValues are moved forward to "
                         "fill gaps, we are appending\naverage values to the beginning.",
                     "CSCO was not included in the file " + path +
                         ".\nResults otherwise will be correct.\nTo view the data obtained from the file choose "
                         "'View Loaded Data' from the File: menu.\n According to the current settings the ticker "
                         "name should be in column number 2."}));
    }

    void loadedDataReplacesTheStore()
    {
        DataSideFixture fixture;
        const std::string path = loadWithMissingValues(fixture);
        const MarketDataStore &store = fixture.mainWindow().store();
        // All three listed tickers count, CSCO included, and the three dates 20080101 to 20080103
        // give three days.
        QCOMPARE(store.tickerCount, 3);
        QCOMPARE(store.dayCount, 3);
        QCOMPARE(store.loadedFileName, path);
        QCOMPARE(store.loadState, LoadState::done);
    }

    void tickerListAndLastDateShowTheLoad()
    {
        DataSideFixture fixture;
        loadWithMissingValues(fixture);
        const WindowControls c = fixture.controls();
        QCOMPARE(itemsOf(c.tickerChooser), (QStringList{"INTC", "AMD", "CSCO"}));
        // After the load the chooser's text reads "TK" rather than the first ticker.
        QCOMPARE(c.tickerChooser->currentText(), QStringLiteral("TK"));
        // 20080103 is the latest date in the file, INTC's third day.
        QCOMPARE(c.loadedUntilBox->text(), QStringLiteral("  Loaded until date 20080103"));
    }

    // The list holds the loaded names only: a name typed and entered is not added.
    void tickerChooserTakesNoTypedName()
    {
        DataSideFixture fixture;
        loadWithMissingValues(fixture);
        QComboBox *chooser = fixture.controls().tickerChooser;
        chooser->lineEdit()->clear();
        QTest::keyClicks(chooser, QStringLiteral("XYZ"));
        QTest::keyClick(chooser, Qt::Key_Return);
        QCOMPARE(itemsOf(chooser), (QStringList{"INTC", "AMD", "CSCO"}));
    }

    // A load that finds nothing empties the list and shows "TK" before it says so.
    void listIsEmptiedBeforeTheNoValueMessage()
    {
        DataSideFixture fixture;
        loadWithMissingValues(fixture);
        const QComboBox *chooser = fixture.controls().tickerChooser;
        QStringList shownWithMessage;
        fixture.messages.texts.clear();
        // whileShown runs while a message is on screen, so this records the list's count and text
        // as the user would see them then.
        fixture.messages.whileShown = [&] {
            shownWithMessage << QString::number(chooser->count()) + " " + chooser->currentText();
        };
        // The file holds only IBM while the group asks for INTC, so no requested ticker has any
        // value.
        fixture.useQuoteFile("none.txt", quoteLines("IBM", 2), "INTC");
        fixture.mainWindow().dataSide().loader().loadQuotes();
        QCOMPARE(fixture.messages.texts.size(), std::size_t(1));
        QCOMPARE(shownWithMessage, QStringList{"0 TK"});
    }

    // " done" in green, both lamps orange, the File: menu closed and the run started at day 1.
    void loadEndsDoneAndStartsTheRun()
    {
        DataSideFixture fixture;
        loadWithMissingValues(fixture);
        const WindowControls c = fixture.controls();
        QCOMPARE(c.statusBox->text(), QStringLiteral(" done"));
        QCOMPARE(colours::foreColor(c.statusBox), (Rgb{0, 128, 0}));
        QCOMPARE(c.matchLamp->fillColor(), (Rgb{255, 80, 0}));
        QCOMPARE(c.sensitivityLamp->fillColor(), (Rgb{255, 80, 0}));
        QVERIFY(fileMenuHidden(c));
        QCOMPARE(fixture.mainWindow().runLoop().state().currentDay, 1);
    }

    // The load is refused at its start, so it shows no message, and the first one ends as usual.
    void loadAskedForDuringALoadDoesNotLoad()
    {
        // INTC over days 1 to 5 and AMD over days 2 to 5 make one missing-value message, the only
        // message expected here.
        DataSideFixture fixture;
        const WindowControls c = fixture.controls();
        fixture.useQuoteFile("quotes.txt", quoteLines("INTC", 5) + quoteLines("AMD", 4, 2), "INTC, AMD");
        QString statusAfterSecondRequest;
        LoadState loadStateAfterSecondRequest = LoadState::done;
        // The timer fires only when events are processed; the checks below show that happens while
        // the first load is still running, so this request meets LoadState::loading and returns
        // without loading.
        QTimer::singleShot(0, [&] {
            fixture.mainWindow().dataSide().loader().loadQuotes();
            statusAfterSecondRequest = c.statusBox->text();
            loadStateAfterSecondRequest = fixture.mainWindow().store().loadState;
        });
        fixture.mainWindow().dataSide().loader().loadQuotes();
        // The status text is printed if the check fails.
        QVERIFY2(statusAfterSecondRequest.startsWith(QStringLiteral("loading")), qPrintable(statusAfterSecondRequest));
        QCOMPARE(loadStateAfterSecondRequest, LoadState::loading);
        QCOMPARE(fixture.messages.texts.size(), std::size_t(1));
        // Two tickers show the first load alone filled the store.
        QCOMPARE(fixture.mainWindow().store().tickerCount, 2);
        QCOMPARE(c.statusBox->text(), QStringLiteral(" done"));
    }

    void overCapacityTickerFailsTheLoadAfterItsMessage()
    {
        DataSideFixture fixture;
        const WindowControls c = fixture.controls();
        // 2001 days of INTC is one value over the 2 thousand limit the message names.
        fixture.useQuoteFile("quotes.txt", quoteLines("INTC", 2001), "INTC");
        fixture.mainWindow().dataSide().loader().loadQuotes();
        QCOMPARE(fixture.messages.texts,
                 std::vector<std::string>{"Error: More than 2 thousand values of INTC were loaded. This is the limit "
                                          "of the data capacity of this version.\nPlease restart the program and use "
                                          "it with data sets having fewer points."});
        // The failed load leaves an empty store and a blank status, yet loadState returns to done.
        QCOMPARE(fixture.mainWindow().store().tickerCount, 0);
        QCOMPARE(c.statusBox->text(), QString());
        QCOMPARE(fixture.mainWindow().store().loadState, LoadState::done);
    }

    // The viewer's box is emptied by a load that finds its file, and kept by one that does not.
    void viewerTextBoxIsEmptiedWhenTheFileIsFound()
    {
        DataSideFixture fixture;
        const WindowControls c = fixture.controls();
        // The page box of the loaded-data viewer's window, filled here so a load that empties it
        // can be seen.
        QPlainTextEdit *viewerText = fixture.mainWindow().dataSide().viewer().window().controls().pageBox;
        viewerText->setPlainText(QStringLiteral("earlier page"));
        c.quoteFileBox->setText(fixture.files.filePath(QStringLiteral("nosuch.txt")));
        fixture.mainWindow().dataSide().loader().loadQuotes();
        QCOMPARE(viewerText->toPlainText(), QStringLiteral("earlier page"));
        // Keeps the tickers already in tickerGroupBox so only the file changes between the two
        // loads.
        fixture.useQuoteFile("other.txt", quoteLines("IBM", 2), c.tickerGroupBox->text());
        fixture.mainWindow().dataSide().loader().loadQuotes();
        QCOMPARE(viewerText->toPlainText(), QString());
        // One message for the missing file and one from the second load's tickers.
        QCOMPARE(fixture.messages.texts.size(), std::size_t(2));
        QCOMPARE(c.statusBox->text(), QStringLiteral(" done"));
    }
};

ORVENIX_TEST(TestLoad)
#include "test_load.moc"
