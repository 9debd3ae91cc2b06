#include "form1fixture.h"
#include "test_chart_support.h"

#include "net/runloop.h"
#include "ui/colours.h"
#include "ui/form1runhost.h"
#include "ui/form3.h"
#include "ui/qtcanvas.h"
#include "ui/runcontrols.h"

#include "support/testregistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <functional>

namespace {

constexpr Rgb white{255, 255, 255};

using Act = std::function<void(const Form1Controls &)>;
using Read = std::function<int(const RunState &)>;

// A started window holding two tickers over 80 days, its display on and its pauses instant;
// a script runs at the pause that ends each day.
struct RunRig {
    Form1Fixture fixture;
    Form1 &form = fixture.form();
    const Form1Controls &c = form.controls();
    std::function<void(int day)> atDayEnd;

    RunRig()
    {
        form.Form_Load();
        chartsupport::loadInto(form, {"AAA", "BBB"}, 80);
        c.Picture1->setBackColor(white);
        form.form3().controls().Picture1->setBackColor(white);
        form.runHost().setPause([this](int) {
            if (atDayEnd)
                atDayEnd(form.runLoop().state().currentDay);
        });
    }

    RunState &state() { return form.runLoop().state(); }
};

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
            rig.c.VScroll1->setValue(25000);
            rig.c.Text17->show();
            resetDone = true;
            click(rig.c.Command3);
        };
        const float weightBefore = rig.form.net.weight(1, 1, 1);
        rig.atDayEnd = [&](int day) {
            if (resetDone)
                daysAfterReset.push_back(day);
            if (day == 37 && !resetDone)
                whileRunning ? reset() : click(rig.c.Command1);
            else if (day == 41)
                click(rig.c.Command1);
        };
        click(rig.c.Command1);
        if (!whileRunning)
            reset();
        QVERIFY(!daysAfterReset.empty());
        QCOMPARE(daysAfterReset.front(), 38);
        QCOMPARE(daysAfterReset.back(), 41);
        QCOMPARE(rig.state().runState, std::string("stop"));
        QVERIFY(!rig.form.runLoop().active());
        QVERIFY(rig.form.net.weight(1, 1, 1) != weightBefore);
        QCOMPARE(rig.c.VScroll1->value(), 20000);
        QVERIFY(rig.c.Text17->isHidden());
    }

    // Typing 4 levels with empty levels 3 and 4 marks both green and arms the reshape, which a
    // further key release restarts; the reshape warns of the empty level 3 in pink.
    void shapeFieldEditsArmTheReshape()
    {
        RunRig rig;
        const Form1Controls &c = rig.c;
        c.Text5->setText(QStringLiteral(" 0"));
        c.Text7->clear();
        QTest::keyClick(c.Text7, Qt::Key_4);
        QCOMPARE(colours::backColor(c.Text5), (Rgb{150, 255, 150}));
        QCOMPARE(colours::backColor(c.Text6), (Rgb{150, 255, 150}));
        QVERIFY(c.Timer3->isActive());
        // Longer than the coarse timer's slack of 5 % either way.
        QTest::qWait(500);
        const int before = c.Timer3->remainingTime();
        QTest::keyClick(c.Text4, Qt::Key_Shift);
        QVERIFY(c.Timer3->remainingTime() > before);
        QCOMPARE(colours::backColor(c.Text4), (Rgb{200, 255, 200}));
        rig.form.runHost().runControls().Timer3_Timer();
        QVERIFY(!c.Timer3->isActive());
        QCOMPARE(colours::backColor(c.Text5), (Rgb{255, 150, 150}));
        for (QLineEdit *box : {c.Text4, c.Text6, c.Text7, c.Text8})
            QCOMPARE(colours::backColor(box), white);
        QCOMPARE(c.Text7->text(), QStringLiteral(" 4"));
        QCOMPARE(c.Text6->text(), QStringLiteral(" 2"));
        QCOMPARE(rig.form.net.levelCount, 4.0);
        QCOMPARE(rig.state().runState, std::string("stop"));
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
        rig.c.VScroll1->triggerAction(QAbstractSlider::SliderAction(action));
        QCOMPARE(rig.c.VScroll1->value(), value);
        QCOMPARE(rig.form.runLoop().advice().adviceState, 9);
    }

    void controlsReachTheLoop_data()
    {
        QTest::addColumn<Act>("act");
        QTest::addColumn<Read>("read");
        QTest::addColumn<int>("expected");
        const Read speed = [](const RunState &s) { return s.speedHeld; };
        const Read focus = [](const RunState &s) { return s.tickerListFocused; };
        QTest::newRow("speed pressed") << Act([](const Form1Controls &c) { QTest::mousePress(c.Command2, Qt::LeftButton); })
                                       << speed << 1;
        QTest::newRow("speed released") << Act([](const Form1Controls &c) {
            QTest::mousePress(c.Command2, Qt::LeftButton);
            QTest::mouseRelease(c.Command2, Qt::LeftButton);
        }) << speed << 0;
        QTest::newRow("ticker group focused") << Act([](const Form1Controls &c) {
            QFocusEvent in(QEvent::FocusIn);
            QCoreApplication::sendEvent(c.Text9, &in);
        }) << focus << 1;
        QTest::newRow("ticker chosen") << Act([](const Form1Controls &c) {
            c.Combo2->setCurrentIndex(1);
            emit c.Combo2->activated(1);
        }) << Read([](const RunState &s) { return s.chosenTicker; }) << 2;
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
