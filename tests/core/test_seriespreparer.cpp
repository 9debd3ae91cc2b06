/*
 * Tests the series a load prepares. A ticker with fewer values is shifted to end on the last day,
 * messages follow the list order, and each column is centred and scaled to a root mean square of
 * the square root of the day count. Chart units are also checked. tickerLines builds alternating
 * closes and rising volumes, and rootMeanSquare reads a column over the store's days.
 */
#include "core/quoteloader.h"

#include "core/loadmessages.h"

#include "quotetext.h"
#include "recordingobserver.h"
#include "support/testregistry.h"

#include <QTest>

#include <cmath>
#include <string>

namespace {

LoadOutcome loadText(const std::string &text, const LoadRequest &request)
{
    RecordingObserver observer;
    return QuoteLoader::loadText(text, request, observer);
}

// Closes alternating around 10 by +-swing (root mean square swing), volumes rising.
std::string tickerLines(const std::string &ticker, int count, double swing)
{
    // i = 1 gives close 10 + swing and volume 1000; i = 2 gives 10 - swing and 2000.
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += quoteLine("day" + std::to_string(i), ticker, std::to_string(i % 2 ? 10 + swing : 10 - swing),
                          std::to_string(1000 * i));
    return text;
}

double rootMeanSquare(const MarketDataStore &data, int column)
{
    double sum = 0;
    for (int d = 1; d <= data.dayCount; ++d)
        sum += data.series(column, d) * data.series(column, d);
    return std::sqrt(sum / data.dayCount);
}

} // namespace

class TestSeriesPreparer : public QObject {
    Q_OBJECT

private slots:
    void shorterTickerEndsOnTheLastDay()
    {
        LoadRequest request = defaultRequest("LONG, SHORT, NONE");
        // LONG has 300 values, SHORT 250 and NONE none, so SHORT's columns 3 and 4 are shifted by
        // 50 days.
        const LoadOutcome outcome = loadText(tickerLines("LONG", 300, 3) + tickerLines("SHORT", 250, 0.5), request);
        const MarketDataStore &data = outcome.data;
        QVERIFY(outcome.yieldedData());
        QCOMPARE(data.dayCount, 300);
        QCOMPARE(data.valueCounts[2], 250);
        for (int d = 1; d <= 50; ++d) {
            QCOMPARE(data.series(3, d), 0.0);
            QCOMPARE(data.series(4, d), 0.0);
        }
        // SHORT's first value (10.5, volume 1000) now stands on day 51.
        QCOMPARE(data.series(3, 51) * data.columnNorms[3] / 300 + data.columnMeans[3], 10.5);
        QCOMPARE(data.series(4, 51) * data.columnNorms[4] / 300 + data.columnMeans[4], 1000.0);
        // The mean divides SHORT's 250 values by all 300 days: 125 closes of 10.5 and 125 of 9.5.
        QCOMPARE(data.columnMeans[3], 10.5 * 125 / 300 + 9.5 * 125 / 300);
    }

    void messagesFollowTheList()
    {
        const LoadOutcome outcome = loadText(tickerLines("LONG", 300, 3) + tickerLines("SHORT", 250, 0.5),
                                             defaultRequest("NONE, SHORT, LONG"));
        // Messages come in list order: NONE missing from the file, then SHORT's 50 missing values.
        // LONG gets none.
        QCOMPARE(outcome.messages,
                 (std::vector<std::string>{LoadMessages::tickerNotLoadedFile("NONE", "quotes.txt", "2"),
                                           LoadMessages::missingValues(50, "SHORT", "quotes.txt")}));
        LoadRequest folder = defaultRequest("NONE, SHORT, LONG");
        folder.sourceKind = SourceKind::csvFolder;
        folder.csvFolder = "/csv";
        // From a folder, the messages name the folder instead of the file.
        const LoadOutcome imported = loadText(tickerLines("LONG", 300, 3), folder);
        QCOMPARE(imported.messages.at(0), LoadMessages::tickerNotLoadedFolder("NONE", "/csv", 6));
        QCOMPARE(loadText("", folder).messages, std::vector<std::string>{LoadMessages::noValueFolder("/csv", 6)});
    }

    void columnsAreScaledToRootN()
    {
        const LoadOutcome outcome = loadText(tickerLines("LONG", 300, 3) + tickerLines("SHORT", 250, 0.5),
                                             defaultRequest("LONG, SHORT, NONE"));
        const MarketDataStore &data = outcome.data;
        for (int c = 1; c <= 4; ++c)
            QVERIFY(std::abs(rootMeanSquare(data, c) - std::sqrt(300.0)) < 1e-6);
        // A full column is centred; a shorter one holds its mean, 0, before its first value.
        for (int c = 1; c <= 2; ++c) {
            double sum = 0;
            for (int d = 1; d <= 300; ++d)
                sum += data.series(c, d);
            QVERIFY(std::abs(sum) < 1e-9);
        }
        // The norm is the root of 0.000001 plus the summed squared deviations, 300 × 3².
        QCOMPARE(data.columnNorms[1], std::sqrt(0.000001 + 300 * 9.0));
        // NONE's columns keep mean 0 and the bare 0.000001 in the norm, so they read 0 throughout.
        for (int c : {5, 6}) {
            QCOMPARE(data.columnMeans[c], 0.0);
            QCOMPARE(data.columnNorms[c], std::sqrt(0.000001));
            QCOMPARE(rootMeanSquare(data, c), 0.0);
        }
        // Column 7 is the constant column, 1 through day 300 and 0 after; column 8 stays empty.
        for (int d = 1; d <= 300; ++d)
            QCOMPARE(data.series(7, d), 1.0);
        QCOMPARE(data.series(7, 301), 0.0);
        QCOMPARE(data.series(8, 1), 0.0);
    }

    void chartUnits_data()
    {
        QTest::addColumn<double>("swing");
        QTest::addColumn<double>("unit");
        // Each row title quotes about 25 times its swing beside the unit expected for A's close. A
        // swing of 0 still gets 0.1.
        QTest::newRow("75 gives 7") << 3.0 << 7.0;
        QTest::newRow("12 gives 1") << 0.5 << 1.0;
        QTest::newRow("5 gives 0.5") << 0.2 << 0.5;
        QTest::newRow("0 gives 0.1") << 0.0 << 0.1;
        QTest::newRow("2500 gives 200") << 100.0 << 200.0;
    }

    void chartUnits()
    {
        QFETCH(double, swing);
        QFETCH(double, unit);
        const LoadOutcome outcome = loadText(tickerLines("A", 250, swing), defaultRequest("A"));
        QCOMPARE(outcome.data.chartUnits[1], unit);
    }
};

ORVENIX_TEST(TestSeriesPreparer)
#include "test_seriespreparer.moc"
