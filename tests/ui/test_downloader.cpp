/*
 * Drives the downloader window from the File menu entry, through fetching quotes, to loading them
 * into the main window's store. A LoopbackServer answers in place of every service, because
 * pointAt sets all four service hosts to its origin. The tests' handlers count requests and answer
 * with quotes, 404s, rate limits or empty replies. Some handlers read or act on the window in the
 * middle of a request, to test closing it or pressing Load during a run. Results are read from
 * Internet.txt, the window's status and progress lines, the ticker chooser and the store.
 */
#include "test_loadsupport.h"
#include "windowcontrols.h"

#include "core/marketdatastore.h"
#include "ui/data/datacontrols.h"
#include "ui/data/dataside.h"
#include "ui/data/downloaderwindow.h"
#include "ui/platform/twips.h"

#include "support/chartservice.h"
#include "support/filebytes.h"
#include "support/loopbackhttps.h"
#include "support/loopbackserver.h"
#include "support/testregistry.h"

#include <QComboBox>
#include <QDate>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {

// Two days of a ticker, newest first, as the services answer.
QByteArray quotesOf(const QByteArray &target)
{
    // INTC closes at 21 and any other ticker at 25, so each line of Internet.txt shows which
    // ticker it came from. The rows run newest first; the loaded file holds them oldest first.
    const QByteArray close = target.contains("INTC") ? "21" : "25";
    return LoopbackServer::ok("Date,Open,High,Low,Close,Volume\n20080103,1,1,1," + close + ",200\n20080102,1,1,1," +
                              close + ",100\n");
}

} // namespace

// The downloader window from the File: menu entry to the loaded tickers, against a loopback
// server standing in for every service.
class TestDownloader : public QObject {
    Q_OBJECT

    // Runs the menu entry's handler as a click on it does, and answers the window opened.
    static DownloaderWindow &openFromMenu(DataSideFixture &fixture)
    {
        // The menu is opened before the click so the entry is reached as a user reaches it.
        // qWaitFor polls until the window is visible or its default timeout ends, and qFatal then
        // stops the whole test run.
        fixture.openFileMenu();
        QTest::mouseClick(fixture.controls().internetEntry, Qt::LeftButton);
        DownloaderWindow &window = fixture.mainWindow().dataSide().downloader().window();
        if (!QTest::qWaitFor([&] { return window.isVisible(); }))
            qFatal("the downloader window did not open");
        return window;
    }

    static void pointAt(DataSideFixture &fixture, const LoopbackServer &server)
    {
        // All four hosts share one origin, so every service's request reaches this server's
        // handler.
        const std::string origin = server.origin().toStdString();
        fixture.mainWindow().dataSide().internetSource().setServiceHosts({origin, origin, origin, origin});
    }

    static QByteArray internetTxt(DataSideFixture &fixture)
    {
        return fileBytes(QString::fromStdString(fixture.dataFolder()) + "/Internet.txt");
    }

private slots:
    // Runs once before any test, so the HTTPS loopback servers of the chart-service tests are
    // accepted.
    void initTestCase() { loopbackhttps::trustTestCertificate(); }

    // The previous download stays until a run has something to put in its place.
    void opensOnTheInternetFileWithTodaysDate()
    {
        // Opening the window remembers sp500hst.txt as lastQuoteFile, shows Internet.txt, and sets
        // the positions to 2, 1, 6 and 7. The old Internet.txt stays untouched. The window is
        // fixed at 356 by 355 pixels, compared in twips.
        DataSideFixture fixture;
        const WindowControls c = fixture.controls();
        c.quoteFileBox->setText(QStringLiteral("sp500hst.txt"));
        DataSideFixture::writeFile(fixture.dataHome, "Orvenix/Internet.txt", "old lines\n");
        DownloaderWindow &window = fixture.mainWindow().dataSide().downloader().window();
        // Set to 1 before opening, to show that opening replaces it with the current month.
        window.controls().monthBox->setText(QStringLiteral("1"));
        openFromMenu(fixture);
        QCOMPARE(fixture.mainWindow().store().lastQuoteFile, std::string("sp500hst.txt"));
        QCOMPARE(c.quoteFileBox->text(), QStringLiteral("Internet.txt"));
        const QStringList positions = {c.tickerPositionBox->text(), c.datePositionBox->text(),
                                       c.closePositionBox->text(), c.volumePositionBox->text()};
        QCOMPARE(positions, (QStringList{"2", "1", "6", "7"}));
        QCOMPARE(internetTxt(fixture), QByteArray("old lines\n"));
        QCOMPARE(window.controls().monthBox->text(), QString::number(QDate::currentDate().month()));
        QCOMPARE(window.controls().tickerListBox->text(), c.tickerGroupBox->text());
        QCOMPARE(twips::outerRectOf(window).size(), QSizeF(twips::fromPixelsX(356), twips::fromPixelsY(355)));
        // Closing without a run brings back the earlier quote file and the quoteFile source.
        window.close();
        QCOMPARE(c.quoteFileBox->text(), QStringLiteral("sp500hst.txt"));
        QCOMPARE(fixture.mainWindow().store().sourceKind, SourceKind::quoteFile);
    }

