#include "net/walkforwardstatistics.h"

#include "support/testregistry.h"

#include <QTest>

#include <cmath>

namespace {

TestDay testDay(double predicted, double actual, double drift, bool green)
{
    TestDay day;
    day.end.predictedChange = predicted;
    day.end.matchLamp = lampColour::green;
    day.end.sensitivityLamp = green ? lampColour::green : lampColour::yellow;
    day.actual = actual;
    day.drift = drift;
    return day;
}

// Errors of the network: -1, -2, 0.5, 0; of no change: -2, -1, 1, 2; of the drift: -1.5,
// -0.5, 1, 1. Days 1 and 3 are green.
const std::vector<TestDay> table{
    testDay(1.0, 2.0, 0.5, true),
    testDay(-1.0, 1.0, 0.5, false),
    testDay(-0.5, -1.0, 0.0, true),
    testDay(-2.0, -2.0, -1.0, false),
};

} // namespace

class TestWalkForwardStatistics : public QObject {
    Q_OBJECT

private slots:
    void figuresOfAHandComputedTable()
    {
        const WalkForwardSummary summary = summarize(table);
        QCOMPARE(summary.network.days, 4);
        QCOMPARE(summary.network.meanAbsoluteError, 0.875);
        QCOMPARE(summary.network.rootMeanSquareError, std::sqrt(5.25 / 4));
        QCOMPARE(summary.network.sameSignShare, 0.75);
        QCOMPARE(summary.noChange.meanAbsoluteError, 1.5);
        QCOMPARE(summary.noChange.rootMeanSquareError, std::sqrt(10.0 / 4));
        QCOMPARE(summary.drift.meanAbsoluteError, 1.0);
        QCOMPARE(summary.drift.rootMeanSquareError, std::sqrt(4.5 / 4));
        QCOMPARE(summary.rmseRatio, std::sqrt(5.25 / 10));
        QCOMPARE(summary.green.days, 2);
        QCOMPARE(summary.green.meanAbsoluteError, 0.75);
        QCOMPARE(summary.green.rootMeanSquareError, std::sqrt(1.25 / 2));
        QCOMPARE(summary.green.sameSignShare, 1.0);
        QCOMPARE(summary.other.days, 2);
        QCOMPARE(summary.other.meanAbsoluteError, 1.0);
        QCOMPARE(summary.other.rootMeanSquareError, std::sqrt(2.0));
        QCOMPARE(summary.other.sameSignShare, 0.5);
        // The network's error is smaller than the actual change on days 1, 3 and 4.
        QCOMPARE(summary.beatsNoChangeShare, 0.75);
    }

    // No green day gives NaN figures for the green days; actual changes all 0 leave the ratio
    // undefined, and a predicted 0 then has the actual change's sign.
    void emptySetsAndZeroChangesAreNaN()
    {
        const WalkForwardSummary summary = summarize({testDay(0.0, 0.0, 0.0, false), testDay(1.0, 0.0, 0.0, false)});
        QCOMPARE(summary.green.days, 0);
        QVERIFY(std::isnan(summary.green.meanAbsoluteError));
        QVERIFY(std::isnan(summary.green.rootMeanSquareError));
        QVERIFY(std::isnan(summary.green.sameSignShare));
        QVERIFY(std::isnan(summary.rmseRatio));
        QCOMPARE(summary.network.sameSignShare, 0.5);
        QCOMPARE(summary.noChange.rootMeanSquareError, 0.0);
        // An actual change of 0 cannot be beaten, not even by a predicted 0.
        QCOMPARE(summary.beatsNoChangeShare, 0.0);
        QVERIFY(std::isnan(summarize({}).beatsNoChangeShare));
    }
};

ORVENIX_TEST(TestWalkForwardStatistics)
#include "test_walkforwardstatistics.moc"
