/*
 * Tests the Advice logic. At each pass end it lights two lamps and picks an AdviceState from the
 * sensitivity, the learning rate, the match b, the pass number and the ticker count; each day it
 * writes that state's message and a grey level to an AdviceDisplay. RecordingDisplay keeps every
 * colour and text the logic sends, so a test can tell an untouched lamp from a set one and count
 * writes. evaluate moves the current state into previousAdviceState before choosing a new one.
 * showDay depends on both states and on adviceRepeatCount, and sensitivityChanged blanks the
 * message. The rows sit on each side of the thresholds: sensitivity 20000 and 27000, and match c =
 * 0.6 and c - 0.16.
 */
#include "net/advice.h"

#include "support/testregistry.h"

#include <QTest>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// Remembers what the advice logic showed, as the window would hold it.
class RecordingDisplay : public AdviceDisplay {
public:
    // Both lamps stay nullopt until set, which lets a row expect "unchanged".
    std::optional<Rgb> matchLamp;
    std::optional<Rgb> sensitivityLamp;
    bool adviceVisible = false;
    // Each setAdviceText call appends, so tests can check both what was written and how many
    // times, including no write at all.
    std::vector<std::string> mainTexts;
    std::vector<std::string> magnifierTexts;
    std::optional<Rgb> adviceColour;

    void setMatchLamp(Rgb colour) override { matchLamp = colour; }
    void setSensitivityLamp(Rgb colour) override { sensitivityLamp = colour; }
    void showAdvice() override { adviceVisible = true; }
    void hideAdvice() override { adviceVisible = false; }
    void setAdviceText(const std::string &mainText, const std::string &magnifierText) override
    {
        mainTexts.push_back(mainText);
        magnifierTexts.push_back(magnifierText);
    }
    void setAdviceColour(Rgb colour) override { adviceColour = colour; }
};

// A nonzero learning rate shared by most rows.
constexpr double someRate = 0.26595;

// The main text written while the state is adjustSensitivity.
const std::string adjustText = "       Adjust the sensitivity";

} // namespace

// These declarations let QTest data columns hold std::string and AdviceState values.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(AdviceState)

class TestAdvice : public QObject {
    Q_OBJECT

private slots:
    void lampsAtPassEnd_data()
    {
        QTest::addColumn<int>("sensitivity");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("b");
        QTest::addColumn<QString>("matchLamp");
        QTest::addColumn<QString>("sensitivityLamp");
        // Rows with sensitivity 31768 and a zero rate light the sensitivity lamp green.
        QTest::newRow("zero rate, good match") << 31768 << 0.0 << 0.7 << "green"
                                               << "green";
        // The match lamp turns green only when b is above c = 0.6; b exactly equal to c leaves it
        // unset.
        QTest::newRow("b = c leaves the match lamp") << 31768 << 0.0 << 0.6 << "unchanged"
                                                     << "green";
        QTest::newRow("just below c") << 25000 << someRate << 0.59 << "yellow"
                                      << "yellow";
        // The lower edge of the yellow band: c - 0.16, computed in double, still counts as yellow.
        // The next row, at 0.3, is orange.
        QTest::newRow("c - 0.16 is still yellow") << 25000 << someRate << 0.6 - 0.16 << "yellow"
                                                  << "yellow";
        QTest::newRow("far below c") << 25000 << someRate << 0.3 << "orange"
                                     << "yellow";
        QTest::newRow("design sensitivity") << 20000 << someRate << 0.7 << "green"
                                            << "orange";
        // A very small sensitivity gives orange even with a large rate, like the design value
        // 20000.
        QTest::newRow("high sensitivity") << 100 << 403.0 << 0.7 << "green"
                                          << "orange";
        // A NaN b compares false against every bound, so no branch sets the match lamp.
        QTest::newRow("not a number") << 25000 << someRate << std::nan("") << "unchanged"
                                      << "yellow";
        // The sensitivity lamp's boundary: orange up to the design value, yellow above it.
        QTest::newRow("sensitivity 19999") << 19999 << someRate << 0.7 << "green"
                                           << "orange";
        QTest::newRow("sensitivity 20000") << 20000 << someRate << 0.7 << "green"
                                           << "orange";
        QTest::newRow("sensitivity 20001") << 20001 << someRate << 0.7 << "green"
                                           << "yellow";
    }

