#include "core/quotehistory.h"

#include "core/quoteloader.h"

#include "quotetext.h"
#include "recordingobserver.h"
#include "support/testregistry.h"

#include <QTest>

#include <string>

namespace {

constexpr int allDays = 30;
constexpr int lateStart = 11; // LATE's first day

// Day by day in file order: LONG on every day, LATE from day 11 on; prices and volumes move
// differently on every day. Only the first `days` days are written.
std::string quotesUntil(int days)
{
    std::string text = "Date,Ticker,Open,High,Low,Close,Volume\r\n";
    for (int d = 1; d <= days; ++d) {
        const std::string date = "d" + std::to_string(d);
        text += quoteLine(date, "LONG", std::to_string(20 + (d * 37) % 11 * 0.25), std::to_string(1000 + 7 * d));
        if (d >= lateStart)
            text += quoteLine(date, "LATE", std::to_string(5 + (d * 13) % 7 * 0.5), std::to_string(300 + d * d));
    }
    return text;
}

LoadRequest request()
{
    return defaultRequest("LONG, LATE, NONE");
}

} // namespace

class TestQuoteHistory : public QObject {
    Q_OBJECT

private slots:
    // The store as of a day is what a load of the file cut after that day prepares, bit for
    // bit: nothing of a later day enters its means, norms or units.
    void firstDaysAreTheLoadOfTheCutFile_data()
    {
        QTest::addColumn<int>("days");
        QTest::newRow("before the late ticker's first value") << 5;
        QTest::newRow("the late ticker's first value") << lateStart;
        QTest::newRow("in the middle") << 20;
        QTest::newRow("all days") << allDays;
    }

    void firstDaysAreTheLoadOfTheCutFile()
    {
        QFETCH(int, days);
        RecordingObserver observer;
        QuoteHistory history;
        const LoadOutcome loaded = QuoteLoader::loadText(quotesUntil(allDays), request(), observer, &history);
        QVERIFY(loaded.yieldedData());
        QCOMPARE(history.dayCount(), allDays);
        const LoadOutcome cut = QuoteLoader::loadText(quotesUntil(days), request(), observer);
        const LoadOutcome prefix = history.firstDays(days);
        QVERIFY(prefix.yieldedData());
        const MarketDataStore &expected = cut.data;
        const MarketDataStore &actual = prefix.data;
        QCOMPARE(actual.dayCount, days);
        QCOMPARE(actual.tickerCount, 3);
        for (int t = 1; t <= 3; ++t)
            QCOMPARE(actual.valueCounts[t], expected.valueCounts[t]);
        for (int c = 1; c <= 7; ++c) {
            QCOMPARE(actual.columnMeans[c], expected.columnMeans[c]);
            QCOMPARE(actual.columnNorms[c], expected.columnNorms[c]);
            QCOMPARE(actual.chartUnits[c], expected.chartUnits[c]);
            for (int d = 1; d <= days; ++d)
                QCOMPARE(actual.series(c, d), expected.series(c, d));
        }
    }

    // The late ticker's days before its first value hold its column mean (0) in every prefix,
    // and its dates start on its first day.
    void lateTickerKeepsItsLeadingDaysEmpty()
    {
        RecordingObserver observer;
        QuoteHistory history;
        const LoadOutcome loaded = QuoteLoader::loadText(quotesUntil(allDays), request(), observer, &history);
        QVERIFY(loaded.yieldedData());
        const LoadOutcome prefix = history.firstDays(15);
        QCOMPARE(prefix.data.valueCounts[2], 5);
        for (int d = 1; d < lateStart; ++d) {
            QCOMPARE(prefix.data.series(3, d), 0.0);
            QCOMPARE(prefix.data.series(4, d), 0.0);
        }
        QVERIFY(prefix.data.series(3, lateStart) != 0.0);
        QCOMPARE(history.dateAt(2, lateStart - 1), std::string());
        QCOMPARE(history.dateAt(2, lateStart), std::string("d11"));
        QCOMPARE(history.dateAt(1, 1), std::string("d1"));
        QCOMPARE(history.dateAt(1, allDays), std::string("d30"));
        QCOMPARE(history.dateAt(3, allDays), std::string());
    }
};

ORVENIX_TEST(TestQuoteHistory)
#include "test_quotehistory.moc"