    // A child window of the main window for the window manager, so kept above it, yet not modal.
    void isOwnedByTheMainWindow()
    {
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        // The main window is shown and exposed first, so both windows have native handles and
        // transientParent can be compared.
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        DownloaderWindow &window = openFromMenu(fixture);
        QCOMPARE(window.parentWidget(), &mainWindow);
        QCOMPARE(window.windowType(), Qt::Dialog);
        QCOMPARE(window.windowModality(), Qt::NonModal);
        QVERIFY(!(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(window.windowHandle() != nullptr);
        QCOMPARE(window.windowHandle()->transientParent(), mainWindow.windowHandle());
        QVERIFY(mainWindow.isEnabled()); // the main window takes input while it is open
    }

    // Its size is fixed, so the plate with its four screws fills it once and is never tiled.
    void keepsItsSize()
    {
        DataSideFixture fixture;
        DownloaderWindow &window = openFromMenu(fixture);
        // Minimum and maximum both equal the current size, so a resize to double is ignored. The
        // background texture is exactly the client size.
        const QSize client = window.size();
        QCOMPARE(window.minimumSize(), client);
        QCOMPARE(window.maximumSize(), client);
        window.resize(client * 2);
        QCOMPARE(window.size(), client);
        QCOMPARE(window.palette().brush(QPalette::Window).texture().size(), client);
    }

    // A long list opened in the window shows from its start, as the main window's box shows it.
    void showsTheTickerListFromItsStart()
    {
        DataSideFixture fixture;
        // The 81 trailing spaces make the text longer than the box, so cursor position 0 shows its
        // start is visible.
        const QString padded = QStringLiteral("DAX, SMI, CAC, FTSE") + QString(81, QLatin1Char(' '));
        fixture.controls().tickerGroupBox->setText(padded);
        const QLineEdit *box = openFromMenu(fixture).controls().tickerListBox;
        QCOMPARE(box->text(), padded);
        QCOMPARE(box->cursorPosition(), 0);
    }

    void copiesTheTickerListAtEveryKeyRelease()
    {
        DataSideFixture fixture;
        DownloaderWindow &window = openFromMenu(fixture);
        // Cleared because opening copied the group box's text into it. keyClicks sends a press and
        // release per character, so the copy runs after each one.
        window.controls().tickerListBox->clear();
        QTest::keyClicks(window.controls().tickerListBox, QStringLiteral("IBM,MSFT,INTC"));
        QCOMPARE(fixture.controls().tickerGroupBox->text(), QStringLiteral("IBM,MSFT,INTC"));
        QVERIFY(fixture.controls().reloadEntry->text().contains(QStringLiteral("IBM,MSFT,INTC")));
    }

    void pointerOrDragOverTheWindowHidesTheFileMenu_data()
    {
        QTest::addColumn<bool>("drag");
        QTest::newRow("pointer") << false;
        QTest::newRow("drag") << true;
    }
    void pointerOrDragOverTheWindowHidesTheFileMenu()
    {
        QFETCH(bool, drag);
        DataSideFixture fixture;
        DownloaderWindow &window = openFromMenu(fixture);
        // The menu is reopened over the open window, so the event sent to the window has entries
        // to hide.
        fixture.openFileMenu();
        QMimeData data;
        data.setText(QStringLiteral("IBM"));
        QDragEnterEvent dragEnter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), window.mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        // The cast gives both branches of the conditional a common type.
        QApplication::sendEvent(&window, drag ? static_cast<QEvent *>(&dragEnter) : &move);
        const WindowControls c = fixture.controls();
        for (QWidget *entry : std::initializer_list<QWidget *>{c.browseEntry, c.viewDataEntry, c.reloadEntry,
                                                               c.internetEntry, c.importFolderEntry})
            QVERIFY(entry->isHidden());
    }

    void loadPressDownloadsAndLoadsTheTickers()
    {
        DataSideFixture fixture;
        // Only /finance/historical paths get quotes; any other path gets a 404.
        LoopbackServer server([](const QByteArray &target) {
            return target.startsWith("/finance/historical") ? quotesOf(target) : LoopbackServer::status(404);
        });
        pointAt(fixture, server);
        fixture.controls().tickerGroupBox->setText(QStringLiteral("INTC, CSCO"));
        QPointer<DownloaderWindow> window = &openFromMenu(fixture);
        QTest::mouseClick(window->controls().loadButton, Qt::LeftButton);
        // QPointer turns null when the window is destroyed, so a successful run ends with the
        // window gone. Four requests reach the server for the two tickers.
        QTRY_VERIFY(window.isNull());
        const WindowControls c = fixture.controls();
        QCOMPARE(fixture.mainWindow().store().tickerCount, 2);
        QCOMPARE(c.tickerChooser->count(), 2);
        QCOMPARE(c.tickerChooser->itemText(0), QStringLiteral("INTC"));
        QCOMPARE(c.statusBox->text(), QStringLiteral(" done"));
        QCOMPARE(c.quoteFileBox->text(), QStringLiteral("Internet.txt"));
        QCOMPARE(server.requests.size(), 4);
        // The newest-first rows are stored oldest first, with a tab after each comma, the ticker
        // second and CRLF line ends.
        QCOMPARE(internetTxt(fixture),
                 QByteArray("20080102,\tINTC,\t1,\t1,\t1,\t21,\t100\r\n20080103,\tINTC,\t1,\t1,\t1,\t21,\t200\r\n"
                            "20080102,\tCSCO,\t1,\t1,\t1,\t25,\t100\r\n20080103,\tCSCO,\t1,\t1,\t1,\t25,\t200\r\n"));
        QCOMPARE(fixture.messages.texts, std::vector<std::string>());
    }

    // Today's services answer only clients that look like a browser, and the chart data comes
    // gzip-coded.
    void loadsTickersFromTodaysChartService()
    {
        DataSideFixture fixture;
        // Served over HTTPS, with a 20 s limit on the wait for the window to go.
        LoopbackServer server(chartservice::handler(), loopbackhttps::server());
        pointAt(fixture, server);
        fixture.controls().tickerGroupBox->setText(QStringLiteral("INTC, CSCO"));
        QPointer<DownloaderWindow> window = &openFromMenu(fixture);
        QTest::mouseClick(window->controls().loadButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 20000);
        QCOMPARE(fixture.mainWindow().store().tickerCount, 2);
        QCOMPARE(fixture.controls().tickerChooser->itemText(1), QStringLiteral("CSCO"));
        QCOMPARE(internetTxt(fixture), chartservice::quoteLines({"INTC", "CSCO"}));
        QCOMPARE(fixture.messages.texts, std::vector<std::string>());
    }

    // The wait of a rate limit keeps the window live, and closing it ends the wait at once.
    void closingTheWindowEndsARateLimitWait()
    {
        DataSideFixture fixture;
        DataSideFixture::writeFile(fixture.dataHome, "Orvenix/Internet.txt", "old lines\n");
        QPointer<DownloaderWindow> window;
        QString progressLine;
        LoopbackServer server([&](const QByteArray &) {
            // The window is the timer's context, so the timer is dropped if the window is already
            // gone.
            QTimer::singleShot(300, window, [&] {
                progressLine = window->controls().progressLine->text();
                window->close();
            });
            return LoopbackServer::rateLimited(429, "5");
        });
        pointAt(fixture, server);
        fixture.controls().tickerGroupBox->setText(QStringLiteral("INTC"));
        window = &openFromMenu(fixture);
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(window->controls().loadButton, Qt::LeftButton);
        QTRY_VERIFY(window.isNull());
        // Under 3 s, where the announced wait is 5 s, shows that the close ended the wait. There
        // is one request, nothing is loaded and the old Internet.txt stays.
        QVERIFY2(clock.elapsed() < 3000, QByteArray::number(clock.elapsed()).constData());
        QCOMPARE(progressLine, QStringLiteral("INTC: rate-limited, retrying in 5 s"));
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(fixture.mainWindow().store().tickerCount, 0);
        QCOMPARE(internetTxt(fixture), QByteArray("old lines\n"));
    }

    // A list longer than a load holds says so before the first request, and the line stays below
    // the ticker being fetched.
    void showsTheListsLimitsThroughTheRun()
    {
        DataSideFixture fixture;
        QPointer<DownloaderWindow> window;
        QStringList shown;
        // Records the progress line at each request; every answer is a 404, so the run ends in "No
        // connection".
        LoopbackServer server([&](const QByteArray &) {
            shown << window->controls().progressLine->text();
            return LoopbackServer::status(404);
        });
        pointAt(fixture, server);
        QStringList names;
        // Names T1 to T25: one more than the 24 a load holds.
        for (int i = 1; i <= 25; ++i)
            names << QStringLiteral("T%1").arg(i);
        fixture.controls().tickerGroupBox->setText(names.join(','));
        window = &openFromMenu(fixture);
        QTest::mouseClick(window->controls().loadButton, Qt::LeftButton);
        QTRY_COMPARE(window->controls().downloadStatusBox->text(), QStringLiteral("No connection"));
        QCOMPARE(shown.first(), QStringLiteral("T1 (1 of 25)\n25 tickers: a load holds at most 24"));
        QCOMPARE(fixture.messages.texts, std::vector<std::string>());
    }

    // The menu entry chosen again during a run brings the busy window forward, still running: a
    // "Load" press then does nothing, the run goes on and loads what it fetched.
    void menuEntryDuringARunKeepsTheRun()
    {
        DataSideFixture fixture;
        bool reopened = false;
        // At the first CSCO request, the handler reopens the window from the menu and presses
        // Load. The flag limits this to once.
        LoopbackServer server([&](const QByteArray &target) {
            if (!target.startsWith("/finance/historical"))
                return LoopbackServer::status(404);
            if (target.contains("CSCO") && !reopened) {
                reopened = true;
                openFromMenu(fixture).controls().loadButton->click();
            }
            return quotesOf(target);
        });
        pointAt(fixture, server);
        fixture.controls().tickerGroupBox->setText(QStringLiteral("INTC, CSCO"));
        QPointer<DownloaderWindow> window = &openFromMenu(fixture);
        QTest::mouseClick(window->controls().loadButton, Qt::LeftButton);
        QTRY_VERIFY(window.isNull());
        QVERIFY(reopened);
        // Two tickers loaded after four requests, as in the undisturbed run, so the second press
        // added no requests.
        QCOMPARE(fixture.mainWindow().store().tickerCount, 2);
        QCOMPARE(server.requests.size(), 4);
        QCOMPARE(fixture.messages.texts, std::vector<std::string>());
    }

    void reportsAFailedRunInRedAndLoadsNothing_data()
    {
        // One row has every service answer 404 and presses Load by Return in the year box. The
        // other blocks Internet.txt and presses the button.
        QTest::addColumn<bool>("quoteFileBlocked");
        QTest::addColumn<bool>("returnInYearBox"); // Return in a box presses "Load"
        QTest::addColumn<QString>("status");
        QTest::newRow("no service answers") << false << true << "No connection";
        QTest::newRow("Internet.txt cannot be written") << true << false << "Cannot write Internet.txt";
    }
    void reportsAFailedRunInRedAndLoadsNothing()
    {
        QFETCH(bool, quoteFileBlocked);
        DataSideFixture fixture;
        if (quoteFileBlocked)
            QVERIFY(QDir().mkpath(QString::fromStdString(fixture.dataFolder() + "/Internet.txt")));
        LoopbackServer server([](const QByteArray &) { return LoopbackServer::status(404); });
        pointAt(fixture, server);
        DownloaderWindow &window = openFromMenu(fixture);
        // Cleared so QTRY_COMPARE waits for text the run itself sets.
        window.controls().downloadStatusBox->clear();
        QFETCH(bool, returnInYearBox);
        if (returnInYearBox)
            QTest::keyClick(window.controls().yearBox, Qt::Key_Return);
        else
            QTest::mouseClick(window.controls().loadButton, Qt::LeftButton);
        QFETCH(QString, status);
        QTRY_COMPARE(window.controls().downloadStatusBox->text(), status);
        // After the failure, no run is active, the status shows in light red, and the window stays
        // open. Nothing is loaded and no message box appears.
        QVERIFY(!window.downloadRunning);
        QCOMPARE(colours::foreColor(window.controls().downloadStatusBox), palette::lightRed);
        QVERIFY(window.isVisible());
        QCOMPARE(fixture.mainWindow().store().tickerCount, 0);
        QCOMPARE(fixture.messages.texts, std::vector<std::string>());
    }

    // A run that ends in "No connection" at its second ticker keeps the earlier download whole and
    // names the tickers that came and those that did not.
    void aRunMissingATickerKeepsThePreviousFile()
    {
        DataSideFixture fixture;
        // The earlier download holds INTC, CSCO and AMD; the list asks for INTC, XYZ and AMD. The
        // run stops at XYZ, so AMD is never fetched and the file stays byte for byte.
        const QByteArray previous = chartservice::quoteLines({"INTC", "CSCO", "AMD"});
        DataSideFixture::writeFile(fixture.dataHome, "Orvenix/Internet.txt", previous);
        LoopbackServer server(chartservice::handler(), loopbackhttps::server());
        pointAt(fixture, server);
        fixture.controls().tickerGroupBox->setText(QStringLiteral("INTC, XYZ, AMD"));
        DownloaderWindow &window = openFromMenu(fixture);
        QTest::mouseClick(window.controls().loadButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(window.controls().downloadStatusBox->text(), QStringLiteral("No connection"), 20000);
        QCOMPARE(internetTxt(fixture), previous);
        QCOMPARE(window.controls().progressLine->text(),
                 QStringLiteral("not every ticker came, so Internet.txt is left as it was; came: INTC; did not: XYZ "
                                "(no service had it), AMD (not fetched)"));
        QVERIFY(!window.downloadRunning);
        QCOMPARE(fixture.mainWindow().store().tickerCount, 0);
    }

    // The window closes while the second ticker's request waits, its progress line naming it; a
    // second press meanwhile does nothing. The run stops, nothing is loaded and the file in use comes back.
    void closingTheWindowStopsTheRun()
    {
        DataSideFixture fixture;
        const WindowControls c = fixture.controls();
        c.quoteFileBox->setText(QStringLiteral("sp500hst.txt"));
        DataSideFixture::writeFile(fixture.dataHome, "Orvenix/Internet.txt", "old lines\n");
        QPointer<DownloaderWindow> window;
        QString progressLine;
        // INTC gets quotes. At CSCO the handler records the progress line and presses Load again.
        // It also closes the window 50 ms later and returns an empty reply.
        LoopbackServer server([&](const QByteArray &target) {
            if (!target.contains("CSCO"))
                return quotesOf(target);
            progressLine = window->controls().progressLine->text();
            window->controls().loadButton->click();
            QTimer::singleShot(50, window, [&] { window->close(); });
            return QByteArray();
        });
        pointAt(fixture, server);
        c.tickerGroupBox->setText(QStringLiteral("INTC, CSCO"));
        window = &openFromMenu(fixture);
        QTest::mouseClick(window->controls().loadButton, Qt::LeftButton);
        QTRY_VERIFY(window.isNull());
        // The extra wait lets anything the stopped run does after the window is gone happen before
        // the store and file are checked.
        QTest::qWait(100);
        QCOMPARE(progressLine, QStringLiteral("CSCO (2 of 2)"));
        QCOMPARE(server.requests.size(), 2);
        QCOMPARE(fixture.mainWindow().store().tickerCount, 0);
        QCOMPARE(c.quoteFileBox->text(), QStringLiteral("sp500hst.txt"));
        QCOMPARE(internetTxt(fixture), QByteArray("old lines\n"));
        QCOMPARE(fixture.messages.texts, std::vector<std::string>());
    }
};

ORVENIX_TEST(TestDownloader)
#include "test_downloader.moc"