    void lampsAtPassEnd()
    {
        QFETCH(int, sensitivity);
        QFETCH(double, rate);
        QFETCH(double, b);
        QFETCH(QString, matchLamp);
        QFETCH(QString, sensitivityLamp);
        // Maps a row's colour name to the expected lamp. Any other name, such as "unchanged", maps
        // to nullopt, which equals a lamp that was never set.
        const auto expected = [](const QString &name) -> std::optional<Rgb> {
            if (name == "green")
                return lampColour::green;
            if (name == "yellow")
                return lampColour::yellow;
            if (name == "orange")
                return lampColour::orange;
            return std::nullopt;
        };
        RecordingDisplay display;
        // A fresh Advice and display for each row, so no state from an earlier row can affect the
        // lamps.
        Advice().showIndicators(display, sensitivity, rate, b);
        QCOMPARE(display.matchLamp, expected(matchLamp));
        QCOMPARE(display.sensitivityLamp, expected(sensitivityLamp));
    }

    void evaluation_data()
    {
        QTest::addColumn<int>("sensitivity");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("b");
        QTest::addColumn<int>("iterations");
        QTest::addColumn<int>("tickers");
        QTest::addColumn<AdviceState>("state");
        using State = AdviceState;
        // With one ticker, the design sensitivity still gives adjustSensitivity.
        QTest::newRow("design sensitivity") << 20000 << someRate << 0.9 << 5 << 1 << State::adjustSensitivity;
        QTest::newRow("zero rate, good match") << 31768 << 0.0 << 0.7 << 3 << 4 << State::prediction;
        QTest::newRow("high sensitivity, poor match") << 10000 << 3.0 << 0.2 << 3 << 4 << State::trainThenSetZero;
        QTest::newRow("near the threshold") << 25000 << someRate << 0.5 << 3 << 4 << State::wait;
        QTest::newRow("good match, moderate") << 25000 << someRate << 0.7 << 3 << 4 << State::reduceSensitivityALittle;
        QTest::newRow("good match, low") << 28000 << 0.01 << 0.7 << 3 << 4 << State::setSensitivityToZero;
        QTest::newRow("poor match, low") << 25000 << someRate << 0.2 << 3 << 4 << State::sensitivityTooLow;
        // With one ticker, pass 10 gives onlyOneTicker, while pass 11 in the next row falls back
        // to the usual rule. At 20000, adjustSensitivity wins over onlyOneTicker.
        QTest::newRow("one ticker, fifth pass") << 25000 << someRate << 0.7 << 10 << 1 << State::onlyOneTicker;
        QTest::newRow("one ticker, other pass")
            << 25000 << someRate << 0.7 << 11 << 1 << State::reduceSensitivityALittle;
        QTest::newRow("one ticker, design sensitivity")
            << 20000 << someRate << 0.7 << 10 << 1 << State::adjustSensitivity;
        // b exactly equal to c counts as no good match and no poor one, so the state stays
        // prediction.
        QTest::newRow("b = c") << 25000 << someRate << 0.6 << 3 << 4 << State::prediction;
    }

    void evaluation()
    {
        QFETCH(int, sensitivity);
        QFETCH(double, rate);
        QFETCH(double, b);
        QFETCH(int, iterations);
        QFETCH(int, tickers);
        QFETCH(AdviceState, state);
        Advice advice;
        // Presetting a state other than the default shows that evaluate copies it into
        // previousAdviceState whatever the new state is.
        advice.adviceState = AdviceState::reduceSensitivityALittle;
        advice.evaluate(sensitivity, b, rate, iterations, tickers);
        QCOMPARE(advice.adviceState, state);
        QCOMPARE(advice.previousAdviceState, AdviceState::reduceSensitivityALittle);
    }

