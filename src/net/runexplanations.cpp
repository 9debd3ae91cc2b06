/*
 * Builds the tooltip sentences for the sensitivity control, the days slider, the shown prediction
 * and the two lamps. Each function returns one string, built from its arguments and the store's
 * names, dates and prices.
 */
#include "net/runexplanations.h"

#include "core/businessdays.h"
#include "core/numberformat.h"
#include "core/quotedate.h"
#include "net/advice.h"
#include "net/sensitivity.h"

#include <chrono>
#include <cmath>
#include <optional>

namespace runexplanations {

namespace {

std::string days(int count, const std::string &kind)
{
    // Singular only at exactly 1: "1 calendar day", "3 business days".
    return std::to_string(count) + " " + kind + (count == 1 ? " day" : " days");
}

std::string signedFixed(double value, int decimals)
{
    // The sign is chosen separately and fixedDecimals gets the absolute value; 0 and -0.0 both
    // show "+".
    return (value < 0 ? "-" : "+") + fixedDecimals(std::fabs(value), decimals);
}

// The latest last day of the loaded tickers when the given ticker's quotes end before it; dates
// that name no calendar day are not compared.
std::optional<std::string> laterGroupEnd(const MarketDataStore &store, int ticker)
{
    // If the ticker's own last date names no calendar day, nothing is compared at all.
    const std::optional<std::chrono::year_month_day> own = quoteDate(store.lastDates[static_cast<std::size_t>(ticker)]);
    if (!own)
        return std::nullopt;
    std::chrono::year_month_day latest = *own;
    std::optional<std::string> later;
    for (int t = 1; t <= store.tickerCount; ++t) {
        const std::string &date = store.lastDates[static_cast<std::size_t>(t)];
        // Only strictly later dates count, and the latest of them wins. With its own 20240105 and
        // others at 20240108 and 20240110, the result is 20240110; if none is later, the result is
        // nullopt.
        if (const std::optional<std::chrono::year_month_day> day = quoteDate(date); day && *day > latest) {
            latest = *day;
            later = date;
        }
    }
    return later;
}

} // namespace

std::string sensitivity(int value, double levelCount)
{
    const std::string position = "Sensitivity " + std::to_string(value) + " of " + std::to_string(sensitivity::maximum);
    // A level count of 0 or below means no network, so no rate is computed.
    if (levelCount <= 0)
        return position + ": no network yet; loading quotes gives it one and the sensitivity its learning rate";
    const double rate = rateFromSensitivity(value, levelCount);
    if (rate == 0)
        return position + ": learning rate 0, the network no longer learns";
    // int() cuts off a fractional level count, so 2.7 shows "2 levels"; "level" is used only when
    // levelCount is exactly 1.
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
    const std::string &ticker = store.tickerNames[static_cast<std::size_t>(shown.ticker)];
    const std::string &lastDate = store.lastDates[static_cast<std::size_t>(shown.ticker)];
    // When businessDaysAfter gives no date, the target is counted instead, as "5 business days
    // after" the ticker's last date.
    const std::string target = businessDaysAfter(lastDate, shown.horizonDays)
                                   .value_or(days(shown.horizonDays, "business") + " after " + lastDate);
    const double close = lastClose(store, shown.ticker);
    std::string text = ticker + " on " + target + ": predicted close " + fixedDecimals(close + shown.change, 2) + ", " +
                       signedFixed(shown.change, 2) + " from the last close " + fixedDecimals(close, 2);
    // The percentage is left out for a zero close, which would divide by zero.
    if (close != 0)
        text += " (" + signedFixed(100 * shown.change / close, 2) + " %)";
    if (const std::optional<std::string> groupEnd = laterGroupEnd(store, shown.ticker))
        text += "; " + ticker + "'s quotes end on " + lastDate + ", before the group's last day " + *groupEnd;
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
    // Any colour other than grey, green or yellow reads as orange.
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
    // As with the match lamp, any colour that is not grey, green or yellow reads as orange.
    return what + ": orange, learning at the start's rate or faster";
}

} // namespace runexplanations
