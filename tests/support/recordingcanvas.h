#pragma once

#include "display/chartcanvas.h"

#include <string>
#include <vector>

// A canvas that writes down every call as one line of text ("clear", "foreColor 0,0,128",
// "drawWidth 2", "fontSize 16", "line 141,1300,182,1310", "print <text>", "backColor 255,255,255")
// and keeps the text position with a fixed line height, for tests that check what was drawn.
// Every clear, back colour, line and print counts as a change.
class RecordingCanvas : public ChartCanvas {
public:
    explicit RecordingCanvas(double lineHeight = 200) : lineHeight_(lineHeight) {}

    std::vector<std::string> calls;

    void clear() override;
    void setForeColor(Rgb colour) override;
    Rgb foreColor() const override { return foreColor_; }
    void setBackColor(Rgb colour) override;
    Rgb backColor() const override { return backColor_; }
    void setDrawWidth(int pixels) override;
    int drawWidth() const override { return drawWidth_; }
    std::uint64_t changeCount() const override { return changes_; }
    void setFontSize(double points) override;
    double fontSize() const override { return fontSize_; }
    void drawLine(int x1, int y1, int x2, int y2) override;
    void printLine(const std::string &text) override;
    Point textPosition() const override { return position_; }

    // The calls recorded since the last clear, the ones that are still visible.
    std::vector<std::string> callsSinceClear() const;
    std::vector<std::string> linesDrawn() const;
    std::vector<std::string> textsPrinted() const;

private:
    double lineHeight_;
    Rgb foreColor_ = palette::black;
    Rgb backColor_ = palette::white;
    int drawWidth_ = 1;
    double fontSize_ = 8;
    Point position_{};
    std::uint64_t changes_ = 0;
};
