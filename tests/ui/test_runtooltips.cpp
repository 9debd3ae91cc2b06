#include "runrig.h"

#include "display/displaypower.h"
#include "net/advice.h"
#include "ui/data/dataside.h"
#include "ui/data/datasource.h"
#include "ui/run/runtooltips.h"
#include "ui/widgets/shapewidget.h"

#include "support/testregistry.h"

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolTip>

namespace {

std::string toolTipOf(RunRig &rig, const QObject *control)
{
    return rig.mainWindow.runHost().toolTips().textFor(control);
}

// The tooltip a help event at the control's point shows, as the application sends it when the
// pointer rests there; empty when none shows.
QString toolTipShownAt(QWidget *control, QPoint point)
{
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return QStringLiteral("(an earlier tooltip stayed)");
    QHelpEvent help(QEvent::ToolTip, point, control->mapToGlobal(point));
    QCoreApplication::sendEvent(control, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Quote lines of `days` business days up to `last` (yyyy-MM-dd), a close rising by 0.25 a day.
QByteArray quotesUpTo(const char *ticker, const char *last, int days)
{
    QDate date = QDate::fromString(QString::fromLatin1(last), Qt::ISODate);
    QList<QDate> dates;
    while (dates.size() < days) {
        if (date.dayOfWeek() <= 5)
            dates.prepend(date);
        date = date.addDays(-1);
    }
    QByteArray lines;
    for (int i = 0; i < days; ++i)
        lines += dates[i].toString(Qt::ISODate).toLatin1() + ',' + ticker + ",1,2,3," +
                 QByteArray::number(20 + 0.25 * i + (i % 3), 'f', 2) + ",1000\n";
    return lines;
}

} // namespace

Q_DECLARE_METATYPE(Rgb)

class TestRunToolTips : public QObject {
    Q_OBJECT

private slots:
    // The tooltip shows what the control stands for now, as a help event over it asks.
    void sensitivityBarShowsItsValueAndRate()
    {
        RunRig rig;
        rig.mainWindow.show();
        rig.c.sensitivityBar->setValue(31768);
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), rig.c.sensitivityBar->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(rig.c.sensitivityBar, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(),
                 QStringLiteral("Sensitivity 31768 of 32767: learning rate 0, the network no longer learns"));
        QToolTip::hideText();
    }

    void sliderAndLampsTellTheirState()
    {
        RunRig rig;
        QCOMPARE(toolTipOf(rig, rig.c.sliderKnob),
                 std::string("Predicting 21 calendar days ahead: 15 business days after the last loaded day"));
        QCOMPARE(toolTipOf(rig, rig.c.daysSliderArea), toolTipOf(rig, rig.c.sliderTrack));
        rig.c.matchLamp->setFillColor(lampColour::yellow);
        QVERIFY(toolTipOf(rig, rig.c.matchLampGlint).find(": yellow, nearly well enough (match ") != std::string::npos);
        rig.c.sensitivityLamp->setFillColor(lampColour::green);
        QVERIFY(toolTipOf(rig, rig.c.sensitivityLamp).find(": green, learning has stopped") != std::string::npos);
    }

    // At a pass end the advice text shows the prediction and its tooltip the target, the close and
    // the per cent; once the text says something else, the tooltip says nothing.
    void predictionTextExplainsItsNumbers()
    {
        RunRig rig;
        rig.mainWindow.show();
        rig.c.tickerChooser->setCurrentIndex(1);
        emit rig.c.tickerChooser->activated(1);
        std::string atPassEnd;
        rig.atDayEnd = [&](int) {
            const RunLoop &loop = rig.mainWindow.runLoop();
            if (loop.shownPrediction() && rig.c.adviceBox->isVisible()) {
                atPassEnd = toolTipOf(rig, rig.c.adviceBox);
                rig.mainWindow.runLoop().pause();
            }
        };
        rig.mainWindow.runLoop().toggleRun();
        const ShownPrediction shown = *rig.mainWindow.runLoop().shownPrediction();
        QCOMPARE(shown.ticker, 2);
        QCOMPARE(shown.horizonDays, 15);
        // The quotes' dates are plain numbers, so the target is counted from the last one.
        const std::string expectedStart = "BBB on 15 business days after " + rig.mainWindow.store().lastLoadedDate +
                                          ": predicted close ";
        QCOMPARE(atPassEnd.substr(0, expectedStart.size()), expectedStart);
        QVERIFY(atPassEnd.find(" %)") != std::string::npos);
        rig.c.adviceBox->setText(QStringLiteral("       Adjust the sensitivity"));
        QCOMPARE(toolTipOf(rig, rig.c.adviceBox), std::string());
    }

    // MSFT's quotes end years before GOOG's: its prediction is dated from its own last day, and
    // the tooltip says that its quotes end before the group's.
    void predictionIsDatedFromTheTickersOwnLastDay()
    {
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        const WindowControls c = windowControls(mainWindow);
        mainWindow.startUp();
        mainWindow.runHost().power().lightAtOnce();
        mainWindow.show();
        QTemporaryDir files;
        QFile quotes(files.filePath(QStringLiteral("staggered.txt")));
        QVERIFY(quotes.open(QIODevice::WriteOnly));
        quotes.write(quotesUpTo("MSFT", "2001-09-27", 60) + quotesUpTo("GOOG", "2008-10-14", 60));
        quotes.close();
        c.quoteFileBox->setText(quotes.fileName());
        c.tickerGroupBox->setText(QStringLiteral("MSFT, GOOG"));
        const RunLoop &loop = mainWindow.runLoop();
        // The load ends in Run/Pause; MSFT is chosen on the run's first day and the run paused
        // once the prediction shows.
        mainWindow.runHost().setPause([&](int) {
            if (loop.state().chosenTicker == 0) {
                c.tickerChooser->setCurrentIndex(c.tickerChooser->findText(QStringLiteral("MSFT")));
                emit c.tickerChooser->activated(c.tickerChooser->currentIndex());
            } else if (loop.shownPrediction() && c.adviceBox->isVisible()) {
                mainWindow.runLoop().pause();
            }
        });
        mainWindow.dataSide().dataSource().reloadQuotes();
        QCOMPARE(mainWindow.store().tickerCount, 2);
        QCOMPARE(mainWindow.store().lastLoadedDate, std::string("2008-10-14"));
        QVERIFY(loop.shownPrediction());
        const QString text = toolTipShownAt(c.adviceBox, QPoint(5, 5));
        QVERIFY2(text.startsWith(QStringLiteral("MSFT on 2001-10-18: predicted close ")), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral(" %); MSFT's quotes end on 2001-09-27, before the group's last day "
                                              "2008-10-14")),
                 qPrintable(text));
    }

