/*
 * Tests how the main window's data side takes its quote source. It covers choosing a file in the
 * dialog, a cancelled dialog, reloading the file the box names, the reload entry's caption, the
 * marker that editing the ticker list raises, and reading column positions from their boxes. Each
 * test builds a DataSideFixture, sets store fields or box texts directly, and calls the data
 * source's browse or reload methods. It then checks the boxes, the store, and the messages and
 * dialog titles that the fixture records.
 */
#include "test_loadsupport.h"
#include "windowcontrols.h"

#include "ui/data/dataside.h"
#include "ui/data/downloaderwindow.h"
#include "ui/platform/colours.h"

#include "support/testregistry.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// Two days of the four tickers, one line each. The loads below expect four tickers, with the
// caption listing them as INTC, CSCO, AMD, QQQQ.
const QByteArray defaultGroupQuotes = "20080102,INTC,1,1,1,20,100\n20080102,CSCO,1,1,1,25,100\n"
                                      "20080102,AMD,1,1,1,8,100\n20080102,QQQQ,1,1,1,40,100\n"
                                      "20080103,INTC,1,1,1,21,100\n20080103,CSCO,1,1,1,24,100\n"
                                      "20080103,AMD,1,1,1,9,100\n20080103,QQQQ,1,1,1,41,100\n";

} // namespace

class TestDataSource : public QObject {
    Q_OBJECT

private slots:
    void chosenFileBecomesTheSource_data()
    {
        QTest::addColumn<QString>("folder"); // "data", "ORVENIX" (beside the data folder, in capitals) or "other"
        QTest::addColumn<QString>("name");
        // Whether the box and store keep just the file name instead of the full path.
        QTest::addColumn<bool>("bareName");
        QTest::newRow("data folder") << "data"
                                     << "Internet.txt" << true;
        QTest::newRow("a folder differing from the data folder in letter case") << "ORVENIX"
                                                                                << "Combined.txt" << false;
        QTest::newRow("other folder") << "other"
                                      << "quotes.txt" << false;
        QTest::newRow("other folder, a data-folder name") << "other"
                                                          << "Internet.txt" << false;
    }

