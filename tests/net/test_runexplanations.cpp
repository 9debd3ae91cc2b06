/*
 * Checks the texts that explain a run to the user: the sensitivity value with its learning rate,
 * the horizon in calendar and business days, a ticker's predicted close with its target date,
 * change and percentage, and what each lamp colour means. Each test builds its inputs by hand and
 * compares the whole text, so any change in wording, rounding or singular and plural shows as a
 * failure.
 */
#include "net/advice.h"
#include "net/runexplanations.h"
#include "net/sensitivity.h"

#include "support/testregistry.h"

#include <QTest>

namespace {

// One ticker over two days whose last close is 22: S = 1, norm 4, N = 2, mean 20.
MarketDataStore oneTicker(const std::string &lastDate)
{
    MarketDataStore store;
    store.tickerCount = 1;
    store.dayCount = 2;
    store.tickerNames[1] = "INTC";
    store.columnMeans[1] = 20;
    store.columnNorms[1] = 4;
    // With mean 20, norm 4 and N = 2, a series value of 1 on the last day is what the expected
    // texts read back as a last close of 22.00: 20 + 4 / 2 x 1.
    store.series(1, 2) = 1;
    store.lastLoadedDate = lastDate;
    store.lastDates[1] = lastDate;
    return store;
}

} // namespace

// Registering Rgb lets it serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Rgb)

