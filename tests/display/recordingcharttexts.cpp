/*
 * Records every chart text call as one line in calls, so a test can compare the exact sequence.
 * The hide calls set priceLabelsShown to false and showPriceLabels sets it to true.
 */
#include "recordingcharttexts.h"

#include <sstream>

void RecordingChartTexts::hideChartTexts()
{
    calls.push_back("hideChartTexts");
    priceLabelsShown = false;
}

void RecordingChartTexts::hideChartTextsAndLegend()
{
    calls.push_back("hideChartTextsAndLegend");
    priceLabelsShown = false;
}

void RecordingChartTexts::showPriceLabels()
{
    calls.push_back("showPriceLabels");
    priceLabelsShown = true;
}

void RecordingChartTexts::placePriceLabels(double left)
{
    std::ostringstream call;
    // The stream's default format prints a whole number such as 11245 without a decimal point.
    call << "placePriceLabels " << left;
    calls.push_back(call.str());
}

void RecordingChartTexts::setPriceTexts(const std::string &top, const std::string &middle, const std::string &bottom)
{
    // The three texts are kept in order, separated by " | ".
    calls.push_back("setPriceTexts " + top + " | " + middle + " | " + bottom);
}

void RecordingChartTexts::renewWeekLegends()
{
    calls.push_back("renewWeekLegends");
}

void RecordingChartTexts::setStripBackgrounds(Rgb colour)
{
    std::ostringstream call;
    call << "setStripBackgrounds " << colour.red << ',' << colour.green << ',' << colour.blue;
    calls.push_back(call.str());
}

void RecordingChartTexts::hideMainAdvice()
{
    calls.push_back("hideMainAdvice");
}