    void chosenFileBecomesTheSource()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(bool, bareName);
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        const WindowControls c = fixture.controls();
        // The chosen file for the "other" rows, in the fixture's files folder.
        DataSideFixture::writeFile(fixture.files, name, defaultGroupQuotes);
        // Where letter case alone differs only the chosen file exists: the data folder's would not be found.
        DataSideFixture::writeFile(fixture.dataHome, (folder == "ORVENIX" ? "ORVENIX/" : "Orvenix/") + name,
                                   defaultGroupQuotes);
        const QString chosenFolder = folder == "other"  ? fixture.files.path()
                                     : folder == "data" ? QString::fromStdString(fixture.dataFolder())
                                                        : fixture.dataHome.filePath(folder);
        const std::string path = (chosenFolder + "/" + name).toStdString();
        fixture.choices.file = path;
        // Starting from a folder source shows that the choice switches the store to a quote file.
        mainWindow.store().sourceKind = SourceKind::csvFolder;
        fixture.openFileMenu();
        mainWindow.dataSide().dataSource().browseForFile();
        // Only the row whose file lies in the data folder itself keeps the bare name. A
        // data-folder name in another folder, or a folder differing only in letter case, keeps the
        // full path.
        const std::string expected = bareName ? name.toStdString() : path;
        QCOMPARE(c.quoteFileBox->text().toStdString(), expected);
        QCOMPARE(mainWindow.store().lastQuoteFile, expected);
        QCOMPARE(mainWindow.store().loadedFileName, expected);
        QCOMPARE(mainWindow.store().sourceKind, SourceKind::quoteFile);
        QCOMPARE(mainWindow.store().tickerCount, 4);
        // The load's closing of the downloader hands the captions back for the new source.
        QCOMPARE(c.reloadEntry->text().toStdString(),
                 " Load the tickers INTC, CSCO, AMD, QQQQ from the file " + expected);
        // The successful load hides the browse entry, which the cancelled dialog below leaves
        // shown after the same openFileMenu.
        QVERIFY(c.browseEntry->isHidden());
        QCOMPARE(fixture.messages.texts, std::vector<std::string>());
    }

    void fileDialogShowsTheColumnSettings()
    {
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        const WindowControls c = fixture.controls();
        // The padded " 2 " appears as tick:2 in the title, and the volume box as vol:0; date and
        // close are not set here.
        c.tickerPositionBox->setText(QStringLiteral(" 2 "));
        c.volumePositionBox->setText(QStringLiteral("0"));
        mainWindow.dataSide().dataSource().browseForFile();
        QCOMPARE(fixture.choices.titles,
                 std::vector<std::string>{
                     "Your column settings are   tick:2,   date:1 (optional),   close: 6,   vol:0 (optional)"});
        QCOMPARE(fixture.choices.filters, std::string("Text Files (*.txt);;Comma Separated Value Files (*.csv)"));
        // The dialog opens in the data folder.
        QCOMPARE(fixture.choices.startFolder, fixture.dataFolder());
    }

    void cancelledDialogChangesNothing()
    {
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        const WindowControls c = fixture.controls();
        mainWindow.store().sourceKind = SourceKind::csvFolder;
        // choices.file is left unset here, so the dialog yields no file and the box keeps this
        // text.
        c.quoteFileBox->setText(QStringLiteral("before.txt"));
        fixture.openFileMenu();
        mainWindow.dataSide().dataSource().browseForFile();
        QCOMPARE(c.quoteFileBox->text(), QStringLiteral("before.txt"));
        QCOMPARE(mainWindow.store().sourceKind, SourceKind::csvFolder);
        QVERIFY(!c.browseEntry->isHidden());
        QCOMPARE(fixture.messages.texts, std::vector<std::string>());
    }

    void reloadEntryLoadsTheFileOfTheBox()
    {
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        const WindowControls c = fixture.controls();
        const std::string path = fixture.useQuoteFile("typed.txt", defaultGroupQuotes, c.tickerGroupBox->text());
        // A key pressed in the box is enough for the store to take the box's text as its last
        // quote file.
        QTest::keyClick(c.quoteFileBox, Qt::Key_End);
        QCOMPARE(mainWindow.store().lastQuoteFile, path);
        fixture.openFileMenu();
        mainWindow.dataSide().dataSource().reloadQuotes();
        QCOMPARE(mainWindow.store().loadedFileName, path);
        QVERIFY(c.reloadEntry->isHidden());
        // The reload uses the box's file without opening any dialog, and hides its entry
        // afterwards.
        QVERIFY(fixture.choices.titles.empty());
    }

    // The reload entry names the file it would load: one typed into the box, and one chosen in
    // the dialog whose load failed, after a folder import.
    void reloadEntryNamesTheFileItLoads_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::newRow("typed") << true;
        QTest::newRow("chosen, its load failed") << false;
    }

    void reloadEntryNamesTheFileItLoads()
    {
        QFETCH(bool, typed);
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        const WindowControls c = fixture.controls();
        // A folder import is the starting source for both rows.
        mainWindow.store().sourceKind = SourceKind::csvFolder;
        mainWindow.store().csvFolder = fixture.files.path().toStdString();
        c.tickerGroupBox->setText(QStringLiteral("INTC"));
        const std::string path = fixture.files.filePath(QStringLiteral("quotes.txt")).toStdString();
        if (typed) {
            mainWindow.store().sourceKind = SourceKind::quoteFile;
            c.quoteFileBox->clear();
            QTest::keyClicks(c.quoteFileBox, QString::fromStdString(path));
        } else {
            // The file does not exist yet, so this load fails with one message, yet the reload
            // entry still names it.
            fixture.choices.file = path;
            mainWindow.dataSide().dataSource().browseForFile();
            QCOMPARE(fixture.messages.texts.size(), std::size_t(1));
        }
        QCOMPARE(c.reloadEntry->text().toStdString(), " Load the tickers INTC from the file " + path);
        // Written only now, so the reload that follows finds the file.
        DataSideFixture::writeFile(fixture.files, "quotes.txt", "20080102,INTC,1,1,1,20,100\n");
        mainWindow.dataSide().dataSource().reloadQuotes();
        QCOMPARE(mainWindow.store().loadedFileName, path);
    }

    void typingInTheTickerListShowsTheReloadMarker()
    {
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        const WindowControls c = fixture.controls();
        // Setting the text in code renews the reload caption but leaves the hint as it was; only
        // typing, below, raises the marker.
        c.tickerGroupBox->setText(QStringLiteral("IBM"));
        QCOMPARE(c.reloadEntry->text(), QStringLiteral(" Load the tickers IBM from the file sp500hst.txt"));
        QCOMPARE(c.tickerGroupHint->text(), QStringLiteral("         (edit this list)"));
        // Hidden here so the check after typing shows that editing brings the heading back.
        c.tickerGroupHeading->hide();
        QTest::keyClicks(c.tickerGroupBox, QStringLiteral(",X"));
        // Typing copies the list into the downloader window's ticker box.
        QCOMPARE(mainWindow.dataSide().downloader().window().controls().tickerListBox->text(), QStringLiteral("IBM,X"));
        QCOMPARE(c.reloadEntry->text(), QStringLiteral(" Load the tickers IBM,X from the file sp500hst.txt"));
        QVERIFY(!c.tickerGroupHeading->isHidden());
        QCOMPARE(c.tickerGroupHint->text(), QStringLiteral("  (Reload from File: menu)"));
        // The hint's red background is the marker.
        QCOMPARE(colours::backColor(c.tickerGroupHint), (Rgb{255, 0, 0}));
    }

    // Keys released in the list that leave its text as it was (Tab's release lands in the box
    // its press moved the focus to) raise no marker and copy nothing; a key that edits does both.
    void onlyKeysThatEditTheListShowTheReloadMarker_data()
    {
        QTest::addColumn<int>("start"); // -1: the focusable control before the list, 1: after it, 0: the list
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text"); // the list's text afterwards
        const QString list = QStringLiteral("IBM, MSFT");
        // These rows start on a neighbouring control, and Tab or Shift+Tab moves the focus into
        // the list without editing it.
        QTest::newRow("Tab into the list") << -1 << int(Qt::Key_Tab) << int(Qt::NoModifier) << list;
        QTest::newRow("Shift+Tab into the list") << 1 << int(Qt::Key_Tab) << int(Qt::ShiftModifier) << list;
        QTest::newRow("left arrow") << 0 << int(Qt::Key_Left) << int(Qt::NoModifier) << list;
        QTest::newRow("right arrow at the end") << 0 << int(Qt::Key_Right) << int(Qt::NoModifier) << list;
        QTest::newRow("Home") << 0 << int(Qt::Key_Home) << int(Qt::NoModifier) << list;
        QTest::newRow("Shift+End") << 0 << int(Qt::Key_End) << int(Qt::ShiftModifier) << list;
        QTest::newRow("Shift") << 0 << int(Qt::Key_Shift) << int(Qt::NoModifier) << list;
        QTest::newRow("Control") << 0 << int(Qt::Key_Control) << int(Qt::NoModifier) << list;
        QTest::newRow("Delete at the end") << 0 << int(Qt::Key_Delete) << int(Qt::NoModifier) << list;
        // Key_X without Shift types a lowercase x at the end of the list.
        QTest::newRow("a letter") << 0 << int(Qt::Key_X) << int(Qt::NoModifier) << list + "x";
        // Backspace at the end removes the final T.
        QTest::newRow("Backspace") << 0 << int(Qt::Key_Backspace) << int(Qt::NoModifier) << list.chopped(1);
    }

    void onlyKeysThatEditTheListShowTheReloadMarker()
    {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        const WindowControls c = fixture.controls();
        c.tickerGroupBox->setText(QStringLiteral("IBM, MSFT"));
        QLineEdit *downloaderBox = mainWindow.dataSide().downloader().window().controls().tickerListBox;
        // Given its own text so that any copy from the list shows up.
        downloaderBox->setText(QStringLiteral("downloader's own"));
        // The window must be shown and active for the key to reach the focused control and move
        // focus on Tab.
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
        QWidget *first = c.tickerGroupBox;
        // For start -1 or 1, this walks the focus chain backward or forward, skipping the list
        // itself and any control that takes no Tab focus or is hidden or disabled. For 0 the loop
        // never runs, so the focus stays on the list.
        while (start != 0 && (first == c.tickerGroupBox || !(first->focusPolicy() & Qt::TabFocus) ||
                              !first->isVisible() || !first->isEnabled()))
            first = start < 0 ? first->previousInFocusChain() : first->nextInFocusChain();
        first->setFocus();
        QCOMPARE(QApplication::focusWidget(), first);
        // The key goes to the window rather than to one widget, so Tab is handled as focus
        // movement.
        QTest::keyClick(mainWindow.windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Every row ends with the list focused: Tab rows move there and the others never leave it.
        QCOMPARE(QApplication::focusWidget(), c.tickerGroupBox);
        QCOMPARE(c.tickerGroupBox->text(), text);
        // Only keys that changed the text count as edits, and only edits raise the marker and copy
        // the list.
        const bool edited = text != QStringLiteral("IBM, MSFT");
        QCOMPARE(c.tickerGroupHint->text(),
                 edited ? QStringLiteral("  (Reload from File: menu)") : QStringLiteral("         (edit this list)"));
        QCOMPARE(colours::backColor(c.tickerGroupHint) == (Rgb{255, 0, 0}), edited);
        QCOMPARE(downloaderBox->text(), edited ? text : QStringLiteral("downloader's own"));
    }

    void positionBoxesSetThePositions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("position");
        QTest::newRow("number") << "3" << 3.0;
        // Leading spaces are skipped and the number ends at the first letter, giving 12.
        QTest::newRow("leading number") << " 12ab" << 12.0;
        QTest::newRow("fraction") << "2.5" << 2.5;
        // Text that does not start with a number gives 0.
        QTest::newRow("no number") << "x7" << 0.0;
    }

    void positionBoxesSetThePositions()
    {
        QFETCH(QString, text);
        QFETCH(double, position);
        DataSideFixture fixture;
        const WindowControls c = fixture.controls();
        const MarketDataStore &store = fixture.mainWindow().store();
        // The same text goes into all four boxes, and each box sets its own store field.
        for (QLineEdit *box : {c.tickerPositionBox, c.datePositionBox, c.closePositionBox, c.volumePositionBox})
            box->setText(text);
        QCOMPARE(store.tickPos, position);
        QCOMPARE(store.datePos, position);
        QCOMPARE(store.closePos, position);
        QCOMPARE(store.volPos, position);
    }
};

ORVENIX_TEST(TestDataSource)
#include "test_datasource.moc"
