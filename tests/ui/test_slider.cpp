/*
 * Tests the days slider by feeding pointer places to the DaysSlider object (trackKnob,
 * knobPressed, animateKnob, knobReleased) or by sending real mouse and key events to the knob and
 * the track. Each test then reads back the slider state, the knob's x and the run's state. Every
 * test builds its own DataSideFixture, so no row inherits another's slider or run. pointerFor
 * turns a wanted share of the track into the pointer offset those calls take. The mouse and key
 * tests first load a paused run, so that a release or an arrow key can be seen restarting it.
 */
#include "test_chart_support.h"
#include "test_loadsupport.h"
#include "windowcontrols.h"

#include "net/sensitivity.h"
#include "ui/platform/twips.h"
#include "ui/run/daysslider.h"

#include "support/testregistry.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include <cmath>

namespace {

// Width in twips, the unit in which the slider calls take their pointer and in which the expected
// lefts below are written.
double twipsWide(const QWidget *control)
{
    return twips::fromPixelsX(control->width());
}

// The pointer's place, in twips from the knob's left edge, that asks for the knob's left edge at
// the given share of the track.
double pointerFor(const WindowControls &c, double percent)
{
    // The wanted left edge in twips: with the 5775-twip track checked below, 50 percent gives
    // 2887.5.
    const double target = percent * twipsWide(c.daysSliderArea) / 100;
    // The pointer is read relative to the knob, so the knob's current left is taken off and half
    // its width added back; the knob's left plus this pointer less half its width then equals the
    // target.
    return target - twips::fromPixelsX(c.sliderKnob->x()) + twipsWide(c.sliderKnob) / 2;
}

} // namespace

