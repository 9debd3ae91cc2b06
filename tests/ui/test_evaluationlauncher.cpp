/*
 * Tests opening the evaluation window from the main window. They cover the messages shown when
 * nothing is loaded or no ticker is chosen, and the schedule, data and first-day lines taken from
 * the main window's state. They also cover placement beside a centred main window, a remembered
 * place kept across runs or ignored when off every screen, closing the File menu and Escape, and
 * following a newly loaded quote file. The helpers show the main window and choose a ticker,
 * centre it, open and wait for the evaluation window, and build quote-file bytes. Tests type a
 * ticker and call chooseTicker before open(); without a chosen ticker, open() only shows a message
 * and leaves window() null.
 */
#include "runrig.h"
#include "test_loadsupport.h"

#include "ui/data/dataside.h"
#include "ui/data/loadcontroller.h"
#include "ui/evaluation/evaluationwindow.h"
#include "ui/mainwindow/evaluationlauncher.h"
#include "ui/widgets/qtcanvas.h"

#include "support/testregistry.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

namespace {

// Waits until the window is exposed so its geometry is real, then sets the chooser's edit text and
// calls chooseTicker, the same pair the tests use. A failing QVERIFY here returns only from this
// helper, not from the calling test.
void showAndChoose(MainWindow &mainWindow, const char *ticker)
{
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    windowControls(mainWindow).tickerChooser->setEditText(QString::fromLatin1(ticker));
    mainWindow.runLoop().chooseTicker();
}

// Where the window manager puts a new window: in the middle of the screen.
void centre(MainWindow &mainWindow)
{
    // Uses available geometry, which leaves out panels, and frame geometry, which counts
    // decorations. On a 1920-pixel-wide screen with a 1062-pixel frame the left edge is (1920 -
    // 1062) / 2 = 429.
    const QRect screen = mainWindow.screen()->availableGeometry();
    const QRect frame = mainWindow.frameGeometry();
    const QPoint place(screen.left() + (screen.width() - frame.width()) / 2,
                       screen.top() + (screen.height() - frame.height()) / 2);
    mainWindow.move(place);
    // The window manager applies the move later, so this waits until the frame really reaches the
    // point.
    QTRY_COMPARE(mainWindow.frameGeometry().topLeft(), place);
}

// qFatal stops the whole test process, so the returned reference is never taken from a null
// pointer.
EvaluationWindow &openedEvaluation(MainWindow &mainWindow)
{
    mainWindow.evaluation().open();
    EvaluationWindow *evaluation = mainWindow.evaluation().window();
    if (evaluation == nullptr || !QTest::qWaitForWindowExposed(evaluation))
        qFatal("the evaluation window did not open");
    return *evaluation;
}

// 60 days of closes for each ticker, from 2008-01-02 on.
QByteArray quoteFile(std::initializer_list<const char *> tickers)
{
    // Each day holds one line per ticker, in the order given, with the date as yyyyMMdd. Fields
    // are separated by comma and tab: date, ticker, three ones, the close and the volume. The
    // close cycles 20 to 26 with day % 7, and the volume is 1000 + day.
    QByteArray lines;
    const QDate first(2008, 1, 2);
    for (int day = 0; day < 60; ++day) {
        for (const char *ticker : tickers)
            lines += first.addDays(day).toString(QStringLiteral("yyyyMMdd")).toLatin1() + ",\t" + ticker +
                     ",\t1,\t1,\t1,\t" + QByteArray::number(20 + day % 7) + ",\t" + QByteArray::number(1000 + day) +
                     "\n";
    }
    return lines;
}

} // namespace

class TestEvaluationLauncher : public QObject {
    Q_OBJECT

private slots:
    // A fixture with no quotes gets the "load quotes first" message. A RunRig with data but no
    // chosen ticker gets the "choose the ticker" message, and no window is created.
    void nothingToEvaluateIsSaid()
    {
        MainWindowFixture fixture;
        fixture.mainWindow().startUp();
        fixture.mainWindow().evaluation().open();
        RunRig rig;
        rig.mainWindow.evaluation().open();
        QCOMPARE(fixture.messages.texts,
                 std::vector<std::string>{"There is nothing to evaluate yet: load quotes first."});
        QCOMPARE(rig.fixture.messages.texts,
                 std::vector<std::string>{"Choose the ticker to evaluate in the list at the right first."});
        QCOMPARE(rig.mainWindow.evaluation().window(), nullptr);
    }

