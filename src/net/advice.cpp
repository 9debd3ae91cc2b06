#include "net/advice.h"

#include "core/numberformat.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The codes whose message the daily fade writes, in the order they are tested.
constexpr std::array<int, 9> messageCodes{1, 2, 3, 4, 5, 6, 7, 9, 15};

Rgb greyLevel(int level)
{
    return Rgb{level, level, level};
}

// A number as the program writes it into a text: a blank before a non-negative value.
std::string numberAfterBlank(int value)
{
    return (value >= 0 ? " " : "") + std::to_string(value);
}

} // namespace

void Advice::showIndicators(AdviceDisplay &display, int sensitivity, double rate, double b) const
{
    const double c = matchThreshold;
    if (rate == 0)
        display.setSensitivityLamp(lampColour::green);
    if (b > c)
        display.setMatchLamp(lampColour::green);
    else if (b < c - 0.16)
        display.setMatchLamp(lampColour::orange);
    else if (b < c)
        display.setMatchLamp(lampColour::yellow);
    if (sensitivity > 20000 && rate != 0)
        display.setSensitivityLamp(lampColour::yellow);
    else if (sensitivity <= 20000)
        display.setSensitivityLamp(lampColour::orange);
}

void Advice::checkDivergence(AdviceDisplay &display, double u, double gap)
{
    if (std::fabs(u * gap) > 20) {
        display.showAdvice();
        adviceState = 8;
        display.setAdviceText(text(8, {}), magnifierText(8, {}));
    }
}

void Advice::showPrediction(AdviceDisplay &display, int horizonDays, double predictedChange) const
{
    display.showAdvice();
    if (adviceState == 0) {
        const std::string prediction = predictionText(horizonDays, predictedChange);
        display.setAdviceText(prediction, prediction);
    }
}

void Advice::evaluate(int sensitivity, double b, double rate, std::int64_t iterationCount, int tickerCount)
{
    const double c = matchThreshold;
    const int v = sensitivity;
    previousAdviceState = adviceState;
    int state = 0;
    if (v == 20000) {
        state = 1;
    } else {
        if (v < 20000 && b < c - 0.16)
            state = 2;
        if (b < c && rate != 0 && b > c - 0.16)
            state = 3;
        if (v < 27000 && b > c)
            state = 4;
        if (b > c && rate != 0 && v > 27000)
            state = 5;
        if (b < c - 0.16 && rate != 0 && v > 20000)
            state = 6;
        if (iterationCount % 5 == 0 && tickerCount == 1)
            state = 7;
    }
    adviceRepeatCount = (state == 3 || state == 7) ? adviceRepeatCount + 1 : 0;
    if (state == 3 && adviceRepeatCount >= 4)
        state = 15;
    adviceState = state;
}

void Advice::showDay(AdviceDisplay &display, int day, int dayCount, int horizonDays,
                     const std::string &tickerText)
{
    const double x = static_cast<double>(day) / (dayCount + 1);
    const double level = std::nearbyint(400 - 700 * std::fabs(x - 0.5));
    adviceGrey = static_cast<int>(std::clamp(level, 155.0, 255.0));
    display.setAdviceColour(previousAdviceState != adviceState ? greyLevel(adviceGrey) : greyLevel(155));
    if (day >= dayCount - horizonDays - 1)
        return;
    const double third = 1.0 / 3.0;
    for (int code : messageCodes) {
        if ((x > third && adviceState == code) || (x < third && previousAdviceState == code)) {
            display.setAdviceText(text(code, tickerText), magnifierText(code, tickerText));
            return;
        }
    }
}

void Advice::sensitivityChanged()
{
    adviceState = 9;
    previousAdviceState = 9;
}

std::string Advice::predictionText(int horizonDays, double predictedChange)
{
    const std::string sign = predictedChange < 0 ? "- " : "+ ";
    return " predicted change after" + numberAfterBlank(horizonDays) + " more business days:  " + sign +
           formatTwoDecimals(std::fabs(predictedChange));
}

std::string Advice::text(int state, const std::string &tickerText)
{
    switch (state) {
    case 1:
        return "       Adjust the sensitivity";
    case 2:
        return "     training - set sensitivity to zero when finished.";
    case 3:
        return "       (advice: wait...   )";
    case 4:
        return "       (advice: you may reduce the sensitivity a little)";
    case 5:
        return "       (advice: set sensitivity to zero)";
    case 6:
        return "       (advice: sensitivity is too low)";
    case 7:
        return "       (caution: only one ticker has been loaded)";
    case 8:
        return "       (advice: press the reset button)";
    case 15:
        return "    (advice: this group of tickers could not predict " + tickerText + " )";
    default:
        return "";
    }
}

std::string Advice::magnifierText(int state, const std::string &tickerText)
{
    if (state == 6)
        return "       (advice:sensitivity is too low)";
    return text(state, tickerText);
}
