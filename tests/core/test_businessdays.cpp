/*
 * Checks that the business-day step skips Saturdays and Sundays, keeps the separator the date was
 * written with, and gives no date for a malformed date, a negative count or a count too large. It
 * also checks that dates written as year, month and day, with or without separators, compare as
 * calendar days.
 */
#include "core/businessdays.h"
#include "core/quotedate.h"

#include "support/testregistry.h"

#include <QTest>

class TestBusinessDays : public QObject {
    Q_OBJECT

private slots:
    void businessDaysAfter_data()
    {
        QTest::addColumn<QByteArray>("date");
        QTest::addColumn<int>("days");
        QTest::addColumn<QByteArray>("after"); // empty: no date
        // 2026-12-11 is a Friday, so one, two and three business days are Monday 14, Tuesday 15
        // and Wednesday 16. Weekends are the only days skipped, so 25 December counts in the
        // whole-weeks row.
        QTest::newRow("Friday, over the weekend") << QByteArray("20261211") << 3 << QByteArray("20261216");
        QTest::newRow("none") << QByteArray("20261211") << 0 << QByteArray("20261211");
        QTest::newRow("from a Saturday") << QByteArray("2026-12-12") << 1 << QByteArray("2026-12-14");
        QTest::newRow("whole weeks") << QByteArray("20261211") << 10 << QByteArray("20261225");
        QTest::newRow("a week and two days") << QByteArray("20261211") << 7 << QByteArray("20261222");
        // 2024 has 29 February, so two business days from Wednesday 28 February land on Friday 1
        // March.
        QTest::newRow("into a leap day's month end") << QByteArray("2024-02-28") << 2 << QByteArray("2024-03-01");
        QTest::newRow("into the new year") << QByteArray("2026.12.31") << 1 << QByteArray("2027.01.01");
        QTest::newRow("no such day") << QByteArray("20260230") << 1 << QByteArray();
        QTest::newRow("month 13") << QByteArray("2026-13-01") << 1 << QByteArray();
        QTest::newRow("day first") << QByteArray("11/12/2026") << 1 << QByteArray();
        QTest::newRow("two separators") << QByteArray("2026-12/11") << 1 << QByteArray();
        QTest::newRow("a sign") << QByteArray("-0261211") << 1 << QByteArray();
        QTest::newRow("empty") << QByteArray() << 1 << QByteArray();
        QTest::newRow("negative days") << QByteArray("20261211") << -1 << QByteArray();
        QTest::newRow("beyond any horizon") << QByteArray("20261211") << 2147483647 << QByteArray();
    }

    void businessDaysAfter()
    {
        QFETCH(QByteArray, date);
        QFETCH(int, days);
        QFETCH(QByteArray, after);
        const std::optional<std::string> result = ::businessDaysAfter(date.toStdString(), days);
        // A call must give no value exactly when the row expects an empty date, so a date returned
        // where none is expected also fails.
        QCOMPARE(result.has_value(), !after.isEmpty());
        if (result)
            QCOMPARE(QByteArray::fromStdString(*result), after);
    }

    // The days the two forms name compare as the calendar orders them; other forms name none.
    void quoteDatesCompareAsCalendarDays()
    {
        QVERIFY(*quoteDate("2001-09-27") < *quoteDate("20081014"));
        QCOMPARE(*quoteDate("2008/10/14"), *quoteDate("20081014"));
        QVERIFY(!quoteDate("10/14/2008"));
        QVERIFY(!quoteDate("20081032"));
    }
};

ORVENIX_TEST(TestBusinessDays)
#include "test_businessdays.moc"
