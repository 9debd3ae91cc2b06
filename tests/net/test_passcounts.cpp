/*
 * Checks that resuming a run from a saved network with very high iteration and pass counts stops
 * both counts at maxPasses instead of overflowing. Each case loads two generated tickers and
 * captures the run's network. It then overwrites both counts with the start value, resumes and
 * trains BBB, and reads the report back from a temporary file. The report must hold two lines, one
 * per pass, and the network and the host must end with the same count.
 */
#include "test_runloop_support.h"

#include "net/networkmatch.h"
#include "net/scheduledrun.h"

#include "support/testregistry.h"

#include <QTest>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

namespace {

constexpr qint64 maxPasses = 999'999'999'999'999;

// What a report written to a temporary file holds once the run has ended.
std::string reportText(std::FILE *report)
{
    std::string text;
    // The run has written to the file, so its position is at the end; rewinding lets the reads
    // start from the top, and the loop stops when fread returns 0.
    std::rewind(report);
    char buffer[512];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, report))
        text.append(buffer, read);
    return text;
}

} // namespace

class TestPassCounts : public QObject {
    Q_OBJECT

private slots:
    // A run going on from a network whose counts are high counts on without overflowing: its
    // counts stop at the largest one a network file keeps, and one past it is left as it is.
    void countingStopsAtTheBound_data()
    {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("afterTwo");
        QTest::newRow("two below the bound") << maxPasses - 2 << maxPasses;
        QTest::newRow("just below the bound") << maxPasses - 1 << maxPasses;
        QTest::newRow("at the bound") << maxPasses << maxPasses;
        QTest::newRow("64-bit maximum") << std::numeric_limits<qint64>::max() << std::numeric_limits<qint64>::max();
    }

    void countingStopsAtTheBound()
    {
        QFETCH(qint64, start);
        QFETCH(qint64, afterTwo);
        RunRecipe recipe;
        recipe.sliderDays = 7;
        recipe.schedule = {ScheduleStep{20000, 2}};
        std::FILE *report = std::tmpfile();
        QVERIFY(report != nullptr);
        RunData data;
        ScheduledRun run(recipe, report, data);
        LoadOutcome outcome = runloopsupport::loadOutcome(runloopsupport::quoteText({"AAA", "BBB"}, 30), "AAA, BBB");
        QVERIFY(run.install(outcome));
        SavedNetwork saved;
        captureRun(run.loop, 20000, recipe.sliderDays, saved);
        // Both counts get the same start, so each report line is expected to show pass and
        // iterations equal.
        saved.iterationCount = start;
        saved.passCount = start;
        run.resume(saved);
        run.train("BBB");

        const std::string text = reportText(report);
        std::fclose(report);
        const std::string after = std::to_string(afterTwo);
        // Below the bound the first pass adds one; at or above it the count stays, so 2^63 - 1 is
        // expected back unchanged rather than wrapped.
        const std::string afterOne = std::to_string(start < maxPasses ? start + 1 : start);
        const std::string firstLine = "pass=" + afterOne + " iterations=" + afterOne + " ";
        const std::string secondLine = "\npass=" + after + " iterations=" + after + " ";
        QVERIFY2(text.starts_with(firstLine), text.c_str());
        QVERIFY2(text.find(secondLine) != std::string::npos, text.c_str());
        QCOMPARE(std::count(text.begin(), text.end(), '\n'), 2);
        QCOMPARE(qint64{run.net.iterationCount}, afterTwo);
        QCOMPARE(qint64{run.host.passes()}, afterTwo);
    }
};

ORVENIX_TEST(TestPassCounts)
#include "test_passcounts.moc"