    // The window's ticker, days and network: the scroll bar held for the passes it has run.
    void evaluationOpensOnWhatTheWindowShows()
    {
        // 17000 is set on the bar before the run. atDayEnd clicks Run/Pause again at the last day
        // of the second pass, so the network has exactly two passes behind it when open() is
        // called.
        RunRig rig;
        rig.c.sensitivityBar->setValue(17000);
        rig.c.tickerChooser->setEditText(QStringLiteral("BBB"));
        rig.mainWindow.runLoop().chooseTicker();
        const RunLoop &loop = rig.mainWindow.runLoop();
        rig.atDayEnd = [&](int day) {
            if (day == loop.store().dayCount && loop.net().iterationCount == 2)
                rig.c.runPauseButton->click();
        };
        rig.c.runPauseButton->click();
        // The window is opened after the run, so its schedule line reports the sensitivity and
        // pass count the run used.
        rig.mainWindow.evaluation().open();
        EvaluationWindow *evaluation = rig.mainWindow.evaluation().window();
        QVERIFY(evaluation != nullptr);
        QVERIFY(evaluation->isVisible());
        QCOMPARE(evaluation->controls().scheduleLine->text(),
                 QStringLiteral("Each test day trains as the window would now: sensitivity 17000 for 2 passes."));
        QVERIFY2(evaluation->controls().dataLine->text().contains("BBB"),
                 qPrintable(evaluation->controls().dataLine->text()));
        QCOMPARE(evaluation->controls().firstDayBox->text(), QStringLiteral("2"));
        QVERIFY(rig.fixture.messages.texts.empty());
    }

    // With the main window where the window manager puts it, centred, the screen has room for
    // both side by side: the main window moves over as far as needed and neither hides the other.
    void opensBesideTheCentredMainWindow()
    {
        RunRig rig;
        showAndChoose(rig.mainWindow, "BBB");
        centre(rig.mainWindow);
        const EvaluationWindow &evaluation = openedEvaluation(rig.mainWindow);
        const QRect screen = rig.mainWindow.screen()->availableGeometry();
        // Beyond not overlapping, both frames must stay inside the available screen, so moving the
        // main window aside cannot push either window off it.
        QVERIFY(!evaluation.frameGeometry().intersects(rig.mainWindow.frameGeometry()));
        QVERIFY(screen.contains(rig.mainWindow.frameGeometry()));
        QVERIFY(screen.contains(evaluation.frameGeometry()));
    }

    // Moved by the user, the window opens there again, in this run and the next.
    void opensWhereTheUserPutIt()
    {
        RunRig rig;
        showAndChoose(rig.mainWindow, "BBB");
        EvaluationWindow &evaluation = openedEvaluation(rig.mainWindow);
        // setGeometry is applied asynchronously, hence QTRY_COMPARE. After closing, a reopen in
        // the same run must give the same geometry.
        const QRect chosen(60, 70, 700, 600);
        evaluation.setGeometry(chosen);
        QTRY_COMPARE(evaluation.geometry(), chosen);
        evaluation.close();
        QCOMPARE(openedEvaluation(rig.mainWindow).geometry(), chosen);
        rig.mainWindow.close();
        // The new main window shares the fixture's message sink and chooser, so it starts from the
        // same stored settings. It gets its own quotes and ticker because it begins empty.
        MainWindow next(rig.fixture.messages, rig.fixture.chooser, [] {});
        next.startUp();
        chartsupport::loadInto(next, {"AAA", "BBB"}, 80);
        showAndChoose(next, "AAA");
        QTRY_COMPARE(openedEvaluation(next).geometry(), chosen);
    }

