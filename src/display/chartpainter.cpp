/*
 * Draws one ticker's chart through a MirroringCanvas that puts each line on the display and the
 * magnifier together, with positions from ChartScale and texts through ChartTexts. Each drawing
 * entry starts with forgetScaleIfOthersDrew or resets the scale record itself, and ends with
 * noteOwnDrawing. So the stored change counts describe the pictures as this painter left them, and
 * any change in between drops the record of the last full scale. segment rounds and clamps every
 * line and keeps the rightmost x drawn. drawScaleAndLabels uses that x to tell whether the curves
 * may have touched the scale.
 */
#include "display/chartpainter.h"

#include "display/chartscale.h"
#include "display/charttexts.h"

#include "core/numberformat.h"
#include "net/runloop.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int namePrefixBlanks = 61;

// The major marks span x(N + h) + 40 to + 100; the curves end at x(N + h). A line of the painter
// ending within this distance of the marks may share pixels with them on the smallest window
// (3 pixels at a display of 400), so the scale is drawn in full again after it.
constexpr double scaleClearance = 100;
constexpr double majorMarkStart = 40;

// Built afresh for each call from the current state, so a changed dayScale, horizon or ticker
// takes effect at once.
ChartScale scaleOf(const ChartInputs &chart)
{
    return ChartScale(chart.store, chart.state.dayScale, chart.horizonDays, chart.state.chosenTicker);
}

std::string priceLabel(double value)
{
    return "--   " + formatOneDecimal(value);
}

} // namespace

ChartInputs chartInputsOf(const RunLoop &loop)
{
    return {loop.store(), loop.net(), loop.state(), loop.horizon()};
}

ChartPainter::ChartPainter(ChartCanvas &main, ChartCanvas &magnifier, const double &zoomFactor, ChartTexts &texts)
    : main_(main), magnifier_(magnifier), both_(main, magnifier, zoomFactor), texts_(texts)
{
}

void ChartPainter::drawScaleAndLabels(const ChartInputs &chart)
{
    forgetScaleIfOthersDrew();
    // Ticker 0 means none chosen: no marks are drawn and chartUnits is not indexed, but the labels
    // are still placed.
    const int k0 = chart.state.chosenTicker;
    const double end = scaleOf(chart).rightEnd();
    if (k0 != 0) {
        const ScaleDrawn scale{end,
                               chart.store.chartUnits[2 * k0 - 1],
                               main_.foreColor(),
                               main_.drawWidth(),
                               magnifier_.foreColor(),
                               magnifier_.drawWidth()};
        // A full redraw happens when the record differs or a line since the last scale reached
        // within 60 units left of the major marks (40 - 100). With end 5000, any drawn x of 4940
        // or more triggers it.
        if (scaleDrawn_ != scale || rightmostSinceScale_ >= end + majorMarkStart - scaleClearance) {
            drawMinorMarks(end, scale.unit);
            drawMajorMark(end, 0);
            drawMajorMark(end, 1);
            scaleDrawn_ = scale;
        }
        // Outside the check, so it runs on both paths, and after any full redraw.
        drawMajorMark(end, 2);
        // Reset after the scale's own lines, which lie right of end, so they do not count as lines
        // touching it next time.
        rightmostSinceScale_ = -std::numeric_limits<double>::infinity();
    }
    // Labels start 280 units right of the curves' end, whether or not a ticker is chosen.
    texts_.placePriceLabels(end + 280);
    noteOwnDrawing();
}

void ChartPainter::drawMajorMark(double rightEnd, int index)
{
    // Major marks lie at y 725, 1300 and 1875, 575 apart; the middle one is yR's base at value 0.
    const double y = 575.0 * index + 725;
    segment(rightEnd + majorMarkStart, y, rightEnd + 100, y);
}

// Marks every 10^floor(log10(u)) in price from the top price level down. The loop counts in
// whole steps of at least 1, so a tiny chart unit cannot make it endless.
void ChartPainter::drawMinorMarks(double rightEnd, double unit)
{
    // Example: unit 3.2 gives floor(0.505 + 2) = 2, so step 100 and last 640. v then takes 0 to
    // 600 in 7 marks, at y 725 to about 1803.
    const double step = std::max(1.0, std::nearbyint(std::pow(10.0, std::floor(std::log(unit) / std::log(10.0) + 2))));
    const double last = std::nearbyint(200 * unit);
    for (double v = 0; v <= last; v += step) {
        // v / 100 is converted at 575 units of y per chart unit, from 30 above 755, so v = 0 falls
        // on the first major mark at 725.
        const double y = 755 + 575 * (v / 100) / unit - 30;
        segment(rightEnd + 75, y, rightEnd + 100, y);
    }
}

