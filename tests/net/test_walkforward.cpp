#include "net/walkforward.h"

#include "net/kernelteam.h"

#include "core/loadobserver.h"
#include "core/quoteloader.h"
#include "support/testregistry.h"

#include <QTest>

#include <atomic>
#include <string>
#include <utility>

namespace {

constexpr int allDays = 12;

// AAA closes at d * d / 4 on day d; BBB starts on day 4 and closes at 50 - d.
std::string quotes()
{
    std::string text;
    for (int d = 1; d <= allDays; ++d) {
        const std::string date = "D" + std::to_string(d);
        text += date + ",AAA,0,0,0," + std::to_string(d * d / 4.0) + ",100\n";
        if (d >= 4)
            text += date + ",BBB,0,0,0," + std::to_string(50 - d) + ",200\n";
    }
    return text;
}

struct Loaded {
    QuoteHistory history;
    LoadOutcome outcome;
};

void load(Loaded &loaded)
{
    LoadRequest request;
    request.quoteFile = "quotes.txt";
    request.tickerList = "AAA, BBB";
    request.tickerPosition = "2";
    request.datePosition = "1";
    request.closePosition = "6";
    request.volumePosition = "7";
    NullLoadObserver observer;
    loaded.outcome = QuoteLoader::loadText(quotes(), request, observer, &loaded.history);
}

// A stand-in for a run: its change tells the days of the store it ran on and BBB's values in
// them; its lamps are green on odd days.
RunEnd storeShape(LoadOutcome &asOfDay)
{
    RunEnd end;
    end.predictedChange = asOfDay.data.dayCount * 1000 + asOfDay.data.valueCounts[2];
    end.matchLamp = lampColour::green;
    end.sensitivityLamp = asOfDay.data.dayCount % 2 ? lampColour::green : lampColour::orange;
    return end;
}

} // namespace

class TestWalkForward : public QObject {
    Q_OBJECT

private slots:
    void testDaysRunFromFirstByStepToTheLastKnownOutcome()
    {
        WalkForwardPlan plan;
        plan.horizon = 3;
        plan.firstDay = 2;
        plan.step = 4;
        QCOMPARE(testDays(plan, allDays), (std::vector<int>{2, 6}));
        plan.step = 1;
        plan.firstDay = 9;
        QCOMPARE(testDays(plan, allDays), (std::vector<int>{9}));
        plan.firstDay = 10;
        QVERIFY(testDays(plan, allDays).empty());
    }

    // Each test day runs on the store as of the day; the actual change and the drift come
    // from the closes of the loaded store, the date from the chosen ticker's lines.
    void eachDayRunsOnItsOwnStore_data()
    {
        QTest::addColumn<int>("jobs");
        QTest::newRow("one thread") << 1;
        QTest::newRow("three threads") << 3;
    }

