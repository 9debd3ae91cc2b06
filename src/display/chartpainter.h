#pragma once

#include "display/chartcanvas.h"

#include "core/marketdatastore.h"
#include "core/mirroringcanvas.h"
#include "core/rgb.h"
#include "net/neuralnet.h"
#include "net/runstate.h"

#include <cstdint>
#include <optional>
#include <string>

class ChartTexts;
class RunLoop;

// What the chart is drawn from: the run loop's store, network and run state (the day drawn is
// currentDay) and the horizon h the loop read for that day.
struct ChartInputs {
    const MarketDataStore &store;
    const NeuralNet &net;
    const RunState &state;
    int horizonDays;
};

ChartInputs chartInputsOf(const RunLoop &loop);

// Draws the chosen ticker's chart for the run loop, one day at a time, on the display and the
// magnifier's picture alike, and keeps the chart's texts in step. The loop keeps chartState
// and frameDrawn itself. Coordinates are rounded halves to even and held within 16 bits; a
// segment with a NaN end is left out.
//
// The right-hand scale is drawn at the start of every day, but drawing it again only changes
// pixels when its place, colour or width changed or something else drew on the pictures since;
// otherwise only its last mark is drawn, which leaves the text position where the whole scale does.
class ChartPainter {
public:
    ChartPainter(ChartCanvas &main, ChartCanvas &magnifier, const double &zoomFactor, ChartTexts &texts);

    // Start of a day with the frame drawn: with a ticker chosen, the minor and major marks of the
    // right-hand scale in the current colour and width; in every case the price labels moved to
    // x(N + h) + 280.
    void drawScaleAndLabels(const ChartInputs &chart);
    // The drawn day N - h: the light-cyan line at x(N) and the "Based on" iteration count.
    void drawPassEnd(const ChartInputs &chart);
    // The red segment, the volume bar, the green segment and, up to day N - h, the blue segment,
    // each from the previous day's value.
    void drawDayCurves(const ChartInputs &chart);
    // Cleared chart with the ticker's name, the three price labels, the week legend and marks.
    void drawFrame(const ChartInputs &chart, const std::string &tickerText);
    // Another ticker chosen while running.
    void clearForNewTicker();

private:
    // How the scale was last drawn in full: its right end and chart unit, and each picture's
    // colour and width then.
    struct ScaleDrawn {
        double rightEnd;
        double unit;
        Rgb mainColour;
        int mainWidth;
        Rgb magnifierColour;
        int magnifierWidth;
        friend bool operator==(const ScaleDrawn &, const ScaleDrawn &) = default;
    };

    void drawMinorMarks(double rightEnd, double unit);
    void drawMajorMark(double rightEnd, int index);
    void segment(double x1, double y1, double x2, double y2);
    // Brackets each entry: what another part drew in between (the change counts moved) may have
    // covered the scale.
    void forgetScaleIfOthersDrew();
    void noteOwnDrawing();

    ChartCanvas &main_;
    ChartCanvas &magnifier_;
    MirroringCanvas both_;
    ChartTexts &texts_;
    std::optional<ScaleDrawn> scaleDrawn_;
    // The rightmost x this painter drew a line at since the scale was last drawn.
    double rightmostSinceScale_ = 0;
    std::uint64_t mainChanges_ = 0;
    std::uint64_t magnifierChanges_ = 0;
};