    // Each side of the rules' sensitivity thresholds, with c = 0.6 and four tickers: the design
    // value 20000 (below it a high sensitivity, exactly at it only "adjust", above it a moderate
    // one) and 27000 (below it a good match may reduce the sensitivity a little, above it go to
    // zero; exactly at it neither, which leaves the prediction).
    void evaluationAtTheThresholds_data()
    {
        QTest::addColumn<int>("sensitivity");
        QTest::addColumn<double>("b");
        QTest::addColumn<AdviceState>("state");
        // Each value sits well inside its band, so only the sensitivity decides between
        // neighbouring rows.
        const double poor = 0.3; // below c - 0.16
        const double near = 0.5; // between c - 0.16 and c
        const double good = 0.7; // above c
        QTest::newRow("poor match, 19999") << 19999 << poor << AdviceState::trainThenSetZero;
        // Exactly at 20000, every match gives adjustSensitivity, whatever b is.
        QTest::newRow("poor match, 20000") << 20000 << poor << AdviceState::adjustSensitivity;
        QTest::newRow("poor match, 20001") << 20001 << poor << AdviceState::sensitivityTooLow;
        QTest::newRow("near match, 19999") << 19999 << near << AdviceState::wait;
        QTest::newRow("near match, 20000") << 20000 << near << AdviceState::adjustSensitivity;
        QTest::newRow("near match, 20001") << 20001 << near << AdviceState::wait;
        QTest::newRow("good match, 19999") << 19999 << good << AdviceState::reduceSensitivityALittle;
        QTest::newRow("good match, 20000") << 20000 << good << AdviceState::adjustSensitivity;
        QTest::newRow("good match, 20001") << 20001 << good << AdviceState::reduceSensitivityALittle;
        QTest::newRow("good match, 26999") << 26999 << good << AdviceState::reduceSensitivityALittle;
        // Exactly at 27000, a good match triggers neither reduction rule, so the state stays
        // prediction.
        QTest::newRow("good match, 27000") << 27000 << good << AdviceState::prediction;
        QTest::newRow("good match, 27001") << 27001 << good << AdviceState::setSensitivityToZero;
        // A poor match above 20000 gives sensitivityTooLow on both sides of 27000.
        QTest::newRow("poor match, 26999") << 26999 << poor << AdviceState::sensitivityTooLow;
        QTest::newRow("poor match, 27000") << 27000 << poor << AdviceState::sensitivityTooLow;
        QTest::newRow("poor match, 27001") << 27001 << poor << AdviceState::sensitivityTooLow;
    }

    void evaluationAtTheThresholds()
    {
        QFETCH(int, sensitivity);
        QFETCH(double, b);
        QFETCH(AdviceState, state);
        Advice advice;
        advice.evaluate(sensitivity, b, someRate, 3, 4);
        QCOMPARE(advice.adviceState, state);
    }

    // The same near match over five passes gives three waits. On the fourth repeat the state
    // becomes groupCannotPredict and stays there.
    void waitingFourTimesGivesUp()
    {
        Advice advice;
        std::vector<AdviceState> states;
        for (int pass = 1; pass <= 5; ++pass) {
            advice.evaluate(25000, 0.5, someRate, pass, 4);
            states.push_back(advice.adviceState);
        }
        const AdviceState wait = AdviceState::wait;
        const AdviceState givenUp = AdviceState::groupCannotPredict;
        QCOMPARE(states, (std::vector<AdviceState>{wait, wait, wait, givenUp, givenUp}));
        RecordingDisplay display;
        // Day 100 of 250, with h 15, writes the give-up message naming the ticker.
        advice.showDay(display, 100, 250, 15, "CSCO");
        QCOMPARE(display.mainTexts.back(), std::string("    (advice: this group of tickers could not predict CSCO )"));

        // A good-match pass in between breaks the run, so the next wait counts as the first again.
        advice.evaluate(25000, 0.7, someRate, 6, 4);
        advice.evaluate(25000, 0.5, someRate, 7, 4);
        QCOMPARE(advice.adviceState, AdviceState::wait);
        QCOMPARE(advice.adviceRepeatCount, 1);
    }

