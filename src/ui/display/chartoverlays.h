#pragma once

#include "core/rgb.h"

#include <string>

class QLabel;
class QLineEdit;
class QtCanvas;
class QWidget;
struct MainWindowControls;
struct MagnifierControls;

// The child elements of the display and of the magnifier's picture: the price labels upperPriceLabel to
// lowerPriceLabel, the advice text adviceBox, the week legend weekLegendStrip and the magnifier's legend label
// sdLegend. Each entry acts on both windows alike unless its name says otherwise. Horizontal
// places are in the pictures' 12015 x 2775 units.
class ChartOverlays {
public:
    ChartOverlays(const MainWindowControls &main, const MagnifierControls &magnifier);

    // weekLegendStrip, upperPriceLabel, meanPriceLabel, lowerPriceLabel and adviceBox.
    void hideChartTexts();
    // The same and the magnifier's sdLegend.
    void hideChartTextsAndLegend();
    // upperPriceLabel, meanPriceLabel, lowerPriceLabel and the magnifier's sdLegend.
    void showPriceLabels();
    // The price labels' left edges; the magnifier's sdLegend 500 units left of them.
    void placePriceLabels(double left);
    void setPriceTexts(const std::string &top, const std::string &middle, const std::string &bottom);
    // Both weekLegendStrip: hidden and shown again, cleared, "--weeks--" printed.
    void renewWeekLegends();
    void rewriteMagnifierWeekLegend();
    // The magnifier's picture, weekLegendStrip and upperPriceLabel to adviceBox at zoomFactor times the main sizes.
    void copyFontSizes(double zoomFactor);
    void setStripBackgrounds(Rgb colour);

    void showAdvice();
    void hideAdvice();
    void hideMainAdvice();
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
    QLabel *legend_;  // the magnifier's sdLegend
};
