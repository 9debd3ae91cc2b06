#pragma once

#include "core/rgb.h"
#include "display/charttexts.h"
#include "ui/display/chartcontrols.h"

#include <string>

// The child elements of the display and of the magnifier's picture, the Qt side of ChartTexts:
// the price labels upperPriceLabel to lowerPriceLabel, the advice text adviceBox, the week legend
// weekLegendStrip and the magnifier's legend label sdLegend. Each entry acts on both windows alike
// unless its name says otherwise.
class ChartOverlays : public ChartTexts {
public:
    ChartOverlays(const ChartControls &main, const ChartControls &magnifier);

    void hideChartTexts() override;
    void hideChartTextsAndLegend() override;
    void showPriceLabels() override;
    void placePriceLabels(double left) override;
    void setPriceTexts(const std::string &top, const std::string &middle, const std::string &bottom) override;
    void renewWeekLegends() override;
    void setStripBackgrounds(Rgb colour) override;
    void hideMainAdvice() override;

    // Both week legends cleared and written again, shown or not.
    void rewriteWeekLegends();
    void rewriteMagnifierWeekLegend();
    // The magnifier's picture, weekLegendStrip and upperPriceLabel to adviceBox at zoomFactor times the main sizes.
    void copyFontSizes(double zoomFactor);

    void showAdvice();
    void hideAdvice();
    void setAdviceText(const std::string &mainText, const std::string &magnifierText);
    void setAdviceColour(Rgb colour);

private:
    static void writeWeekLegend(QtCanvas *legend);

    ChartControls main_;
    ChartControls magnifier_;
};
