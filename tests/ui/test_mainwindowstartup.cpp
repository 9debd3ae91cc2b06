/*
 * Builds a fresh main window through MainWindowFixture for each test, calls startUp, and checks
 * the state it leaves: control texts, the title and size, colours, hidden menu entries and
 * overlays, slider and timer settings, the empty store, the hidden magnifier and downloader
 * windows, the file-menu caption and what closing does. Each data-driven check pairs a _data slot
 * that adds rows with a test slot that fetches one row per run, so every row gets its own window
 * and a failure names its row. Colour rows carry ColourOf callables, which is why ColourOf and Rgb
 * are declared as metatypes below.
 */
#include "mainwindowfixture.h"
#include "windowcontrols.h"

#include "ui/data/dataside.h"
#include "ui/data/downloaderwindow.h"
#include "ui/display/magnifierwindow.h"
#include "ui/platform/colours.h"
#include "ui/run/daysslider.h"
#include "ui/widgets/qtcanvas.h"
#include "ui/widgets/shapewidget.h"

#include "support/testregistry.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

#include <functional>

namespace {

// Reads the shown text of the named child in whichever way that control shows it: a line edit's
// text, a combo box's current text, or else its "text" property, which labels and buttons carry. A
// name with no child yields "<missing>", so the comparison fails showing that marker instead of
// dereferencing a null pointer.
QString textOf(QWidget &window, const QString &name)
{
    QWidget *control = window.findChild<QWidget *>(name);
    if (auto *box = qobject_cast<QLineEdit *>(control))
        return box->text();
    if (auto *list = qobject_cast<QComboBox *>(control))
        return list->currentText();
    return control != nullptr ? control->property("text").toString() : QStringLiteral("<missing>");
}

using ColourOf = std::function<Rgb(MainWindow &)>;

} // namespace

// QTest columns must hold registered metatypes; without these two declarations addColumn<ColourOf>
// and addColumn<Rgb> would not compile.
Q_DECLARE_METATYPE(ColourOf)
Q_DECLARE_METATYPE(Rgb)

