#pragma once

#include "display/charttexts.h"

#include <string>
#include <vector>

// Chart texts that write down every call as one line of text ("hideChartTexts",
// "placePriceLabels 11245", "setPriceTexts --   22.5 | --   20. | --   17.5",
// "setStripBackgrounds 3,62,42") and keep whether the price labels and sdLegend show, as the
// window's overlays would after start-up (hidden).
class RecordingChartTexts : public ChartTexts {
public:
    std::vector<std::string> calls;
    bool priceLabelsShown = false;

    void hideChartTexts() override;
    void hideChartTextsAndLegend() override;
    void showPriceLabels() override;
    void placePriceLabels(double left) override;
    void setPriceTexts(const std::string &top, const std::string &middle, const std::string &bottom) override;
    void renewWeekLegends() override;
    void setStripBackgrounds(Rgb colour) override;
    void hideMainAdvice() override;
};