void ChartPainter::drawPassEnd(const ChartInputs &chart)
{
    forgetScaleIfOthersDrew();
    // The light-cyan line stands at x(N), the last day of the data.
    const double x = scaleOf(chart).x(chart.store.dayCount);
    both_.setForeColor(palette::lightCyan);
    segment(x, 400, x, 2500);
    // A pass count stays far below 10^15, where the shared form would turn to an exponent.
    const std::string iterations = numberWithSignBlank(double(chart.net.iterationCount)) + " iterations";
    main_.printLine("   Based on " + iterations);
    magnifier_.printLine("    Based on " + iterations);
    noteOwnDrawing();
}

void ChartPainter::drawDayCurves(const ChartInputs &chart)
{
    forgetScaleIfOthersDrew();
    const RunState &state = chart.state;
    const MarketDataStore &store = chart.store;
    const ChartScale scale = scaleOf(chart);
    // k is the chosen ticker's close column; the volume column is taken inside ChartScale.
    const int d = state.currentDay, h = chart.horizonDays, k0 = state.chosenTicker, k = 2 * k0 - 1;
    both_.setForeColor(palette::lightRed);
    both_.setDrawWidth(2);
    // Each curve joins the previous day's value, kept in the run state, to this day's, one day
    // step apart.
    segment(scale.x(d - 1), scale.yR(state.lastClose), scale.x(d), scale.yR(store.series(k, d)));
    both_.setForeColor(palette::black);
    both_.setDrawWidth(1);
    // The volume bar runs from the chart's base at y 2400 to yV(d).
    segment(scale.x(d), 2400, scale.x(d), scale.yV(d));
    both_.setForeColor(curveColour::predicted);
    both_.setDrawWidth(1);
    // The prediction is drawn h days ahead of d, from network output k0 times outputScale.
    segment(scale.x(d + h - 1), scale.yR(state.outputScale * state.lastOutput), scale.x(d + h),
            scale.yR(state.outputScale * chart.net.output(k0)));
    // The actual close S(k, d + h) exists only while d + h is within the data: N 250 and h 5 allow
    // d up to 245.
    if (d <= store.dayCount - h) {
        both_.setForeColor(curveColour::actual);
        both_.setDrawWidth(1);
        segment(scale.x(d + h - 1), scale.yB(state.lastFutureClose), scale.x(d + h), scale.yB(store.series(k, d + h)));
    }
    noteOwnDrawing();
}

void ChartPainter::drawFrame(const ChartInputs &chart, const std::string &tickerText)
{
    const MarketDataStore &store = chart.store;
    const int k = 2 * chart.state.chosenTicker - 1;
    // The clear below wipes the scale, so its record goes and the next drawScaleAndLabels draws it
    // in full.
    scaleDrawn_.reset();
    both_.clear();
    both_.setForeColor(palette::black);
    texts_.showPriceLabels();
    both_.printLine("");
    both_.printLine(std::string(namePrefixBlanks, ' ') + tickerText);
    const double mean = store.columnMeans[k], unit = store.chartUnits[k];
    texts_.setPriceTexts(priceLabel(unit + mean), priceLabel(mean), priceLabel(mean - unit));
    texts_.renewWeekLegends();
    const ChartScale scale = scaleOf(chart);
    // Week marks every 100 steps from t = 0 to 20N - 20, placed by weekMark leftward from x(N). N
    // 250 gives t up to 4900, 50 marks.
    for (int t = 0; t <= 20 * store.dayCount - 20; t += 100) {
        const double x = scale.weekMark(t);
        segment(x, 2550, x, 2600);
    }
    noteOwnDrawing();
}

void ChartPainter::clearForNewTicker()
{
    scaleDrawn_.reset();
    both_.clear();
    texts_.hideChartTextsAndLegend();
    noteOwnDrawing();
}

void ChartPainter::segment(double x1, double y1, double x2, double y2)
{
    // A NaN in any of the four coordinates skips the line and leaves rightmostSinceScale_ as it
    // was.
    const auto a = chartCoordinate(x1), b = chartCoordinate(y1), c = chartCoordinate(x2), d = chartCoordinate(y2);
    if (!a || !b || !c || !d)
        return;
    both_.drawLine(*a, *b, *c, *d);
    // Uses the rounded, clamped x values, the ones actually drawn.
    rightmostSinceScale_ = std::max({rightmostSinceScale_, double(*a), double(*c)});
}

void ChartPainter::forgetScaleIfOthersDrew()
{
    // A count that differs from the one noted at the end of this painter's last entry means
    // another part drew, cleared or resized.
    if (main_.changeCount() != mainChanges_ || magnifier_.changeCount() != magnifierChanges_)
        scaleDrawn_.reset();
}

void ChartPainter::noteOwnDrawing()
{
    // Noted after this entry's own drawing, so the next check sees only other parts' changes.
    mainChanges_ = main_.changeCount();
    magnifierChanges_ = magnifier_.changeCount();
}