    // Resting the pointer on a lamp shows what its colour means, whichever colour it has.
    void lampsExplainThemselvesUnderThePointer_data()
    {
        QTest::addColumn<bool>("matchLamp");
        QTest::addColumn<Rgb>("colour");
        QTest::addColumn<QString>("says");
        QTest::newRow("match, grey") << true << lampColour::grey << QStringLiteral("Match lamp: how well the");
        QTest::newRow("match, orange") << true << lampColour::orange << QStringLiteral(": orange, not yet (match ");
        QTest::newRow("match, green") << true << lampColour::green << QStringLiteral(": green, they follow well");
        QTest::newRow("sensitivity, grey") << false << lampColour::grey << QStringLiteral("; not measured yet");
        QTest::newRow("sensitivity, orange")
            << false << lampColour::orange << QStringLiteral(": orange, learning at the start's rate");
        QTest::newRow("sensitivity, green")
            << false << lampColour::green << QStringLiteral(": green, learning has stopped");
    }

    void lampsExplainThemselvesUnderThePointer()
    {
        QFETCH(bool, matchLamp);
        QFETCH(Rgb, colour);
        QFETCH(QString, says);
        RunRig rig;
        rig.mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.mainWindow));
        ShapeWidget *lamp = matchLamp ? rig.c.matchLamp : rig.c.sensitivityLamp;
        lamp->setFillColor(colour);
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        QTest::mouseMove(&rig.mainWindow, lamp->geometry().topLeft() + QPoint(4, 4));
        QTest::mouseMove(&rig.mainWindow, lamp->geometry().center());
        QTRY_VERIFY(QToolTip::isVisible());
        const QString text = QToolTip::text();
        QVERIFY2(text.startsWith(matchLamp ? QStringLiteral("Match lamp: ") : QStringLiteral("Sensitivity lamp: ")),
                 qPrintable(text));
        QVERIFY2(text.contains(says), qPrintable(text));
        // The help event sent to the lamp itself finds it too.
        QCOMPARE(toolTipShownAt(lamp, lamp->rect().center()), text);
        QToolTip::hideText();
    }

    // Before any load there is no network for the sensitivity to give a learning rate to.
    void sensitivityBeforeALoadNamesNoLevels()
    {
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.startUp();
        mainWindow.show();
        QScrollBar *bar = windowControls(mainWindow).sensitivityBar;
        QCOMPARE(toolTipShownAt(bar, QPoint(2, 2)),
                 QStringLiteral("Sensitivity 20000 of 32767: no network yet; loading quotes gives it one and the "
                                "sensitivity its learning rate"));
    }
};

ORVENIX_TEST(TestRunToolTips)
#include "test_runtooltips.moc"
