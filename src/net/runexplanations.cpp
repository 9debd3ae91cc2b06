#include "net/runexplanations.h"

#include "core/businessdays.h"
#include "core/numberformat.h"
#include "net/advice.h"
#include "net/sensitivity.h"

#include <cmath>

namespace runexplanations {

namespace {

std::string days(int count, const std::string &kind)
{
    return std::to_string(count) + " " + kind + (count == 1 ? " day" : " days");
}

std::string signedFixed(double value, int decimals)
{
    return (value < 0 ? "-" : "+") + fixedDecimals(std::fabs(value), decimals);
}

} // namespace

std::string sensitivity(int value, double levelCount)
{
    const std::string position = "Sensitivity " + std::to_string(value) + " of " + std::to_string(sensitivity::maximum);
    const double rate = rateFromSensitivity(value, levelCount);
    if (rate == 0)
        return position + ": learning rate 0, the network no longer learns";
    return position + ": learning rate " + significantDigits(rate, 3) + " for " + std::to_string(int(levelCount)) +
           (levelCount == 1 ? " level" : " levels");
}

std::string horizon(int sliderDays, int horizonDays)
{
    return "Predicting " + days(sliderDays, "calendar") + " ahead: " + days(horizonDays, "business") +
           " after the last loaded day";
}

std::string prediction(const MarketDataStore &store, const ShownPrediction &shown)
{
    const std::string ticker = store.tickerNames[static_cast<std::size_t>(shown.ticker)];
    const std::string target = businessDaysAfter(store.lastLoadedDate, shown.horizonDays)
                                   .value_or(days(shown.horizonDays, "business") + " after " + store.lastLoadedDate);
    const double close = lastClose(store, shown.ticker);
    std::string text = ticker + " on " + target + ": predicted close " + fixedDecimals(close + shown.change, 2) + ", " +
                       signedFixed(shown.change, 2) + " from the last close " + fixedDecimals(close, 2);
    if (close != 0)
        text += " (" + signedFixed(100 * shown.change / close, 2) + " %)";
    return text;
}

std::string matchLamp(Rgb colour, double matchQuality, double threshold)
{
    const std::string what = "Match lamp: how well the constructed moves over the horizon follow the actual ones";
    if (colour == lampColour::grey)
        return what + "; not measured yet";
    const std::string figures = " (match " + fixedDecimals(matchQuality, 2) + ", good above " +
                                fixedDecimals(threshold, 2) + ")";
    if (colour == lampColour::green)
        return what + ": green, they follow well" + figures;
    if (colour == lampColour::yellow)
        return what + ": yellow, nearly well enough" + figures;
    return what + ": orange, not yet" + figures;
}

std::string sensitivityLamp(Rgb colour)
{
    const std::string what = "Sensitivity lamp: whether the network is still learning";
    if (colour == lampColour::grey)
        return what + "; not measured yet";
    if (colour == lampColour::green)
        return what + ": green, learning has stopped and the prediction is the trained network's";
    if (colour == lampColour::yellow)
        return what + ": yellow, learning more slowly than at the start";
    return what + ": orange, learning at the start's rate or faster";
}

} // namespace runexplanations
