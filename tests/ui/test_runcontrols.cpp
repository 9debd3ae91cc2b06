#include "mainwindowfixture.h"
#include "runrig.h"
#include "windowcontrols.h"

#include "display/displaypower.h"
#include "net/neuralnet.h"
#include "net/runloop.h"
#include "ui/display/magnifierwindow.h"
#include "ui/platform/colours.h"
#include "ui/run/runcontrols.h"
#include "ui/run/windowrunhost.h"
#include "ui/widgets/qtcanvas.h"

#include "support/testregistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <functional>

namespace {

using Act = std::function<void(const WindowControls &)>;
using Read = std::function<int(const RunState &)>;

void click(QPushButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

Q_DECLARE_METATYPE(Act)
Q_DECLARE_METATYPE(Read)

class TestRunControls : public QObject {
    Q_OBJECT

private slots:
    // Reset while running goes on from the day in progress; Reset after a pause resumes the
    // paused day. Either way with new weights, the sensitivity at 20000 and the advice hidden.
    void resetKeepsTheDay_data()
    {
        QTest::addColumn<bool>("whileRunning");
        QTest::newRow("while running") << true;
        QTest::newRow("while paused") << false;
    }

    void resetKeepsTheDay()
    {
        QFETCH(bool, whileRunning);
        RunRig rig;
        std::vector<int> daysAfterReset;
        bool resetDone = false;
        const auto reset = [&] {
            rig.c.sensitivityBar->setValue(25000);
            rig.c.adviceBox->show();
            resetDone = true;
            click(rig.c.resetButton);
        };
        rig.atDayEnd = [&](int day) {
            if (resetDone)
                daysAfterReset.push_back(day);
            if (day == 37 && !resetDone)
                whileRunning ? reset() : click(rig.c.runPauseButton);
            else if (day == 41)
                click(rig.c.runPauseButton);
        };
        click(rig.c.runPauseButton);
        if (!whileRunning)
            reset();
        QVERIFY(!daysAfterReset.empty());
        QCOMPARE(daysAfterReset.front(), 38);
        QCOMPARE(daysAfterReset.back(), 41);
        QCOMPARE(rig.state().runMode, RunMode::stopped);
        QVERIFY(!rig.mainWindow.runLoop().active());
        // The load drew the first weights and Reset the next ones from the same generator; level
        // 4, which a three-level network never trains, still holds Reset's draw.
        NeuralNet draws;
        draws.randomizeWeights();
        draws.randomizeWeights();
        QCOMPARE(rig.mainWindow.runLoop().net().weight(4, 1, 1), draws.weight(4, 1, 1));
        QCOMPARE(rig.c.sensitivityBar->value(), 20000);
        QVERIFY(rig.c.adviceBox->isHidden());
    }

    // Typing 4 levels with empty levels 3 and 4 marks both green and arms the reshape, which a
    // further key release restarts; the reshape warns of the empty level 3 in pink.
    void shapeFieldEditsArmTheReshape()
    {
        RunRig rig;
        const WindowControls &c = rig.c;
        c.level3SizeBox->setText(QStringLiteral(" 0"));
        c.levelCountBox->clear();
        QTest::keyClick(c.levelCountBox, Qt::Key_4);
        QCOMPARE(colours::backColor(c.level3SizeBox), (Rgb{150, 255, 150}));
        QCOMPARE(colours::backColor(c.level4SizeBox), (Rgb{150, 255, 150}));
        QVERIFY(c.reshapeTimer->isActive());
        // Longer than the coarse timer's slack of 5 % either way.
        QTest::qWait(500);
        const int before = c.reshapeTimer->remainingTime();
        QTest::keyClick(c.level2SizeBox, Qt::Key_Shift);
        QVERIFY(c.reshapeTimer->remainingTime() > before);
        QCOMPARE(colours::backColor(c.level2SizeBox), (Rgb{200, 255, 200}));
        rig.mainWindow.runHost().runControls().reshapeNow();
        QVERIFY(!c.reshapeTimer->isActive());
        QCOMPARE(colours::backColor(c.level3SizeBox), (Rgb{255, 150, 150}));
        for (QLineEdit *box : {c.level2SizeBox, c.level4SizeBox, c.levelCountBox, c.level1SizeBox})
            QCOMPARE(colours::backColor(box), palette::white);
        QCOMPARE(c.levelCountBox->text(), QStringLiteral(" 4"));
        QCOMPARE(c.level4SizeBox->text(), QStringLiteral(" 2"));
        QCOMPARE(rig.mainWindow.runLoop().net().levelCount, 4.0);
        QCOMPARE(rig.state().runMode, RunMode::stopped);
    }

    void sensitivityStepsFromTheDesignValue_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("value");
        QTest::newRow("arrow down") << int(QAbstractSlider::SliderSingleStepAdd) << 20000;
        QTest::newRow("arrow up") << int(QAbstractSlider::SliderSingleStepSub) << 20000;
        QTest::newRow("track") << int(QAbstractSlider::SliderPageStepAdd) << 20160;
    }

    void sensitivityStepsFromTheDesignValue()
    {
        QFETCH(int, action);
        QFETCH(int, value);
        RunRig rig;
        rig.c.sensitivityBar->triggerAction(QAbstractSlider::SliderAction(action));
        QCOMPARE(rig.c.sensitivityBar->value(), value);
        QCOMPARE(rig.mainWindow.runLoop().advice().adviceState, AdviceState::sensitivityMoved);
    }

    void controlsReachTheLoop_data()
    {
        QTest::addColumn<Act>("act");
        QTest::addColumn<Read>("read");
        QTest::addColumn<int>("expected");
        const Read speed = [](const RunState &s) { return s.speedHeld; };
        const Read focus = [](const RunState &s) { return s.tickerListFocused; };
        QTest::newRow("speed pressed") << Act([](const WindowControls &c) {
            QTest::mousePress(c.speedButton, Qt::LeftButton);
        }) << speed << 1;
        QTest::newRow("speed released") << Act([](const WindowControls &c) {
            QTest::mousePress(c.speedButton, Qt::LeftButton);
            QTest::mouseRelease(c.speedButton, Qt::LeftButton);
        }) << speed << 0;
        QTest::newRow("ticker group focused") << Act([](const WindowControls &c) {
            QFocusEvent in(QEvent::FocusIn);
            QCoreApplication::sendEvent(c.tickerGroupBox, &in);
        }) << focus << 1;
        QTest::newRow("ticker chosen") << Act([](const WindowControls &c) {
            c.tickerChooser->setCurrentIndex(1);
            emit c.tickerChooser->activated(1);
        }) << Read([](const RunState &s) { return s.chosenTicker; })
                                       << 2;
    }

    void controlsReachTheLoop()
    {
        QFETCH(Act, act);
        QFETCH(Read, read);
        QFETCH(int, expected);
        RunRig rig;
        act(rig.c);
        QCOMPARE(read(rig.state()), expected);
    }
};

ORVENIX_TEST(TestRunControls)
#include "test_runcontrols.moc"
