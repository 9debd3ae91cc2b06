#include "core/seriestable.h"

#include "core/marketdatastore.h"

#include "support/testregistry.h"

#include <QTest>

#include <utility>
#include <vector>

namespace {

struct Place {
    int column;
    int day;
};

using Places = std::vector<Place>;

constexpr int lastColumn = MarketDataStore::maxColumn;
constexpr int lastDay = MarketDataStore::maxValues;

// A value that tells every place apart and is never 0.
double valueOf(const Place &place)
{
    return place.column * 10000.0 + place.day + 0.5;
}

// Writes each place its own value, in the given order.
SeriesTable written(const Places &places)
{
    SeriesTable table;
    for (const Place &place : places)
        table.at(place.column, place.day) = valueOf(place);
    return table;
}

bool isWritten(const Places &places, int column, int day)
{
    for (const Place &place : places)
        if (place.column == column && place.day == day)
            return true;
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Places)

class TestSeriesTable : public QObject {
    Q_OBJECT

private slots:
    // Whatever order the table grows in, every written place keeps its value and every other
    // place of the store's capacity reads 0.
    void readsWhatWasWrittenAndZeroElsewhere_data()
    {
        QTest::addColumn<Places>("places");
        QTest::newRow("nothing written") << Places{};
        QTest::newRow("day after day in one column") << Places{{1, 1}, {1, 2}, {1, 3}, {1, 33}, {1, 65}, {1, 200}};
        QTest::newRow("ticker after ticker, as a load writes")
            << Places{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {2, 2}, {1, 40}, {2, 40}, {3, 41}, {4, 41}};
        QTest::newRow("columns grow after days") << Places{{1, 100}, {1, 1}, {7, 5}, {30, 99}, {2, 100}};
        QTest::newRow("the last column and day first") << Places{{lastColumn, lastDay}, {0, 0}, {1, 1}, {25, 1000}};
        QTest::newRow("index 0 and both ends")
            << Places{{0, 0}, {0, lastDay}, {lastColumn, 0}, {3, 31}, {3, 32}, {lastColumn, lastDay}};
    }

    void readsWhatWasWrittenAndZeroElsewhere()
    {
        QFETCH(Places, places);
        const SeriesTable table = written(places);
        for (int c = 0; c <= lastColumn; ++c)
            for (int d = 0; d <= lastDay; ++d)
                if (table.at(c, d) != (isWritten(places, c, d) ? valueOf({c, d}) : 0.0))
                    QFAIL(qPrintable(QString("column %1 day %2 reads %3").arg(c).arg(d).arg(table.at(c, d))));
    }

    // The store's accessor reads and writes the same table, growing it only when written.
    void storeSeriesReadsThroughTheTable()
    {
        MarketDataStore store;
        const MarketDataStore &readOnly = store;
        QCOMPARE(readOnly.series(lastColumn, lastDay), 0.0);
        QCOMPARE(store.seriesData.size(), std::size_t{0});
        store.series(3, 7) = -2.25;
        QCOMPARE(readOnly.series(3, 7), -2.25);
        QCOMPARE(store.seriesData.at(3, 7), -2.25);
        QCOMPARE(readOnly.series(4, 7), 0.0);
    }

    // Equality is of what every place reads, however each table grew.
    void equalityComparesValues()
    {
        const Places some{{1, 1}, {2, 50}, {5, 3}};
        const Places reordered{{5, 3}, {2, 50}, {1, 1}};
        QVERIFY(written(some) == written(reordered));
        QVERIFY(SeriesTable() == SeriesTable());
        QVERIFY(!(written(some) == SeriesTable()));
        QVERIFY(!(SeriesTable() == written(some)));
        SeriesTable zeros;
        zeros.at(40, 1500) = 0;
        QVERIFY(zeros == SeriesTable());
        SeriesTable changed = written(some);
        changed.at(2, 50) = 1;
        QVERIFY(!(changed == written(some)));
    }

    // A copy and a swap carry the values, so a store handed on reads the same.
    void copyAndSwapKeepTheValues()
    {
        const Places some{{1, 1}, {2, 50}, {5, 3}};
        const Places others{{9, 900}};
        SeriesTable first = written(some);
        SeriesTable second = written(others);
        first.swap(second);
        QVERIFY(first == written(others));
        QVERIFY(second == written(some));
        SeriesTable reused = written({{30, 1999}});
        reused = second;
        QVERIFY(reused == written(some));
        reused.at(1, 1) = 0;
        QCOMPARE(second.at(1, 1), valueOf({1, 1}));
    }
};

ORVENIX_TEST(TestSeriesTable)
#include "test_seriestable.moc"