    // With one ticker, passes 5, 10, 15 and 20 all give onlyOneTicker. The repeat count climbs to
    // 4 without ever turning into groupCannotPredict.
    void onlyOneTickerNeverGivesUp()
    {
        Advice advice;
        for (int pass = 1; pass <= 4; ++pass)
            advice.evaluate(25000, 0.5, someRate, 5 * pass, 1);
        QCOMPARE(advice.adviceState, AdviceState::onlyOneTicker);
        QCOMPARE(advice.adviceRepeatCount, 4);
    }

    void predictionText_data()
    {
        QTest::addColumn<int>("h");
        QTest::addColumn<double>("change");
        QTest::addColumn<std::string>("text");
        // The change is written as a sign, a blank, then the value rounded to two decimals.
        // Trailing zeros and a leading zero are dropped: 0.5 gives ".5" and 3.0 gives "3.".
        QTest::newRow("falling") << 15 << -1.25
                                 << std::string(" predicted change after 15 more business days:  - 1.25");
        // The sign comes from the unrounded value: -0.004 rounds to nothing but keeps its minus,
        // giving "- .".
        QTest::newRow("rounds to nothing")
            << 15 << -0.004 << std::string(" predicted change after 15 more business days:  - .");
        QTest::newRow("below one") << 5 << 0.5 << std::string(" predicted change after 5 more business days:  + .5");
        QTest::newRow("whole") << 0 << 3.0 << std::string(" predicted change after 0 more business days:  + 3.");
        QTest::newRow("rounded") << 71 << 12.346
                                 << std::string(" predicted change after 71 more business days:  + 12.35");
    }

    void predictionText()
    {
        QFETCH(int, h);
        QFETCH(double, change);
        QFETCH(std::string, text);
        QCOMPARE(Advice::predictionText(h, change), text);
    }

    // A fresh Advice is in the prediction state, so showPrediction writes the text. After
    // sensitivityChanged the advice area is still shown, but no text is written.
    void predictionOnlyWhileStateIsZero()
    {
        Advice advice;
        RecordingDisplay display;
        advice.showPrediction(display, 15, -1.25);
        QVERIFY(display.adviceVisible);
        QCOMPARE(display.mainTexts, (std::vector<std::string>{Advice::predictionText(15, -1.25)}));

        advice.sensitivityChanged();
        RecordingDisplay other;
        advice.showPrediction(other, 15, -1.25);
        QVERIFY(other.adviceVisible);
        QVERIFY(other.mainTexts.empty());
    }

    void divergenceWarning()
    {
        Advice advice;
        RecordingDisplay display;
        // A value of 40.0 changes nothing, while -40.2 in the next call switches to divergence.
        // The divergence call writes the same reset message to the main and magnifier texts.
        advice.checkDivergence(display, 0.5, 40.0);
        QVERIFY(display.mainTexts.empty());
        QCOMPARE(advice.adviceState, AdviceState::prediction);
        advice.checkDivergence(display, 0.5, -40.2);
        QCOMPARE(advice.adviceState, AdviceState::divergence);
        QVERIFY(display.adviceVisible);
        QCOMPARE(display.mainTexts, (std::vector<std::string>{"       (advice: press the reset button)"}));
        QCOMPARE(display.magnifierTexts, display.mainTexts);
    }

