#pragma once

#include "core/rgb.h"

#include <string>

// The texts laid over the chart on the display and on the magnifier's picture, as the drawing
// code moves them: the price labels upperPriceLabel to lowerPriceLabel, the advice text adviceBox,
// the week legend weekLegendStrip and the magnifier's legend label sdLegend. Each entry acts on
// both pictures alike unless its name says otherwise. Horizontal places are in the pictures'
// 12015 x 2775 units.
class ChartTexts {
public:
    virtual ~ChartTexts() = default;

    // weekLegendStrip, upperPriceLabel, meanPriceLabel, lowerPriceLabel and adviceBox.
    virtual void hideChartTexts() = 0;
    // The same and the magnifier's sdLegend.
    virtual void hideChartTextsAndLegend() = 0;
    // upperPriceLabel, meanPriceLabel, lowerPriceLabel and the magnifier's sdLegend.
    virtual void showPriceLabels() = 0;
    // The price labels' left edges; the magnifier's sdLegend 500 units left of them.
    virtual void placePriceLabels(double left) = 0;
    virtual void setPriceTexts(const std::string &top, const std::string &middle, const std::string &bottom) = 0;
    // Both weekLegendStrip: hidden and shown again, cleared, "--weeks--" printed.
    virtual void renewWeekLegends() = 0;
    virtual void setStripBackgrounds(Rgb colour) = 0;
    virtual void hideMainAdvice() = 0;
};
