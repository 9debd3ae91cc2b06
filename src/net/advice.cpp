#include "net/advice.h"

#include "net/sensitivity.h"

#include "core/numberformat.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The states whose message the daily fade writes, in the order they are tested.
constexpr std::array<AdviceState, 9> messageStates{
    AdviceState::adjustSensitivity,
    AdviceState::trainThenSetZero,
    AdviceState::wait,
    AdviceState::reduceSensitivityALittle,
    AdviceState::setSensitivityToZero,
    AdviceState::sensitivityTooLow,
    AdviceState::onlyOneTicker,
    AdviceState::sensitivityMoved,
    AdviceState::groupCannotPredict,
};

// The rules' thresholds on the sensitivity control's value V (a larger V is a lower sensitivity).
// The design value sensitivity::design parts a high sensitivity (below it) from a moderate one
// (above it); exactly at it the advice is only to adjust the control and its lamp is orange.
// Above lowSensitivityFrom a good match may go to zero sensitivity; below it the sensitivity may
// be reduced a little; exactly at it neither is advised.
constexpr int lowSensitivityFrom = 27000;
// A match quality b below c - poorMatchMargin is poor (orange lamp); between it and c, near.
constexpr double poorMatchMargin = 0.16;
// |u x gap| beyond this on a drawn day: the constructed curve diverges from the actual one.
constexpr double divergenceLimit = 20;
// The wait advice given this many times in a row turns into groupCannotPredict.
constexpr int waitsBeforeGivingUp = 4;
// With one ticker loaded, every pass count divisible by this gives the onlyOneTicker caution.
constexpr int oneTickerCautionEvery = 5;

Rgb greyLevel(int level)
{
    return Rgb{level, level, level};
}

} // namespace

void Advice::showIndicators(AdviceDisplay &display, int sensitivity, double rate, double b) const
{
    const double c = matchThreshold;
    if (rate == 0)
        display.setSensitivityLamp(lampColour::green);
    if (b > c)
        display.setMatchLamp(lampColour::green);
    else if (b < c - poorMatchMargin)
        display.setMatchLamp(lampColour::orange);
    else if (b < c)
        display.setMatchLamp(lampColour::yellow);
    if (sensitivity > sensitivity::design && rate != 0)
        display.setSensitivityLamp(lampColour::yellow);
    else if (sensitivity <= sensitivity::design)
        display.setSensitivityLamp(lampColour::orange);
}

void Advice::checkDivergence(AdviceDisplay &display, double u, double gap)
{
    if (std::fabs(u * gap) > divergenceLimit) {
        display.showAdvice();
        adviceState = AdviceState::divergence;
        display.setAdviceText(text(AdviceState::divergence, {}), magnifierText(AdviceState::divergence, {}));
    }
}

void Advice::showPrediction(AdviceDisplay &display, int horizonDays, double predictedChange) const
{
    display.showAdvice();
    if (adviceState == AdviceState::prediction) {
        const std::string prediction = predictionText(horizonDays, predictedChange);
        display.setAdviceText(prediction, prediction);
    }
}

void Advice::evaluate(int sensitivity, double b, double rate, std::int64_t iterationCount, int tickerCount)
{
    const double c = matchThreshold;
    const int v = sensitivity;
    previousAdviceState = adviceState;
    const double poor = c - poorMatchMargin;
    AdviceState state = AdviceState::prediction;
    if (v == sensitivity::design) {
        state = AdviceState::adjustSensitivity;
    } else {
        if (v < sensitivity::design && b < poor)
            state = AdviceState::trainThenSetZero;
        if (b < c && rate != 0 && b > poor)
            state = AdviceState::wait;
        if (v < lowSensitivityFrom && b > c)
            state = AdviceState::reduceSensitivityALittle;
        if (b > c && rate != 0 && v > lowSensitivityFrom)
            state = AdviceState::setSensitivityToZero;
        if (b < poor && rate != 0 && v > sensitivity::design)
            state = AdviceState::sensitivityTooLow;
        if (iterationCount % oneTickerCautionEvery == 0 && tickerCount == 1)
            state = AdviceState::onlyOneTicker;
    }
    const bool repeats = state == AdviceState::wait || state == AdviceState::onlyOneTicker;
    adviceRepeatCount = repeats ? adviceRepeatCount + 1 : 0;
    if (state == AdviceState::wait && adviceRepeatCount >= waitsBeforeGivingUp)
        state = AdviceState::groupCannotPredict;
    adviceState = state;
}

void Advice::showDay(AdviceDisplay &display, int day, int dayCount, int horizonDays, const std::string &tickerText)
{
    const double x = static_cast<double>(day) / (dayCount + 1);
    const double level = std::nearbyint(400 - 700 * std::fabs(x - 0.5));
    adviceGrey = static_cast<int>(std::clamp(level, 155.0, 255.0));
    display.setAdviceColour(previousAdviceState != adviceState ? greyLevel(adviceGrey) : greyLevel(155));
    if (day >= dayCount - horizonDays - 1)
        return;
    const double third = 1.0 / 3.0;
    for (AdviceState state : messageStates) {
        if ((x > third && adviceState == state) || (x < third && previousAdviceState == state)) {
            display.setAdviceText(text(state, tickerText), magnifierText(state, tickerText));
            return;
        }
    }
}

void Advice::sensitivityChanged()
{
    adviceState = AdviceState::sensitivityMoved;
    previousAdviceState = AdviceState::sensitivityMoved;
}

std::string Advice::predictionText(int horizonDays, double predictedChange)
{
    const std::string sign = predictedChange < 0 ? "- " : "+ ";
    return " predicted change after" + numberWithSignBlank(horizonDays) + " more business days:  " + sign +
           formatTwoDecimals(std::fabs(predictedChange));
}

std::string Advice::text(AdviceState state, const std::string &tickerText)
{
    switch (state) {
    case AdviceState::adjustSensitivity:
        return "       Adjust the sensitivity";
    case AdviceState::trainThenSetZero:
        return "     training - set sensitivity to zero when finished.";
    case AdviceState::wait:
        return "       (advice: wait...   )";
    case AdviceState::reduceSensitivityALittle:
        return "       (advice: you may reduce the sensitivity a little)";
    case AdviceState::setSensitivityToZero:
        return "       (advice: set sensitivity to zero)";
    case AdviceState::sensitivityTooLow:
        return "       (advice: sensitivity is too low)";
    case AdviceState::onlyOneTicker:
        return "       (caution: only one ticker has been loaded)";
    case AdviceState::divergence:
        return "       (advice: press the reset button)";
    case AdviceState::groupCannotPredict:
        return "    (advice: this group of tickers could not predict " + tickerText + " )";
    case AdviceState::prediction:
    case AdviceState::sensitivityMoved:
        break;
    }
    return "";
}

std::string Advice::magnifierText(AdviceState state, const std::string &tickerText)
{
    if (state == AdviceState::sensitivityTooLow)
        return "       (advice:sensitivity is too low)";
    return text(state, tickerText);
}