    // A remembered place on no present screen is left out: the window opens beside the main one.
    void aPlaceOffTheScreensIsIgnored()
    {
        MainWindowFixture fixture;
        // The Evaluation section is written before startUp, so the remembered place is already
        // stored when the main window starts.
        QVERIFY(QDir().mkpath(fixture.dataHome.filePath("Orvenix")));
        QFile file(fixture.dataHome.filePath("Orvenix/window.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Evaluation]\nx=2500\ny=100\nwidth=700\nheight=600\n");
        file.close();
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.startUp();
        chartsupport::loadInto(mainWindow, {"AAA", "BBB"}, 80);
        showAndChoose(mainWindow, "BBB");
        const EvaluationWindow &evaluation = openedEvaluation(mainWindow);
        QVERIFY(mainWindow.screen()->availableGeometry().contains(evaluation.frameGeometry()));
        QVERIFY(!evaluation.frameGeometry().intersects(mainWindow.frameGeometry()));
    }

    // Chosen with the mouse, the entry closes the File: menu as the other entries do; Escape
    // closes the evaluation window.
    void theEntryClosesTheMenuAndEscapeTheWindow()
    {
        RunRig rig;
        showAndChoose(rig.mainWindow, "BBB");
        QPushButton *file = rig.c.fileButton;
        // Press and release are sent separately on the File button. processEvents lets the menu
        // show before its entry is checked for visibility.
        QTest::mousePress(file, Qt::LeftButton, {}, file->rect().center());
        QTest::mouseRelease(file, Qt::LeftButton, {}, file->rect().center());
        QCoreApplication::processEvents();
        QVERIFY(rig.c.evaluateEntry->isVisible());
        QTest::mouseClick(rig.c.evaluateEntry, Qt::LeftButton, {}, rig.c.evaluateEntry->rect().center());
        QTRY_VERIFY(rig.mainWindow.evaluation().window() != nullptr);
        EvaluationWindow *evaluation = rig.mainWindow.evaluation().window();
        QVERIFY(evaluation->isVisible());
        // Every File entry, the evaluation entry included, must be hidden after the click;
        // objectName names the one still shown.
        for (QWidget *entry : std::initializer_list<QWidget *>{
                 rig.c.reloadEntry, rig.c.viewDataEntry, rig.c.browseEntry, rig.c.internetEntry,
                 rig.c.importFolderEntry, rig.c.saveNetworkEntry, rig.c.openNetworkEntry, rig.c.evaluateEntry})
            QVERIFY2(entry->isHidden(), qPrintable(entry->objectName()));
        // The window must be active for the key to reach it. Escape is sent to the first-day box,
        // so it hides the window even while a line edit has focus.
        evaluation->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(evaluation));
        QLineEdit *firstDay = evaluation->controls().firstDayBox;
        firstDay->setFocus();
        QTest::keyClick(firstDay, Qt::Key_Escape);
        QVERIFY(evaluation->isHidden());
    }

    // Another file loaded while the window is shown: it no longer offers the old ticker and file,
    // and takes the ticker chosen in the new data, as the menu's entry does.
    void theWindowFollowsTheLoadedData()
    {
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        // The third argument is the ticker list that later appears in the setup's request.
        fixture.useQuoteFile("one.txt", quoteFile({"AAA", "BBB"}), "AAA, BBB");
        mainWindow.dataSide().loader().loadQuotes();
        showAndChoose(mainWindow, "BBB");
        EvaluationWindow &evaluation = openedEvaluation(mainWindow);
        const EvaluationControls &c = evaluation.controls();
        QVERIFY2(c.dataLine->text().startsWith("BBB in one.txt"), qPrintable(c.dataLine->text()));

        // Loading two.txt while the window is shown resets its data line and disables Evaluate.
        // QTRY is used because the window updates after the load, not within the call.
        fixture.useQuoteFile("two.txt", quoteFile({"CCC", "DDD", "EEE"}), "CCC, DDD, EEE");
        mainWindow.dataSide().loader().loadQuotes();
        QTRY_COMPARE(c.dataLine->text(),
                     QStringLiteral("Choose the ticker to evaluate in the list at the right first."));
        QVERIFY(!c.evaluateButton->isEnabled());
        // Choosing DDD in the main window updates the open evaluation window; "60 days loaded"
        // matches quoteFile's 60 days.
        windowControls(mainWindow).tickerChooser->setEditText(QStringLiteral("DDD"));
        mainWindow.runLoop().chooseTicker();
        QTRY_VERIFY2(c.dataLine->text().startsWith("DDD in two.txt: 60 days loaded"), qPrintable(c.dataLine->text()));
        QVERIFY(c.evaluateButton->isEnabled());
        QCOMPARE(evaluation.setup().request.tickerList, std::string("CCC, DDD, EEE"));

        // With the window closed, one.txt is loaded again and AAA chosen, so the reopened window
        // must show AAA, not the earlier BBB or DDD.
        evaluation.close();
        fixture.useQuoteFile("one.txt", quoteFile({"AAA", "BBB"}), "AAA, BBB");
        mainWindow.dataSide().loader().loadQuotes();
        windowControls(mainWindow).tickerChooser->setEditText(QStringLiteral("AAA"));
        mainWindow.runLoop().chooseTicker();
        QVERIFY2(openedEvaluation(mainWindow).controls().dataLine->text().startsWith("AAA in one.txt"),
                 qPrintable(c.dataLine->text()));
        // No step above, reloads included, may produce a message.
        QVERIFY(fixture.messages.texts.empty());
    }
};

ORVENIX_TEST(TestEvaluationLauncher)
#include "test_evaluationlauncher.moc"