class TestMainWindowStartup : public QObject {
    Q_OBJECT

private slots:
    // Each row names a child by objectName and the exact text it must show after startUp; leading
    // and inner spaces are part of the expected text, and Text3 is expected to be empty.
    void controlsShowTheirInitialTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        const std::pair<const char *, const char *> rows[] = {
            {"Command6", "File:"},
            {"Command1", "Run/Pause"},
            {"Command2", "speed"},
            {"Command3", "Reset"},
            {"Command4", "help"},
            {"Label13", " View loaded data"},
            {"Label12", " Browse for new file"},
            {"Label7", " Number of levels"},
            {"Label8", " neurons in level 4"},
            {"Label9", "  sensitivity"},
            {"Label32", " 0 -"},
            {"Label11", "   Position in line of ascii text:"},
            {"Label10", "  tick"},
            {"Label14", "  Related Group of Tickers"},
            {"Label15", "         (edit this list)"},
            {"Label30", "  Prediction is not meaningful unless both indicators remain green"},
            {"Label33", "+"},
            {"Label34", "  magnifier"},
            {"Label23", "42"},
            {"Label3", "DAYS"},
            {"Text7", "3"},
            {"Text8", "128"},
            {"Text6", "128"},
            {"Text10", "2"},
            {"Text11", "1"},
            {"Text12", "6"},
            {"Text13", "7"},
            {"Text2", "sp500hst.txt"},
            {"Text9", "INTC, CSCO, AMD, QQQQ"},
            {"Combo2", "TK"},
            {"Text1", " status: OK"},
            {"Text3", ""},
            {"Label27", " Load the tickers INTC, CSCO, AMD, QQQQ from the file sp500hst.txt"}};
        // The control's name doubles as the row tag, so a failing row reports which control
        // differs.
        for (const auto &[name, text] : rows)
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(text);
    }

    void controlsShowTheirInitialTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        // A new fixture for every row keeps one row's window from carrying state into the next.
        MainWindowFixture fixture;
        fixture.mainWindow().startUp();
        QCOMPARE(textOf(fixture.mainWindow(), name), text);
    }

    void startUpShowsTheWindowLoaded()
    {
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.startUp();
        // The leading spaces and the registered-mark character are part of the expected title.
        QCOMPARE(mainWindow.windowTitle(), QString::fromUtf8("   Orvenix\u00ae"));
        // 1062 x 719 pixels, the frame allowance of 8 x 34 included.
        QCOMPARE(mainWindow.size(), QSize(1054, 685));
        // formLoaded is true once startUp returns; closingEndsTheProgram checks that closing turns
        // it false again.
        QCOMPARE(mainWindow.formLoaded(), true);
    }

    // The display, its legend strip and the magnifier's picture start dark, the lamps grey.
    void controlsStartInTheirColours_data()
    {
        // Each row stores a callable that picks one colour off the started window, so one test
        // slot can reach controls by different paths: windowControls for the main window, the
        // magnifier's own chart for its display, and colours::foreColor for the status box.
        QTest::addColumn<ColourOf>("colourOf");
        QTest::addColumn<Rgb>("colour");
        const Rgb dark{0, 60, 40};
        const Rgb grey{170, 170, 170};
        const auto row = [](const char *name, ColourOf colourOf, Rgb colour) {
            QTest::newRow(name) << colourOf << colour;
        };
        row(
            "display", [](MainWindow &f) { return windowControls(f).display->backColor(); }, dark);
        row(
            "legend strip", [](MainWindow &f) { return windowControls(f).weekLegendStrip->backColor(); }, dark);
        // The strip's text starts in the same dark colour as the strip's background.
        row(
            "legend strip text", [](MainWindow &f) { return windowControls(f).weekLegendStrip->foreColor(); }, dark);
        row(
            "magnifier", [](MainWindow &f) { return f.magnifier().chart().display->backColor(); }, dark);
        row(
            "match lamp", [](MainWindow &f) { return windowControls(f).matchLamp->fillColor(); }, grey);
        row(
            "sensitivity lamp", [](MainWindow &f) { return windowControls(f).sensitivityLamp->fillColor(); }, grey);
        row(
            "status text", [](MainWindow &f) { return colours::foreColor(windowControls(f).statusBox); },
            Rgb{0, 128, 0});
        row(
            "progress strip", [](MainWindow &f) { return windowControls(f).progressStrip->foreColor(); },
            Rgb{0, 0, 255});
    }

    void controlsStartInTheirColours()
    {
        QFETCH(ColourOf, colourOf);
        QFETCH(Rgb, colour);
        MainWindowFixture fixture;
        fixture.mainWindow().startUp();
        // The callable runs only after startUp, so the colour checked is the one present once
        // start-up has finished.
        QCOMPARE(colourOf(fixture.mainWindow()), colour);
    }

    // Every listed widget must be hidden after startUp; QVERIFY2 prints the objectName of the
    // first one still shown. The list covers the five file-menu entries, the three price labels
    // and the magnifier chart's sdLegend.
    void menuAndOverlaysStartHidden()
    {
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.startUp();
        const WindowControls c = windowControls(mainWindow);
        for (QWidget *hidden : std::initializer_list<QWidget *>{
                 c.browseEntry, c.viewDataEntry, c.reloadEntry, c.internetEntry, c.importFolderEntry, c.upperPriceLabel,
                 c.meanPriceLabel, c.lowerPriceLabel, mainWindow.magnifier().chart().sdLegend})
            QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
    }

    void inputsStartAtTheirDesignValues()
    {
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.startUp();
        const WindowControls c = windowControls(mainWindow);
        // The knob timer is expected to be idle after startUp.
        QVERIFY(!c.knobTimer->isActive());
        QCOMPARE(c.sensitivityBar->value(), 20000);
        QCOMPARE(c.sensitivityBar->maximum(), 32767);
        // The days settings are read from the slider's state struct rather than from any widget.
        QCOMPARE(mainWindow.daysSlider().state().sliderDays, 21);
        QCOMPARE(mainWindow.daysSlider().state().horizonDays, 15);
        QCOMPARE(mainWindow.daysSlider().state().knobMargin, 30);
        QCOMPARE(mainWindow.daysSlider().state().drawEnabled, true);
        QCOMPARE(c.progressStrip->drawWidth(), 3);
    }

    void nothingIsLoadedAtStart()
    {
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.startUp();
        // No tickers are loaded after startUp, yet lastQuoteFile already holds the same name that
        // Text2 shows.
        QCOMPARE(mainWindow.store().tickerCount, 0);
        QCOMPARE(mainWindow.store().lastQuoteFile, std::string("sp500hst.txt"));
    }

    void otherWindowsAreCreatedHidden()
    {
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.startUp();
        // Both secondary windows exist after startUp but are not shown; their titles and the
        // downloader's size are checked while hidden.
        QVERIFY(mainWindow.magnifier().isHidden());
        QCOMPARE(mainWindow.magnifier().windowTitle(), QStringLiteral(" Magnifier (resizeable and moveable)"));
        DownloaderWindow &downloader = mainWindow.dataSide().downloader().window();
        QVERIFY(downloader.isHidden());
        QCOMPARE(downloader.windowTitle(), QStringLiteral("Dealcraft/Orvenix Quotewright"));
        QCOMPARE(downloader.size(), QSize(348, 321)); // 356 x 355, the frame allowance included
    }

    // The downloader opens idle, with the ticker group copied into its own box and its date boxes
    // set to today's month, day and year.
    void downloaderStartsIdleOnTodaysDateWithTheGroup()
    {
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.startUp();
        DownloaderWindow &downloader = mainWindow.dataSide().downloader().window();
        QCOMPARE(downloader.downloadRunning, false);
        QCOMPARE(downloader.controls().tickerListBox->text(), QStringLiteral("INTC, CSCO, AMD, QQQQ"));
        const QDate today = QDate::currentDate();
        // QString::number gives no leading zero, so May is expected as "5", not "05".
        QCOMPARE(downloader.controls().monthBox->text(), QString::number(today.month()));
        QCOMPARE(downloader.controls().dayBox->text(), QString::number(today.day()));
        QCOMPARE(downloader.controls().yearBox->text(), QString::number(today.year()));
    }

    // One row per source kind: a quote file gives a Load caption naming sp500hst.txt, a csv folder
    // an Import caption naming csvFolder.
    void fileMenuCaptionFollowsTheSource_data()
    {
        QTest::addColumn<QString>("sourceKind");
        QTest::addColumn<QString>("caption");
        QTest::newRow("txt") << "txt"
                             << " Load the tickers INTC, CSCO, AMD, QQQQ from the file sp500hst.txt";
        QTest::newRow("csv") << "csv"
                             << " Import the tickers INTC, CSCO, AMD, QQQQ from the folder /data/csv";
    }

    void fileMenuCaptionFollowsTheSource()
    {
        QFETCH(QString, sourceKind);
        QFETCH(QString, caption);
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.startUp();
        // Any kind other than "csv" falls back to quoteFile.
        mainWindow.store().sourceKind = sourceKind == QLatin1String("csv") ? SourceKind::csvFolder
                                                                           : SourceKind::quoteFile;
        mainWindow.store().csvFolder = "/data/csv";
        // The group text is given padding around it that the expected captions lack, so
        // refreshCaptions must trim it before building the caption.
        windowControls(mainWindow).tickerGroupBox->setText(QStringLiteral("  INTC, CSCO, AMD, QQQQ   "));
        mainWindow.dataSide().fileMenu().refreshCaptions();
        QCOMPARE(windowControls(mainWindow).reloadEntry->text(), caption);
        // The entry's width follows the caption's length at 80 pixels per 15 characters, in
        // integer division: the txt caption of 66 characters gives 66 * 80 / 15 = 5280 / 15 = 352.
        QCOMPARE(windowControls(mainWindow).reloadEntry->width(), caption.size() * 80 / 15);
    }

    void closingEndsTheProgram()
    {
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.startUp();
        // Closing must end the program exactly once, as counted by the fixture's programEnds, and
        // leave formLoaded false.
        mainWindow.close();
        QCOMPARE(fixture.programEnds, 1);
        QCOMPARE(mainWindow.formLoaded(), false);
    }
};

ORVENIX_TEST(TestMainWindowStartup)
#include "test_mainwindowstartup.moc"
