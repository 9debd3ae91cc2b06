#include "mainwindowfixture.h"
#include "runrig.h"
#include "windowcontrols.h"

#include "display/displaypower.h"
#include "net/neuralnet.h"
#include "net/runloop.h"
#include "net/sensitivity.h"
#include "net/shapefields.h"
#include "ui/display/magnifierwindow.h"
#include "ui/platform/colours.h"
#include "ui/run/runcontrols.h"
#include "ui/run/windowrunhost.h"
#include "ui/widgets/qtcanvas.h"

#include "support/testregistry.h"

#include <QApplication>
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
        QTest::keyClick(c.level2SizeBox, Qt::Key_7);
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

    // A key whose release changes no box's text walks the boxes or moves the cursor only: no
    // colour, no reshape, wherever its release lands (Tab's on the next box); typing is an edit.
    void onlyKeysThatChangeTheTextAreEdits_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("fromLast"); // start in the last shape box instead of the first
        QTest::addColumn<bool>("edits");
        QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << false << false;
        QTest::newRow("Shift+Tab") << int(Qt::Key_Tab) << int(Qt::ShiftModifier) << true << false;
        QTest::newRow("Left") << int(Qt::Key_Left) << int(Qt::NoModifier) << true << false;
        QTest::newRow("Right") << int(Qt::Key_Right) << int(Qt::NoModifier) << false << false;
        QTest::newRow("Home") << int(Qt::Key_Home) << int(Qt::NoModifier) << true << false;
        QTest::newRow("End") << int(Qt::Key_End) << int(Qt::NoModifier) << false << false;
        QTest::newRow("Shift") << int(Qt::Key_Shift) << int(Qt::NoModifier) << false << false;
        QTest::newRow("Control") << int(Qt::Key_Control) << int(Qt::NoModifier) << true << false;
        QTest::newRow("a digit typed") << int(Qt::Key_7) << int(Qt::NoModifier) << true << true;
    }

    void onlyKeysThatChangeTheTextAreEdits()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, fromLast);
        QFETCH(bool, edits);
        RunRig rig;
        const WindowControls &c = rig.c;
        rig.mainWindow.show();
        rig.mainWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&rig.mainWindow));
        QLineEdit *start = fromLast ? c.level4SizeBox : c.levelCountBox;
        QTest::mouseClick(start, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), start);
        // Each press goes to the box with the focus, and each release to the one that has it then.
        for (int press = 0; press < 5; ++press) {
            QTest::keyPress(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        }
        QCOMPARE(c.reshapeTimer->isActive(), edits);
        QCOMPARE(colours::backColor(start), edits ? shapecolours::edited : palette::white);
        for (QLineEdit *box : {c.levelCountBox, c.level1SizeBox, c.level2SizeBox, c.level3SizeBox, c.level4SizeBox})
            if (box != start)
                QCOMPARE(colours::backColor(box), palette::white);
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

    // The bar's own keys move it a click in its track at a time and keep the focus for the next
    // key, as a keyboard user needs; a typed character hands the focus to the ticker chooser.
    void sensitivityKeysMoveTheBar_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("once");
        QTest::addColumn<int>("twice");
        QTest::newRow("down") << int(Qt::Key_Down) << 20160 << 20320;
        QTest::newRow("up") << int(Qt::Key_Up) << 19840 << 19680;
        QTest::newRow("page down") << int(Qt::Key_PageDown) << 21600 << 23200;
        QTest::newRow("page up") << int(Qt::Key_PageUp) << 18400 << 16800;
        QTest::newRow("end") << int(Qt::Key_End) << sensitivity::maximum << sensitivity::maximum;
        QTest::newRow("home") << int(Qt::Key_Home) << 0 << 0;
    }

    void sensitivityKeysMoveTheBar()
    {
        QFETCH(int, key);
        QFETCH(int, once);
        QFETCH(int, twice);
        RunRig rig;
        QScrollBar *bar = rig.c.sensitivityBar;
        rig.mainWindow.show();
        rig.mainWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&rig.mainWindow));
        bar->setFocus(Qt::TabFocusReason);
        QTest::keyClick(bar, Qt::Key(key));
        QCOMPARE(bar->value(), once);
        QCOMPARE(QApplication::focusWidget(), bar);
        QCOMPARE(rig.mainWindow.runLoop().advice().adviceState, AdviceState::sensitivityMoved);
        QTest::keyClick(bar, Qt::Key(key));
        QCOMPARE(bar->value(), twice);
        QTest::keyClick(bar, Qt::Key_A);
        QCOMPARE(bar->value(), twice);
        QVERIFY(rig.c.tickerChooser->hasFocus());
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
