#pragma once

#include "display/charttexts.h"

#include "core/rgb.h"

#include <string>

class QLabel;
class QLineEdit;
class QtCanvas;
class QWidget;
struct MainWindowControls;
struct MagnifierControls;

// The child elements of the display and of the magnifier's picture, the Qt side of ChartTexts:
// the price labels upperPriceLabel to lowerPriceLabel, the advice text adviceBox, the week legend
// weekLegendStrip and the magnifier's legend label sdLegend. Each entry acts on both windows alike
// unless its name says otherwise.
class ChartOverlays : public ChartTexts {
public:
    ChartOverlays(const MainWindowControls &main, const MagnifierControls &magnifier);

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
    struct Window {
        QtCanvas *picture;
        QLineEdit *upperPriceLabel, *meanPriceLabel, *lowerPriceLabel, *adviceBox;
        QtCanvas *weekLegendStrip;
    };

    static void writeWeekLegend(QtCanvas *legend);

    Window main_;
    Window magnifier_;
    QLabel *legend_; // the magnifier's sdLegend
};
