#include "test_runloop_support.h"

#include "support/testregistry.h"

#include <QTest>

#include <vector>

using runloopsupport::Rig;

namespace {

enum class LoadEnd { succeeded, noData, failed, failedThenSliderReleased, stillRebuilding };

// A load performed by a handler during one of the loop's yields, as the window's loader does:
// the run is paused and the store is marked as being rebuilt; the new data is
// installed at the end, then Run/Pause is performed when the load finished.
void loadDuringYield(Rig &rig, LoadEnd end)
{
    rig.loop.pause();
    rig.store.loadState = LoadState::loading;
    switch (end) {
    case LoadEnd::succeeded:
    case LoadEnd::noData:
        rig.host.chosenTickerText = "TK";
        rig.load(40, end == LoadEnd::succeeded ? "AAA, DDD" : "NONE");
        rig.loop.toggleRun();
        break;
    case LoadEnd::failed:
    case LoadEnd::failedThenSliderReleased:
        rig.store.tickerCount = 0;
        rig.store.loadState = LoadState::done;
        if (end == LoadEnd::failedThenSliderReleased)
            rig.loop.resumeAfterSliderRelease();
        break;
    case LoadEnd::stillRebuilding:
        break;
    }
}

} // namespace

class TestRunLoopLoad : public QObject {
    Q_OBJECT

private slots:
    // The load replaces 80 days of three tickers by 40 days of two while the loop stands at day
    // 50: the pass restarts at day 1 on the new data with the default shape for two tickers.
    void successfulLoadCarriesOnWithTheNewData()
    {
        Rig rig(80);
        rig.choose("AAA");
        bool loaded = false;
        rig.host.onYield = [&] {
            if (!loaded && rig.loop.state().currentDay == 50) {
                loaded = true;
                loadDuringYield(rig, LoadEnd::succeeded);
            }
        };
        int dayAtPassEnd = 0;
        rig.host.onHoldStep = [&] {
            dayAtPassEnd = rig.loop.state().currentDay;
            rig.loop.pause();
        };
        rig.loop.toggleRun();
        QCOMPARE(rig.host.deepest, 1);
        QCOMPARE(dayAtPassEnd, 41);
        QCOMPARE(rig.store.dayCount, 40);
        QCOMPARE(rig.net.levelSizes[1], 5.0);
        QCOMPARE(rig.net.iterationCount, std::int64_t(1));
        QCOMPARE(rig.loop.state().outputScale, 10 * std::sqrt(40.0));
        const auto &days = rig.host.yieldDays;
        const auto at = std::find(days.begin(), days.end(), 50);
        QCOMPARE(std::vector<int>(at, at + 4), (std::vector<int>{50, 1, 2, 2}));
    }

    void loadWithoutDataEndsTheLoop_data()
    {
        QTest::addColumn<int>("end");
        QTest::newRow("no data") << int(LoadEnd::noData);
        QTest::newRow("failed") << int(LoadEnd::failed);
        QTest::newRow("failed, then slider released") << int(LoadEnd::failedThenSliderReleased);
        QTest::newRow("store still being rebuilt") << int(LoadEnd::stillRebuilding);
    }

    void loadWithoutDataEndsTheLoop()
    {
        QFETCH(int, end);
        Rig rig(80);
        rig.choose("BBB");
        bool loaded = false;
        std::vector<float> weightsAfterLoad;
        rig.host.onYield = [&] {
            if (!loaded && rig.loop.state().currentDay == 50) {
                loaded = true;
                loadDuringYield(rig, LoadEnd(end));
                weightsAfterLoad = runloopsupport::allWeights(rig.net);
            }
        };
        rig.loop.toggleRun();
        QVERIFY(!rig.loop.active());
        QCOMPARE(rig.host.yieldDays.back(), 50);
        QCOMPARE(std::count(rig.host.yieldDays.begin(), rig.host.yieldDays.end(), 51), 0);
        QVERIFY(runloopsupport::allWeights(rig.net) == weightsAfterLoad);
        if (LoadEnd(end) == LoadEnd::noData)
            QCOMPARE(rig.host.screens.back(), std::string("instructions"));
    }
};

ORVENIX_TEST(TestRunLoopLoad)
#include "test_runloop_load.moc"
