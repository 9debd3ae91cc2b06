#pragma once

#include "core/rgb.h"

#include <string>

class QLabel;
class QLineEdit;
class QtCanvas;
class QWidget;
struct Form1Controls;
struct Form3Controls;

// The child elements of the display and of the magnifier's picture: the price labels Text14 to
// Text16, the advice text Text17, the week legend label16 and the magnifier's legend label
// Label1. Each entry acts on both windows alike unless its name says otherwise. Horizontal
// places are in the pictures' 12015 x 2775 units.
class ChartOverlays {
public:
    ChartOverlays(const Form1Controls &main, const Form3Controls &magnifier);

    // label16, Text14, Text15, Text16 and Text17.
    void hideChartTexts();
    // The same and the magnifier's Label1.
    void hideChartTextsAndLegend();
    // Text14, Text15, Text16 and the magnifier's Label1.
    void showPriceLabels();
    // The price labels' left edges; the magnifier's Label1 500 units left of them.
    void placePriceLabels(double left);
    void setPriceTexts(const std::string &top, const std::string &middle, const std::string &bottom);
    // Both label16: hidden and shown again, cleared, "--weeks--" printed.
    void renewWeekLegends();
    void rewriteMagnifierWeekLegend();
    // The magnifier's picture, label16 and Text14 to Text17 at zoomFactor times the main sizes.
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
        QLineEdit *Text14, *Text15, *Text16, *Text17;
        QtCanvas *label16;
    };

    static void writeWeekLegend(QtCanvas *legend);

    Window main_;
    Window magnifier_;
    QLabel *legend_;  // the magnifier's Label1
};