    void eachDayRunsOnItsOwnStore()
    {
        QFETCH(int, jobs);
        Loaded loaded;
        load(loaded);
        QVERIFY(loaded.outcome.yieldedData());
        WalkForwardPlan plan;
        plan.firstDay = 2;
        plan.step = 3;
        plan.horizon = 1;
        plan.ticker = 2;
        plan.jobs = jobs;
        std::vector<std::pair<int, int>> reported;
        const std::vector<TestDay> days = walkForward(
                                              loaded.history, loaded.outcome.data, plan,
                                              [] { return TestDayRun(storeShape); },
                                              [&reported](int done, int total) { reported.emplace_back(done, total); })
                                              .days;
        QCOMPARE(reported, (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
        QCOMPARE(days.size(), std::size_t(4));
        const int expectedDays[] = {2, 5, 8, 11};
        for (std::size_t i = 0; i < days.size(); ++i) {
            const int d = expectedDays[i];
            QCOMPARE(days[i].day, d);
            QCOMPARE(days[i].end.predictedChange, d * 1000.0 + std::max(0, d - 3));
            QCOMPARE(days[i].green(), d % 2 == 1);
        }
        QCOMPARE(days[0].date, std::string());
        QCOMPARE(days[1].date, std::string("D5"));
        QCOMPARE(days[1].actual, -1.0);
        QCOMPARE(days[3].actual, -1.0);
        // BBB's first 3 days hold its column mean, 378 / 12 = 31.5 (those days counting as 0);
        // from day 4 on it closes at 50 - d.
        QCOMPARE(days[0].actual, 0.0);
        QCOMPARE(days[1].drift, (0 + 0 + 14.5 - 1) / 4);
        QCOMPARE(days[3].drift, (0 + 0 + 14.5 - 7) / 10);
    }

    // More workers than test days or cores would only share the cores: the count stops at both.
    void workersStopAtTheTestDaysAndCores_data()
    {
        QTest::addColumn<int>("jobs");
        QTest::addColumn<int>("testDays");
        QTest::addColumn<int>("workers");
        const int cores = processorCores();
        QTest::newRow("one job") << 1 << 50 << 1;
        QTest::newRow("as many jobs as cores") << cores << 50 << cores;
        QTest::newRow("1024 jobs") << 1024 << 5000 << cores;
        QTest::newRow("more jobs than test days") << 1024 << 1 << 1;
        QTest::newRow("no test day") << 4 << 0 << 1;
    }

    void workersStopAtTheTestDaysAndCores()
    {
        QFETCH(int, jobs);
        QFETCH(int, testDays);
        QFETCH(int, workers);
        WalkForwardPlan plan;
        plan.jobs = jobs;
        QCOMPARE(walkForwardWorkers(plan, testDays), workers);
    }

    // Each worker makes its run once and calls it for its days in turn, so what a run keeps
    // from day to day is made once a worker, whatever the number of jobs.
    void eachWorkerMakesItsRunOnce()
    {
        Loaded loaded;
        load(loaded);
        QVERIFY(loaded.outcome.yieldedData());
        WalkForwardPlan plan;
        plan.firstDay = 1;
        plan.horizon = 1;
        plan.jobs = 1024;
        std::atomic<int> made{0};
        std::atomic<int> calls{0};
        const std::vector<TestDay> days = walkForward(loaded.history, loaded.outcome.data, plan, [&] {
                                              ++made;
                                              return TestDayRun([&calls](LoadOutcome &asOfDay) {
                                                  ++calls;
                                                  return storeShape(asOfDay);
                                              });
                                          }).days;
        QCOMPARE(days.size(), std::size_t(allDays - 1));
        QCOMPARE(made.load(), walkForwardWorkers(plan, allDays - 1));
        QCOMPARE(calls.load(), allDays - 1);
        for (const TestDay &day : days)
            QCOMPARE(day.end.predictedChange, day.day * 1000.0 + std::max(0, day.day - 3));
    }

    // A cancel stops the workers taking new test days: the days under way end and the call
    // returns none of them; a cancel after the last day has been taken changes nothing.
    void aCancelTakesNoNewDay_data()
    {
        QTest::addColumn<int>("jobs");
        QTest::addColumn<int>("cancelAtCall");
        QTest::addColumn<int>("calls");
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("before the first day") << 1 << 0 << 0 << true;
        QTest::newRow("during the first day") << 1 << 1 << 1 << true;
        QTest::newRow("during the third day") << 1 << 3 << 3 << true;
        QTest::newRow("during the last day") << 1 << 4 << 4 << false;
        QTest::newRow("two threads, before the first day") << 2 << 0 << 0 << true;
    }

    void aCancelTakesNoNewDay()
    {
        QFETCH(int, jobs);
        QFETCH(int, cancelAtCall);
        QFETCH(int, calls);
        QFETCH(bool, cancelled);
        Loaded loaded;
        load(loaded);
        QVERIFY(loaded.outcome.yieldedData());
        WalkForwardPlan plan;
        plan.firstDay = 2;
        plan.step = 3;
        plan.horizon = 1;
        plan.jobs = jobs;
        std::atomic<bool> cancel{cancelAtCall == 0};
        std::atomic<int> runs{0};
        const WalkForwardResult result = walkForward(
            loaded.history, loaded.outcome.data, plan,
            [&] {
                return TestDayRun([&](LoadOutcome &asOfDay) {
                    if (++runs == cancelAtCall)
                        cancel = true;
                    return storeShape(asOfDay);
                });
            },
            {}, &cancel);
        QCOMPARE(runs.load(), calls);
        QCOMPARE(result.cancelled, cancelled);
        QCOMPARE(result.days.size(), cancelled ? std::size_t(0) : std::size_t(4));
    }
};

ORVENIX_TEST(TestWalkForward)
#include "test_walkforward.moc"