class TestSlider : public QObject {
    Q_OBJECT

private slots:
    // The expected horizons are the slider days times five sevenths, rounded down, and zero below
    // the track: 100 gives 71.4, so 71, and 1 gives 0.7, so 0. The slider days themselves are not
    // limited to the track.
    void knobRequestSetsTheDays_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<int>("sliderDays");
        QTest::addColumn<int>("horizonDays");
        QTest::newRow("21") << 21.0 << 21 << 15;
        QTest::newRow("7") << 7.0 << 7 << 5;
        QTest::newRow("1") << 1.0 << 1 << 0;
        QTest::newRow("100") << 100.0 << 100 << 71;
        QTest::newRow("left of the track") << -3.0 << -3 << 0;
        QTest::newRow("right of the track") << 120.0 << 120 << 85;
        // 20.5 and 21.5 both round to the even day, so a half goes down in one row and up in the
        // other.
        QTest::newRow("half down to even") << 20.5 << 20 << 14;
        QTest::newRow("half up to even") << 21.5 << 22 << 15;
        // A pointer far past the track is still taken as it is: 1000000 days, and 714285 business
        // days from 714285.7.
        QTest::newRow("far right of the track") << 1e6 << 1000000 << 714285;
    }

    void knobRequestSetsTheDays()
    {
        QFETCH(double, percent);
        QFETCH(int, sliderDays);
        QFETCH(int, horizonDays);
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        // Button 1 is the left button, as in the rows of timerPlacesTheKnob.
        mainWindow.daysSlider().trackKnob(1, pointerFor(fixture.controls(), percent));
        QCOMPARE(mainWindow.daysSlider().state().sliderDays, sliderDays);
        QCOMPARE(mainWindow.daysSlider().state().horizonDays, horizonDays);
    }

    void dragWithTheMouseFollowsThePointerAndReleasesTheRun()
    {
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        const WindowControls c = fixture.controls();
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        // A run paused at its first day, with the chosen ticker's frame drawn.
        chartsupport::loadInto(mainWindow, {"AAA", "BBB"}, 30);
        c.tickerChooser->setEditText(QStringLiteral("AAA"));
        mainWindow.runLoop().toggleRun();
        const RunState &run = mainWindow.runLoop().state();
        QVERIFY(run.frameDrawn);
        QCOMPARE(run.runMode, RunMode::stopped);
        QLabel *knob = c.sliderKnob;
        // A press inside the knob starts the knob's timer and turns chart drawing off for the
        // length of the drag.
        QTest::mousePress(knob, Qt::LeftButton, {}, QPoint(5, 10));
        QVERIFY(c.knobTimer->isActive());
        QCOMPARE(mainWindow.daysSlider().state().drawEnabled, false);
        // Moving a whole track width to the right asks for more than the track's 100 days.
        QTest::mouseMove(knob, QPoint(5 + c.daysSliderArea->width(), 10));
        QVERIFY(mainWindow.daysSlider().state().sliderDays > 100);
        // The knob stops 2 pixels short of where its right edge would meet the track's right edge.
        const int lastPlace = c.daysSliderArea->width() - knob->width() - 2;
        // QTRY is needed because the timer moves the knob towards the pointer over several ticks,
        // not at once.
        QTRY_COMPARE(knob->x(), lastPlace);
        // The release is given at the cursor's real place, because the last move may not have left
        // the pointer where it was asked to go.
        QTest::mouseRelease(knob, Qt::LeftButton, {}, knob->mapFromGlobal(QCursor::pos()));
        // The release restarts the paused run with the new horizon, and the old frame is no longer
        // counted as drawn.
        QCOMPARE(run.runMode, RunMode::running);
        QCOMPARE(run.frameDrawn, false);
        QVERIFY(!c.knobTimer->isActive());
        QCOMPARE(mainWindow.daysSlider().state().drawEnabled, true);
        QCOMPARE(knob->x(), lastPlace);
    }

    void timerPlacesTheKnob_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<double>("percent");
        QTest::addColumn<double>("left"); // twips
        QTest::newRow("left button on the track") << 1 << 50.0 << 2887.5;
        QTest::newRow("left button left of the track") << 1 << -20.0 << 0.0;
        // Beyond the end the knob's left is held at a fixed limit below the track's 5775 twips,
        // however far the pointer goes.
        QTest::newRow("left button beyond the end") << 1 << 150.0 << 5775.0 - 165 - 30;
        // With button 2 the knob goes to the track's start, whatever the pointer.
        QTest::newRow("right button parks the knob") << 2 << 50.0 << 0.0;
    }

    void timerPlacesTheKnob()
    {
        QFETCH(int, button);
        QFETCH(double, percent);
        QFETCH(double, left);
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        const WindowControls c = fixture.controls();
        // The expected lefts assume this width, so a different layout fails here rather than in
        // the comparison below.
        QCOMPARE(twipsWide(c.daysSliderArea), 5775.0);
        mainWindow.daysSlider().knobPressed(button, pointerFor(c, percent));
        // A single animation step is enough to bring the knob to the expected place.
        mainWindow.daysSlider().animateKnob();
        // The twips are rounded before they are converted, so 2887.5 goes through nearbyint first.
        QCOMPARE(c.sliderKnob->x(), twips::toPixelsX(std::nearbyint(left)));
    }

    void releaseLiftsASensitivityOfZeroRate_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        using namespace sensitivity;
        // Settings past lastLearning, up to maximum, are lifted to design by a release, while
        // lastLearning itself is kept.
        QTest::newRow("bottom") << maximum << design;
        QTest::newRow("first of the zero zone") << lastLearning + 1 << design;
        QTest::newRow("last with a rate") << lastLearning << lastLearning;
    }

    void releaseLiftsASensitivityOfZeroRate()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        windowControls(mainWindow).sensitivityBar->setValue(before);
        // A left-button press and release at pointer 0 is enough to trigger the lift.
        mainWindow.daysSlider().knobPressed(1, 0);
        mainWindow.daysSlider().knobReleased(1, 0);
        QCOMPARE(windowControls(mainWindow).sensitivityBar->value(), after);
    }

    // The slider is a Tab stop whose arrows move the horizon a business day at a time, to the
    // fewest calendar days that give it, within the track; the knob goes where the layout puts
    // it, the run gets the horizon as at a release, and the focus stays for the next key.
    void arrowKeysStepTheHorizon_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("sliderDays");
        QTest::addColumn<int>("horizonDays");
        // The fixture starts at 21 days, 15 business days, as the "right and back" row shows. One
        // step right asks for 16, and the fewest days whose five sevenths round down to 16 is 23,
        // since 22 gives only 15.7.
        QTest::newRow("right") << QList<int>{Qt::Key_Right} << 23 << 16;
        QTest::newRow("up") << QList<int>{Qt::Key_Up} << 23 << 16;
        // 14 business days need 20 days, because 19 gives 13.6.
        QTest::newRow("left") << QList<int>{Qt::Key_Left} << 20 << 14;
        QTest::newRow("down twice") << QList<int>{Qt::Key_Down, Qt::Key_Down} << 19 << 13;
        QTest::newRow("right and back") << QList<int>{Qt::Key_Right, Qt::Key_Left} << 21 << 15;
        // Sixteen steps is one more than the 15 that reach zero, so the extra step holds at 0.
        QTest::newRow("past the start") << QList<int>(16, Qt::Key_Left) << 0 << 0;
        // Sixty steps is more than the 56 from 15 to the track's 71, so the slider ends at 100
        // days.
        QTest::newRow("past the end") << QList<int>(60, Qt::Key_Right) << 100 << 71;
    }

    void arrowKeysStepTheHorizon()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, sliderDays);
        QFETCH(int, horizonDays);
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        const WindowControls c = fixture.controls();
        mainWindow.show();
        mainWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
        // A run paused at its first day, with the chosen ticker's frame drawn.
        chartsupport::loadInto(mainWindow, {"AAA", "BBB"}, 30);
        c.tickerChooser->setEditText(QStringLiteral("AAA"));
        mainWindow.runLoop().toggleRun();
        const RunState &run = mainWindow.runLoop().state();
        QVERIFY(run.frameDrawn);
        c.sensitivityBar->setValue(sensitivity::maximum);
        // The focus is given as Tab would give it, so the keys are handled the way they are for a
        // Tab stop.
        c.daysSliderArea->setFocus(Qt::TabFocusReason);
        for (int key : keys)
            QTest::keyClick(c.daysSliderArea, Qt::Key(key));
        QCOMPARE(mainWindow.daysSlider().state().sliderDays, sliderDays);
        QCOMPARE(mainWindow.daysSlider().state().horizonDays, horizonDays);
        // The knob's left in pixels is the track's width scaled by the days, rounded.
        QCOMPARE(c.sliderKnob->x(), int(std::nearbyint(c.daysSliderArea->width() * sliderDays / 100.0)));
        QCOMPARE(run.runMode, RunMode::running);
        QCOMPARE(run.frameDrawn, false);
        QCOMPARE(c.sensitivityBar->value(), sensitivity::design);
        QCOMPARE(QApplication::focusWidget(), c.daysSliderArea);
    }
};

ORVENIX_TEST(TestSlider)
#include "test_slider.moc"