    void dailyGreyLevel_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("dayCount");
        QTest::addColumn<int>("grey");
        // The grey rises from 155 on day 1 to 255 in the middle of the run and falls back to 155
        // on the last day. The row "half rounds to even" pins how a half is rounded (day 13 of 55
        // gives 212).
        QTest::newRow("first day") << 1 << 250 << 155;
        QTest::newRow("rising") << 45 << 250 << 175;
        QTest::newRow("later") << 60 << 250 << 217;
        QTest::newRow("middle") << 125 << 250 << 255;
        QTest::newRow("last day") << 250 << 250 << 155;
        QTest::newRow("half rounds to even") << 13 << 55 << 212;
    }

    void dailyGreyLevel()
    {
        QFETCH(int, day);
        QFETCH(int, dayCount);
        QFETCH(int, grey);
        Advice advice;
        // The state here differs from the default previous state, so showDay applies the computed
        // grey.
        advice.adviceState = AdviceState::adjustSensitivity;
        RecordingDisplay changed;
        advice.showDay(changed, day, dayCount, 15, "INTC");
        QCOMPARE(advice.adviceGrey, grey);
        QCOMPARE(changed.adviceColour, std::optional<Rgb>(Rgb{grey, grey, grey}));

        // Once the previous state matches the current one, the colour is the fixed 155 grey
        // whatever the day.
        advice.previousAdviceState = AdviceState::adjustSensitivity;
        RecordingDisplay unchanged;
        advice.showDay(unchanged, day, dayCount, 15, "INTC");
        QCOMPARE(unchanged.adviceColour, std::optional<Rgb>(Rgb{155, 155, 155}));
    }

    // With V left at 20000 the pass end gives state 1; its message replaces the old one from a
    // third into the next pass and is no longer written in the last h + 1 days.
    void messageChangesAtOneThird()
    {
        Advice advice;
        // A pass end at exactly 20000 gives adjustSensitivity.
        advice.evaluate(20000, 0.7, someRate, 1, 4);
        QCOMPARE(advice.adviceState, AdviceState::adjustSensitivity);
        const auto textsOfDay = [&](int day) {
            RecordingDisplay display;
            advice.showDay(display, day, 250, 15, "INTC");
            return display.mainTexts;
        };
        // Of 250 days, day 83 is still below a third and writes nothing; day 84 is the first day
        // that writes.
        QVERIFY(textsOfDay(83).empty());
        QCOMPARE(textsOfDay(84), (std::vector<std::string>{adjustText}));
        QCOMPARE(textsOfDay(233), (std::vector<std::string>{adjustText}));
        // Day 233 is the last day that writes; day 234 = 250 - 15 - 1 already writes nothing.
        QVERIFY(textsOfDay(234).empty());

        // The second pass keeps the same state, so previous and current match and the message is
        // written from day 2 instead of waiting for a third.
        advice.evaluate(20000, 0.7, someRate, 2, 4);
        QCOMPARE(textsOfDay(2), (std::vector<std::string>{adjustText}));
    }

    void movingTheSensitivityEmptiesTheText()
    {
        Advice advice;
        advice.adviceState = AdviceState::sensitivityTooLow;
        // After sensitivityChanged, showDay writes empty strings to both texts, clearing the old
        // advice.
        advice.sensitivityChanged();
        RecordingDisplay display;
        advice.showDay(display, 3, 250, 15, "INTC");
        QCOMPARE(display.mainTexts, (std::vector<std::string>{""}));
        QCOMPARE(display.magnifierTexts, (std::vector<std::string>{""}));
    }

    void magnifierTextOfStateSix()
    {
        Advice advice;
        advice.adviceState = AdviceState::sensitivityTooLow;
        RecordingDisplay display;
        advice.showDay(display, 200, 250, 15, "INTC");
        QCOMPARE(display.mainTexts, (std::vector<std::string>{"       (advice: sensitivity is too low)"}));
        // The magnifier text differs from the main text only in the missing blank after the colon.
        QCOMPARE(display.magnifierTexts, (std::vector<std::string>{"       (advice:sensitivity is too low)"}));
    }

    void divergenceStateWritesNoDailyMessage()
    {
        Advice advice;
        advice.adviceState = AdviceState::divergence;
        advice.previousAdviceState = AdviceState::divergence;
        RecordingDisplay display;
        // In the divergence state, showDay writes no message on an early day or a late one, so the
        // reset warning stays in place.
        advice.showDay(display, 3, 250, 15, "INTC");
        advice.showDay(display, 200, 250, 15, "INTC");
        QVERIFY(display.mainTexts.empty());
    }
};

ORVENIX_TEST(TestAdvice)
#include "test_advice.moc"
