/*
 * Drives the run loop through a Rig of generated quotes and a scripted host whose yield and
 * hold-step hooks pause, resume, choose tickers, move the sensitivity or renew the network in the
 * middle of a run. The host records the day at each yield, the screens drawn, focus moves and how
 * deeply yields nest. The tests compare those records with the sequence the loop should produce;
 * deepest staying 1 shows that a toggle inside a yield started no second loop.
 */
#include "test_runloop_support.h"

#include "support/testregistry.h"

#include <QTest>

#include <vector>

using runloopsupport::Rig;

namespace {

// The days seen at the yields, from the index on.
std::vector<int> daysFrom(const std::vector<int> &days, std::size_t from, std::size_t count)
{
    // The end is clamped to the list's size, so a run that stopped early gives fewer than count
    // days; from must not exceed the size.
    return std::vector<int>(days.begin() + from, days.begin() + std::min(days.size(), from + count));
}

} // namespace

class TestRunLoop : public QObject {
    Q_OBJECT

private slots:
    void nothingLoadedShowsInstructions()
    {
        Rig rig(60, "NONE");
        rig.loop.toggleRun();
        QCOMPARE(rig.host.screens, (std::vector<std::string>{"instructions"}));
        QCOMPARE(rig.loop.state().runMode, RunMode::stopped);
        // With no ticker loaded the loop shows only the instructions, stays stopped and yields
        // exactly once.
        QCOMPARE(rig.host.yieldDays.size(), std::size_t(1));
    }

    void displayOffIsSwitchedOnFirst()
    {
        Rig rig(30);
        rig.host.display = false;
        rig.host.stopAfterPasses(1);
        rig.loop.toggleRun();
        QCOMPARE(rig.host.screens.front(), std::string("powerUp"));
        QCOMPARE(rig.host.passesCompleted, 1);
    }

    void pauseAndResumeProcessesTheDayAgain()
    {
        Rig rig(250);
        int yieldsOnDay37 = 0;
        rig.host.onYield = [&] {
            // Each day yields twice here, so the second yield on day 37 stops the run in the
            // middle of that day.
            if (rig.loop.state().currentDay == 37 && ++yieldsOnDay37 == 2)
                rig.loop.toggleRun();
        };
        rig.loop.toggleRun();
        QCOMPARE(rig.loop.state().runMode, RunMode::stopped);
        QCOMPARE(rig.loop.state().currentDay, 37);
        QVERIFY(!rig.loop.active());

        const std::size_t resumedAt = rig.host.yieldDays.size();
        rig.host.onYield = [&] {
            if (rig.loop.state().currentDay == 39)
                rig.loop.pause();
        };
        rig.loop.toggleRun();
        // Resuming repeats day 37 from its start: both of its yields come again before day 38.
        QCOMPARE(daysFrom(rig.host.yieldDays, resumedAt, 4), (std::vector<int>{37, 37, 38, 38}));
    }

    void pauseDuringTheHoldStartsANewPass()
    {
        Rig rig(40);
        rig.host.onHoldStep = [&] {
            if (rig.host.holdSteps == 100)
                rig.loop.toggleRun();
        };
        rig.loop.toggleRun();
        // With 40 days the hold follows the last day, so currentDay stands at 41; resuming from
        // there begins a new pass at day 1 rather than going on with the hold.
        QCOMPARE(rig.host.holdSteps, 100);
        QCOMPARE(rig.loop.state().currentDay, 41);

        rig.host.onHoldStep = nullptr;
        const std::size_t resumedAt = rig.host.yieldDays.size();
        rig.host.onYield = [&] {
            if (rig.loop.state().currentDay == 2)
                rig.loop.pause();
        };
        rig.loop.toggleRun();
        QCOMPARE(daysFrom(rig.host.yieldDays, resumedAt, 3), (std::vector<int>{1, 1, 2}));
    }

    void runPauseTwiceWithinOneDayKeepsRunning()
    {
        Rig rig(60);
        int yieldsOnDay10 = 0;
        rig.host.onYield = [&] {
            const int day = rig.loop.state().currentDay;
            if (day == 10 && ++yieldsOnDay10 == 2) {
                rig.loop.toggleRun();
                rig.loop.toggleRun();
                // Two toggles inside one yield leave the mode running, and deepest of 1 shows the
                // second toggle started no loop of its own.
                QCOMPARE(rig.loop.state().runMode, RunMode::running);
            }
            if (day == 12)
                rig.loop.pause();
        };
        rig.loop.toggleRun();
        QCOMPARE(rig.host.deepest, 1);
        QCOMPARE(rig.loop.state().currentDay, 12);
        QVERIFY(!rig.loop.active());
    }

    void noTargetDayNeverLearns_data()
    {
        QTest::addColumn<int>("horizon");
        // With 30 days a horizon of 30 or more leaves no day whose target lies within the data, so
        // passes end without training: no iteration, no weight change and no pass-end screen.
        QTest::newRow("h = N") << 30;
        QTest::newRow("h > N") << 45;
    }

    void noTargetDayNeverLearns()
    {
        QFETCH(int, horizon);
        Rig rig(30);
        rig.choose("BBB");
        rig.host.horizon = horizon;
        const std::vector<float> before = runloopsupport::allWeights(rig.net);
        rig.host.stopAfterPasses(3);
        rig.loop.toggleRun();
        QCOMPARE(rig.host.passesCompleted, 3);
        QCOMPARE(rig.net.iterationCount, std::int64_t(0));
        QVERIFY(runloopsupport::allWeights(rig.net) == before);
        QVERIFY(std::find(rig.host.screens.begin(), rig.host.screens.end(), "passEnd") == rig.host.screens.end());
    }