class TestRunExplanations : public QObject {
    Q_OBJECT

private slots:
    void sensitivityGivesTheLearningRate_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("levels");
        QTest::addColumn<QByteArray>("text");
        // Rows cover the design value, the top value 0 where one level is written in the singular,
        // the first value past sensitivity::lastLearning where the rate is 0, and 0 levels, where
        // no network exists and no rate is given.
        QTest::newRow("design, 3 levels")
            << sensitivity::design << 3.0 << QByteArray("Sensitivity 20000 of 32767: learning rate 0.266 for 3 levels");
        QTest::newRow("top, 1 level") << 0 << 1.0 << QByteArray("Sensitivity 0 of 32767: learning rate 1 for 1 level");
        QTest::newRow("bottom") << sensitivity::lastLearning + 1 << 3.0
                                << QByteArray(
                                       "Sensitivity 31768 of 32767: learning rate 0, the network no longer learns");
        QTest::newRow("no network yet")
            << sensitivity::design << 0.0
            << QByteArray("Sensitivity 20000 of 32767: no network yet; loading quotes gives it one and the sensitivity "
                          "its learning rate");
    }

    void sensitivityGivesTheLearningRate()
    {
        QFETCH(int, value);
        QFETCH(double, levels);
        QFETCH(QByteArray, text);
        QCOMPARE(QByteArray::fromStdString(runexplanations::sensitivity(value, levels)), text);
    }

    void horizonCountsBothKindsOfDays()
    {
        // Both counts appear; a count of 1 takes the singular "day" while 0 keeps the plural.
        QCOMPARE(runexplanations::horizon(21, 15),
                 std::string("Predicting 21 calendar days ahead: 15 business days after the last loaded day"));
        QCOMPARE(runexplanations::horizon(1, 0),
                 std::string("Predicting 1 calendar day ahead: 0 business days after the last loaded day"));
    }

    // The target date is h business days after the last loaded date; the close is the last
    // close in price units plus the change.
    void predictionNamesTheDateTheCloseAndThePerCent_data()
    {
        QTest::addColumn<QByteArray>("lastDate");
        QTest::addColumn<double>("change");
        QTest::addColumn<QByteArray>("text");
        // Friday 11 December 2026 plus 3 business days skips the weekend to Wednesday 16, and the
        // date keeps the separators it was given; 22 + 1.10 = 23.10 is +5.00 % of 22, and 22 -
        // 2.20 = 19.80 is -10.00 %.
        QTest::newRow("rise") << QByteArray("20261211") << 1.1
                              << QByteArray("INTC on 20261216: predicted close 23.10, +1.10 from the last close 22.00 "
                                            "(+5.00 %)");
        QTest::newRow("fall") << QByteArray("2026-12-11") << -2.2
                              << QByteArray("INTC on 2026-12-16: predicted close 19.80, -2.20 from the last close "
                                            "22.00 (-10.00 %)");
        // An unreadable date is not moved; the text names the number of business days after it
        // instead.
        QTest::newRow("a date it cannot read")
            << QByteArray("Dec 11") << 1.1
            << QByteArray("INTC on 3 business days after Dec 11: predicted close 23.10, +1.10 from the last close "
                          "22.00 (+5.00 %)");
    }

    void predictionNamesTheDateTheCloseAndThePerCent()
    {
        QFETCH(QByteArray, lastDate);
        QFETCH(double, change);
        QFETCH(QByteArray, text);
        const MarketDataStore store = oneTicker(lastDate.toStdString());
        QCOMPARE(QByteArray::fromStdString(runexplanations::prediction(store, ShownPrediction{1, 3, change})), text);
    }

    // Each ticker's prediction counts from its own last day; one whose quotes end before another
    // ticker's says so, as far as the dates can be read.
    void predictionCountsFromTheTickersOwnLastDay_data()
    {
        QTest::addColumn<QByteArray>("ownLast");
        QTest::addColumn<QByteArray>("otherLast");
        QTest::addColumn<QByteArray>("text");
        const QByteArray numbers = ": predicted close 23.10, +1.10 from the last close 22.00 (+5.00 %)";
        // The note appears only when the ticker's own date is readable and earlier than the
        // group's last loaded date; a later or equal date, or an unreadable other date, leaves it
        // out.
        QTest::newRow("ends earlier")
            << QByteArray("2001-09-27") << QByteArray("2008-10-14")
            << "INTC on 2001-09-28" + numbers +
                   "; INTC's quotes end on 2001-09-27, before the group's last day 2008-10-14";
        QTest::newRow("ends later") << QByteArray("20081014") << QByteArray("20010927") << "INTC on 20081015" + numbers;
        QTest::newRow("ends the same day")
            << QByteArray("20081014") << QByteArray("20081014") << "INTC on 20081015" + numbers;
        QTest::newRow("other date unreadable")
            << QByteArray("20081014") << QByteArray("Oct 15") << "INTC on 20081015" + numbers;
        // With an unreadable own date the fallback names 1 business day in the singular.
        QTest::newRow("own date unreadable")
            << QByteArray("Sep 27") << QByteArray("20081014") << "INTC on 1 business day after Sep 27" + numbers;
    }

    void predictionCountsFromTheTickersOwnLastDay()
    {
        QFETCH(QByteArray, ownLast);
        QFETCH(QByteArray, otherLast);
        QFETCH(QByteArray, text);
        // A second ticker with its own last date sets the group's last loaded date, while the
        // prediction asks for ticker 1 one business day ahead: 2001-09-27 is a Thursday, so the
        // target is Friday the 28th.
        MarketDataStore store = oneTicker(ownLast.toStdString());
        store.tickerCount = 2;
        store.tickerNames[2] = "GOOG";
        store.lastDates[2] = otherLast.toStdString();
        store.lastLoadedDate = otherLast.toStdString();
        QCOMPARE(QByteArray::fromStdString(runexplanations::prediction(store, ShownPrediction{1, 1, 1.1})), text);
    }

    void lampsSayWhatTheirColourMeans_data()
    {
        QTest::addColumn<Rgb>("colour");
        QTest::addColumn<QByteArray>("match");
        QTest::addColumn<QByteArray>("sensitivity");
        // Grey gives no colour word and no match figures for either lamp; the other colours show
        // the match 0.7234 rounded to 0.72 against the threshold 0.60.
        QTest::newRow("grey") << lampColour::grey << QByteArray("; not measured yet")
                              << QByteArray("; not measured yet");
        QTest::newRow("orange") << lampColour::orange << QByteArray(": orange, not yet (match 0.72, good above 0.60)")
                                << QByteArray(": orange, learning at the start's rate or faster");
        QTest::newRow("yellow") << lampColour::yellow
                                << QByteArray(": yellow, nearly well enough (match 0.72, good above 0.60)")
                                << QByteArray(": yellow, learning more slowly than at the start");
        QTest::newRow("green") << lampColour::green
                               << QByteArray(": green, they follow well (match 0.72, good above 0.60)")
                               << QByteArray(
                                      ": green, learning has stopped and the prediction is the trained network's");
    }

    void lampsSayWhatTheirColourMeans()
    {
        QFETCH(Rgb, colour);
        QFETCH(QByteArray, match);
        QFETCH(QByteArray, sensitivity);
        QCOMPARE(QByteArray::fromStdString(runexplanations::matchLamp(colour, 0.7234, 0.6)),
                 "Match lamp: how well the constructed moves over the horizon follow the actual ones" + match);
        QCOMPARE(QByteArray::fromStdString(runexplanations::sensitivityLamp(colour)),
                 "Sensitivity lamp: whether the network is still learning" + sensitivity);
    }
};

ORVENIX_TEST(TestRunExplanations)
#include "test_runexplanations.moc"