    void iterationCountGoesBeyondSixteenBits()
    {
        Rig rig(30);
        rig.net.iterationCount = 32767;
        rig.host.stopAfterPasses(2);
        rig.loop.toggleRun();
        // The count rises by one per pass here, 32767 + 2 = 32769, past the largest 16-bit signed
        // value.
        QCOMPARE(rig.net.iterationCount, std::int64_t(32769));
    }

    void speedButtonRemovesPausesAndFocusMoves_data()
    {
        QTest::addColumn<bool>("speed");
        QTest::newRow("held") << true;
        QTest::newRow("not held") << false;
    }

    void speedButtonRemovesPausesAndFocusMoves()
    {
        QFETCH(bool, speed);
        Rig rig(30);
        if (speed)
            rig.loop.holdSpeed();
        rig.host.onYield = [&] {
            if (rig.host.passesCompleted == 1 && rig.loop.state().currentDay == 5) {
                rig.choose("AAA");
                // Moving the sensitivity away and back during pass 1 gives the loop focus moves to
                // make; with speed held no focus move or pause happens, otherwise the ticker list
                // gets focus at least twice and the sensitivity once.
                rig.host.setSensitivity(25000);
                rig.host.setSensitivity(sensitivity::design);
            }
        };
        rig.host.stopAfterPasses(3);
        rig.loop.toggleRun();
        QCOMPARE(rig.host.passesCompleted, 3);
        if (speed) {
            QCOMPARE(rig.host.pauses, 0);
            QVERIFY(rig.host.focusMoves.empty());
        } else {
            QVERIFY(rig.host.pauses > 0);
            QVERIFY(std::count(rig.host.focusMoves.begin(), rig.host.focusMoves.end(), "Combo2") >= 2);
            QVERIFY(std::count(rig.host.focusMoves.begin(), rig.host.focusMoves.end(), "VScroll1") == 1);
        }
    }

    void anotherTickerGetsItsFrameAtTheNextDay()
    {
        Rig rig(40);
        rig.host.onYield = [&] {
            const int day = rig.loop.state().currentDay;
            if (day == 5 && rig.loop.state().chosenTicker == 0)
                rig.choose("CCC");
            if (day == 8)
                rig.loop.pause();
        };
        rig.loop.toggleRun();
        // Choosing CCC on day 5, when no ticker was chosen, clears the screen and draws a frame at
        // day 5; each later day then adds only its curves until the pause on day 8.
        QCOMPARE(rig.host.screens,
                 (std::vector<std::string>{"running", "clear", "frame 5", "curves 6", "curves 7", "curves 8"}));
    }

    void sensitivityStepFromDesignSnapsBack_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("result");
        using namespace sensitivity;
        // One snapStep either side of the design value snaps back to it; two steps or a
        // track-click value stay as given, and each move leaves the advice at sensitivityMoved.
        QTest::newRow("one step up") << design - snapStep << design;
        QTest::newRow("one step down") << design + snapStep << design;
        QTest::newRow("two steps") << design + 2 * snapStep << design + 2 * snapStep;
        QTest::newRow("track click") << 19840 << 19840;
    }

    void sensitivityStepFromDesignSnapsBack()
    {
        QFETCH(int, value);
        QFETCH(int, result);
        Rig rig(30);
        rig.host.setSensitivity(value);
        QCOMPARE(rig.host.sensitivityValue, result);
        QCOMPARE(rig.loop.advice().adviceState, AdviceState::sensitivityMoved);
        QCOMPARE(rig.loop.advice().previousAdviceState, AdviceState::sensitivityMoved);
    }

    void resetWhileRunningKeepsTheDay()
    {
        Rig rig(60);
        std::vector<float> renewed;
        int yieldsOnDay30 = 0;
        rig.host.onYield = [&] {
            const int day = rig.loop.state().currentDay;
            if (day == 30 && ++yieldsOnDay30 == 2) {
                rig.loop.pause();
                rig.loop.renewNetwork();
                renewed = runloopsupport::allWeights(rig.net);
                rig.loop.toggleRun();
            }
            if (day == 32)
                rig.loop.pause();
        };
        rig.loop.toggleRun();
        // The reset happens inside a yield on day 30 and the run goes on to days 31 and 32 in the
        // same loop, so the day is kept instead of the pass restarting.
        QCOMPARE(rig.host.deepest, 1);
        QCOMPARE(rig.loop.state().currentDay, 32);
        QVERIFY(std::find(rig.host.yieldDays.begin(), rig.host.yieldDays.end(), 31) != rig.host.yieldDays.end());
        // The load drew the first weights; the reset draws the generator's next ones.
        NeuralNet secondDraw;
        secondDraw.randomizeWeights();
        secondDraw.randomizeWeights();
        QVERIFY(renewed == runloopsupport::allWeights(secondDraw));
        // The reset clears the iteration count, and it is still 0 when the run stops at day 32.
        QCOMPARE(rig.net.iterationCount, std::int64_t(0));
    }
};

ORVENIX_TEST(TestRunLoop)
#include "test_runloop.moc"
