/*
 * Tests the chart painter against recording canvases and recording chart texts. ChartRig builds a
 * one-ticker store with known means, chart unit and series, and the tests call each drawing method
 * directly: the right-hand scale, the day curves, the pass-end marker and the frame. PaintedRun
 * drives a real run loop through PaintingHost instead, so that the drawing order across a pass can
 * be checked. The painter draws every call on both canvases, and the expected lines pin pixel
 * positions exactly, including half-to-even rounding and clamping to 16 bits.
 */
#include "chartquotes.h"
#include "recordingcharttexts.h"

#include "display/chartpainter.h"
#include "display/chartscale.h"
#include "net/headlesshost.h"
#include "net/runloop.h"

#include "support/decimalcommalocale.h"
#include "support/recordingcanvas.h"
#include "support/testregistry.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

namespace {

using Lines = std::vector<std::string>;

// A painter on two recording canvases and recording chart texts, drawing one ticker whose
// closes have the chart unit 2.5 around the mean 20 (one series unit is 230 chart units upwards)
// and whose volumes sit 2 units above the bars' base.
struct ChartRig {
    // Members are built in the order they are declared, so both canvases, the zoom and the texts
    // exist before the painter takes references to them.
    RecordingCanvas main;
    RecordingCanvas magnifier;
    double zoom = 2;
    RecordingChartTexts texts;
    ChartPainter painter{main, magnifier, zoom, texts};
    MarketDataStore store;
    NeuralNet net;
    RunState state;
    int horizon = 15;

    ChartRig(int days, double dayScale)
    {
        store.tickerCount = 1;
        store.dayCount = days;
        store.columnMeans[1] = 20;
        // Each day's series value is 1, one unit above the mean, which is why a day's close is
        // drawn above the mean's line.
        store.columnNorms[1] = days;
        store.chartUnits[1] = 2.5;
        store.columnMeans[2] = 1000;
        store.columnNorms[2] = 1000.0 * days;
        for (int d = 1; d <= days; ++d)
            store.series(1, d) = 1;
        state.chosenTicker = 1;
        state.dayScale = dayScale;
        state.outputScale = 2;
    }

    // The store, net, state and horizon are passed again on each call, so a test can change any of
    // them between two draws.
    ChartInputs inputs() const { return {store, net, state, horizon}; }
};

// Something done to the rig between two days' scales.
using RigStep = std::function<void(ChartRig &)>;

// rfind with position 0 checks for a prefix, and the trailing comma keeps x = 100 from matching a
// line that starts at 1000.
Lines linesStartingAt(const RecordingCanvas &canvas, int x)
{
    Lines found;
    for (const std::string &line : canvas.linesDrawn())
        if (line.rfind(std::to_string(x) + ",", 0) == 0)
            found.push_back(line);
    return found;
}

// Forwards the loop's drawing to a painter and lets a script act at every yield.
class PaintingHost : public HeadlessHost {
public:
    explicit PaintingHost(ChartPainter &painter) : painter_(painter) {}

    std::function<void()> onYield;
    int holdSteps = 0;

    // The script runs at each yield the loop makes, so a test can stop the run at a chosen moment.
    void yield() override
    {
        if (onYield)
            onYield();
    }
    void holdStep() override { ++holdSteps; }
    void drawScaleAndLabels(const RunLoop &loop) override { painter_.drawScaleAndLabels(chartInputsOf(loop)); }
    void drawPassEnd(const RunLoop &loop) override { painter_.drawPassEnd(chartInputsOf(loop)); }
    void drawDayCurves(const RunLoop &loop) override { painter_.drawDayCurves(chartInputsOf(loop)); }
    void drawFrame(const RunLoop &loop) override { painter_.drawFrame(chartInputsOf(loop), chosenTickerText); }

private:
    ChartPainter &painter_;
};

// A run loop drawing two tickers of 60 days on a rig, with AAA chosen.
struct PaintedRun {
    // The rig's store is not used here; the loop draws from this run's own store, which the
    // constructor fills from two loaded tickers.
    ChartRig rig{60, 0};
    MarketDataStore store;
    NeuralNet net;
    // The host is declared after the rig and before the loop because it holds a reference to the
    // rig's painter and is attached to the loop.
    PaintingHost host{rig.painter};
    RunLoop loop{store, net, host};

    PaintedRun()
    {
        host.attach(loop);
        chartsupport::loadOutcome({"AAA", "BBB"}, 60).applyTo(store);
    }

    // Runs from the load's end until `stop` holds at a yield.
    void runUntil(const std::function<bool()> &stop)
    {
        loop.finishLoad(true);
        host.chosenTickerText = "AAA";
        // The loop pauses at the first yield where stop holds, which ends toggleRun.
        host.onYield = [&] {
            if (stop())
                loop.pause();
        };
        loop.toggleRun();
        // The script captures stop by reference, so it is cleared before stop goes out of scope.
        host.onYield = nullptr;
    }
};

} // namespace

// Lets a std::function act as a QTest data column.
Q_DECLARE_METATYPE(RigStep)

class TestChartPainter : public QObject {
    Q_OBJECT

private slots:
    void rightHandScaleAndLabels_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<double>("dayScale");
        QTest::addColumn<Lines>("majorMarks");
        QTest::addColumn<std::string>("placed");
        // The three major marks are 575 apart, at 725, 1300 and 1875. Each mark spans 40 to 100
        // past the scale's right end, and the labels sit 280 past it; for 250 days that end is
        // 10965.
        QTest::newRow("250 days") << 250 << 2.05
                                  << Lines{"11005,725,11065,725", "11005,1300,11065,1300", "11005,1875,11065,1875"}
                                  << std::string("placePriceLabels 11245");
        QTest::newRow("2000 days, beyond the right edge")
            << 2000 << 0.3 << Lines{"12230,725,12290,725", "12230,1300,12290,1300", "12230,1875,12290,1875"}
            << std::string("placePriceLabels 12470");
    }

    void rightHandScaleAndLabels()
    {
        QFETCH(int, days);
        QFETCH(double, dayScale);
        QFETCH(Lines, majorMarks);
        QFETCH(std::string, placed);
        ChartRig rig(days, dayScale);
        rig.painter.drawScaleAndLabels(rig.inputs());
        const Lines lines = rig.main.linesDrawn();
        QCOMPARE(Lines(lines.end() - 3, lines.end()), majorMarks);
        // The magnifier gets exactly the lines the main display gets.
        QCOMPARE(rig.magnifier.linesDrawn(), lines);
        // Only the labels' placement is sent to the chart texts; their values are not set here.
        QCOMPARE(rig.texts.calls, Lines{placed});
    }

    void minorMarks_data()
    {
        QTest::addColumn<double>("unit");
        QTest::addColumn<Lines>("marks");
        const auto at = [](std::initializer_list<int> ys) {
            Lines marks;
            for (int y : ys)
                marks.push_back("11040," + std::to_string(y) + ",11065," + std::to_string(y));
            return marks;
        };
        // A step of 0.1 is a third of the 575 between major marks, so marks fall every 191.67 and
        // round to 917, 1108 and so on.
        QTest::newRow("unit 0.3, every 0.1") << 0.3 << at({725, 917, 1108, 1300, 1492, 1683, 1875});
        // Steps of 287.5 land on halves, so 1012.5 rounds down to even 1012 and 1587.5 rounds up
        // to even 1588.
        QTest::newRow("unit 20, every 10, halves to even") << 20.0 << at({725, 1012, 1300, 1588, 1875});
        QTest::newRow("tiny unit, whole steps") << 0.004 << at({725, 2162});
    }

    void minorMarks()
    {
        QFETCH(double, unit);
        QFETCH(Lines, marks);
        ChartRig rig(250, 2.05);
        rig.store.chartUnits[1] = unit;
        rig.painter.drawScaleAndLabels(rig.inputs());
        // Minor marks start at 11040, 35 units right of the major marks' start, so the x prefix
        // picks them out alone.
        QCOMPARE(linesStartingAt(rig.main, 11040), marks);
    }

    // A second day's scale draws only its last major mark (where the text position rests) unless
    // the scale would look different or something else drew on a picture in between.
    void scaleIsDrawnAgainOnlyWhenItWouldChange_data()
    {
        QTest::addColumn<RigStep>("between");
        QTest::addColumn<bool>("drawnInFull");
        QTest::newRow("nothing") << RigStep([](ChartRig &) {}) << false;
        // Drawing an early day and then setting black again leaves the pictures as the scale needs
        // them, so one line is enough.
        QTest::newRow("an early day's curves, then the scale's colour again") << RigStep([](ChartRig &rig) {
            rig.state.currentDay = 1;
            rig.painter.drawDayCurves(rig.inputs());
            rig.main.setForeColor(palette::black);
            rig.magnifier.setForeColor(palette::black);
        }) << false;
        // The last day draws next to the scale, so the scale must be redrawn in full even with the
        // colour reset.
        QTest::newRow("the last day's curves, ending next to the scale") << RigStep([](ChartRig &rig) {
            rig.state.currentDay = 250;
            rig.painter.drawDayCurves(rig.inputs());
            rig.main.setForeColor(palette::black);
            rig.magnifier.setForeColor(palette::black);
        }) << true;
        QTest::newRow("an early day's curves, leaving their colour") << RigStep([](ChartRig &rig) {
            rig.state.currentDay = 1;
            rig.painter.drawDayCurves(rig.inputs());
        }) << true;
        QTest::newRow("another width on the magnifier")
            << RigStep([](ChartRig &rig) { rig.magnifier.setDrawWidth(2); }) << true;
        QTest::newRow("a line drawn by another part")
            << RigStep([](ChartRig &rig) { rig.magnifier.drawLine(0, 0, 10, 10); }) << true;
        QTest::newRow("a cleared display") << RigStep([](ChartRig &rig) { rig.main.clear(); }) << true;
        QTest::newRow("the frame") << RigStep([](ChartRig &rig) { rig.painter.drawFrame(rig.inputs(), "AAA"); })
                                   << true;
        QTest::newRow("a longer horizon") << RigStep([](ChartRig &rig) { rig.horizon = 16; }) << true;
        QTest::newRow("another chart unit") << RigStep([](ChartRig &rig) { rig.store.chartUnits[1] = 2.6; }) << true;
    }

    void scaleIsDrawnAgainOnlyWhenItWouldChange()
    {
        QFETCH(RigStep, between);
        QFETCH(bool, drawnInFull);
        ChartRig rig(250, 2.05);
        rig.painter.drawScaleAndLabels(rig.inputs());
        const std::size_t fullScale = rig.main.linesDrawn().size();
        between(rig);
        const std::size_t before = rig.main.linesDrawn().size();
        rig.painter.drawScaleAndLabels(rig.inputs());
        const Lines lines = rig.main.linesDrawn();
        // Either the whole scale again, the same number of lines as the first draw, or just its
        // last major mark.
        QCOMPARE(lines.size() - before, drawnInFull ? fullScale : std::size_t(1));
        // The scale's right end is computed separately, so a change to the horizon or the chart
        // unit moves the expected mark.
        const double end = ChartScale(rig.store, 2.05, rig.horizon, 1).rightEnd();
        const std::string lastMark = std::to_string(int(end) + 40) + ",1875," + std::to_string(int(end) + 100) +
                                     ",1875";
        QCOMPARE(lines.back(), lastMark);
        // The text position rests at the last mark's right end, where later printing continues.
        QCOMPARE(rig.main.textPosition(), (Canvas::Point{end + 100, 1875}));
        QCOMPARE(rig.magnifier.linesDrawn().back(), lastMark);
    }

    void dayCurves_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<double>("lastClose");
        QTest::addColumn<Lines>("calls");
        // Each segment is 41 units wide and sits 41 × (day − 1) from x = 100. The green and blue
        // segments sit 615 = 15 × 41 further right, one horizon ahead.
        const Lines day1{"foreColor 255,0,0", "drawWidth 2", "line 100,1300,141,1070",
                         "foreColor 0,0,0",   "drawWidth 1", "line 141,2400,141,2398",
                         "foreColor 0,128,0", "drawWidth 1", "line 715,1070,756,1300",
                         "foreColor 0,0,128", "drawWidth 1", "line 715,1330,756,1100"};
        QTest::newRow("day 1") << 1 << 0.0 << day1;
        // Day 236 is past 250 − 15, so no blue segment is drawn; the red segment starts at 100 +
        // 235 × 41 = 9735.
        QTest::newRow("after N - h, no blue")
            << 236 << 0.0 << Lines{"foreColor 255,0,0", "drawWidth 2", "line 9735,1300,9776,1070",
                                   "foreColor 0,0,0",   "drawWidth 1", "line 9776,2400,9776,2398",
                                   "foreColor 0,128,0", "drawWidth 1", "line 10350,1070,10391,1300"};
        Lines skipped = day1;
        // Only the red line is removed; its colour and width calls stay, so the painter still sets
        // them before leaving out a NaN segment.
        skipped.erase(skipped.begin() + 2);
        QTest::newRow("NaN start leaves the red segment out")
            << 1 << std::numeric_limits<double>::quiet_NaN() << skipped;
    }

    void dayCurves()
    {
        QFETCH(int, day);
        QFETCH(double, lastClose);
        QFETCH(Lines, calls);
        ChartRig rig(250, 2.05);
        rig.state.currentDay = day;
        rig.state.lastClose = lastClose;
        rig.state.lastOutput = 0.5;
        rig.painter.drawDayCurves(rig.inputs());
        QCOMPARE(rig.main.calls, calls);
        QCOMPARE(rig.magnifier.calls, calls);
    }

    void passEndMarker_data()
    {
        QTest::addColumn<qint64>("iterations");
        QTest::addColumn<QString>("count");
        QTest::newRow("first pass") << qint64(1) << QStringLiteral(" 1 iterations");
        QTest::newRow("beyond 16 bits") << qint64(40000) << QStringLiteral(" 40000 iterations");
    }

    void passEndMarker()
    {
        QFETCH(qint64, iterations);
        QFETCH(QString, count);
        ChartRig rig(250, 2.05);
        rig.net.iterationCount = iterations;
        rig.painter.drawPassEnd(rig.inputs());
        // The cyan line stands at x 10350, the end of day 250 (100 + 250 × 41), and the count
        // prints in full past 65535.
        QCOMPARE(rig.main.calls, (Lines{"foreColor 0,255,255", "line 10350,400,10350,2500",
                                        "print    Based on " + count.toStdString()}));
        // Only the printed text is compared on the magnifier.
        QCOMPARE(rig.magnifier.textsPrinted(), Lines{"    Based on " + count.toStdString()});
    }

    void frame()
    {
        ChartRig rig(250, 2.05);
        rig.painter.drawFrame(rig.inputs(), "INTC");
        const Lines calls = rig.main.callsSinceClear();
        // callsSinceClear shows what stays visible after the frame's clear: black, an empty print,
        // then the ticker after 61 spaces.
        QCOMPARE(Lines(calls.begin(), calls.begin() + 3),
                 (Lines{"foreColor 0,0,0", "print ", "print " + std::string(61, ' ') + "INTC"}));
        const Lines marks = rig.main.linesDrawn();
        // There are 50 marks, 205 apart (5 days of 41), drawn from 10350 back to 305.
        QCOMPARE(marks.size(), std::size_t(50));
        QCOMPARE(marks.front(), std::string("10350,2550,10350,2600"));
        QCOMPARE(marks.back(), std::string("305,2550,305,2600"));
        QCOMPARE(rig.magnifier.calls, rig.main.calls);
        QCOMPARE(rig.texts.calls,
                 (Lines{"showPriceLabels", "setPriceTexts --   22.5 | --   20. | --   17.5", "renewWeekLegends"}));
    }

    // Two passes drawn under a decimal-comma locale print and place the very texts the C locale
    // gives: the scale's numbers, the price labels, the pass count.
    void drawnTextsAreTheSameInADecimalCommaLocale()
    {
        const auto drawTwoPasses = [](bool decimalComma) {
            PaintedRun run;
            // The locale is set only after the run is built, so the quotes are loaded under the C
            // locale and only the drawing runs under the decimal comma.
            std::optional<DecimalCommaLocale> locale;
            if (decimalComma)
                locale.emplace();
            run.runUntil([&] { return run.net.iterationCount == 2; });
            return std::pair{run.rig.main.calls, run.rig.texts.calls};
        };
        const auto inC = drawTwoPasses(false);
        {
            const DecimalCommaLocale locale;
            // This scope only checks that the locale can be installed, so a missing locale fails
            // with a clear message instead of a vacuous pass.
            QVERIFY2(DecimalCommaLocale::active(), "the de_DE.UTF-8 locale is missing (package locales-all)");
        }
        QCOMPARE(drawTwoPasses(true), inC);
        // At least one price text contains a '.', so a comma written under the other locale would
        // make the comparison fail.
        QVERIFY(std::any_of(inC.second.begin(), inC.second.end(), [](const std::string &call) {
            return call.rfind("setPriceTexts --", 0) == 0 && call.find('.') != std::string::npos;
        }));
    }

    // Day 1 draws from the previous pass's values; the frame drawn at its end erases them.
    void frameAtTheEndOfDayOneErasesItsSegments()
    {
        PaintedRun run;
        ChartRig &rig = run.rig;
        run.runUntil([&] { return run.host.holdSteps == 250 && run.loop.state().currentDay == 2; });
        QCOMPARE(run.loop.state().currentDay, 2);
        const Lines all = rig.main.linesDrawn();
        // The pass-end line is drawn exactly once before the run stops.
        QCOMPARE(std::count(all.begin(), all.end(), "10120,400,10120,2500"), 1);
        // Day 1 drew its segments at x = 100 at some point in the run.
        QVERIFY(!linesStartingAt(rig.main, 100).empty());
        const Lines visible = rig.main.callsSinceClear();
        QVERIFY(std::none_of(visible.begin(), visible.end(),
                             [](const std::string &call) { return call.rfind("line 100,", 0) == 0; }));
        // The third call after the last clear is the frame's ticker text, so that clear came from
        // the frame, which erased day 1's segments.
        QCOMPARE(visible.at(2), "print " + std::string(61, ' ') + "AAA");
    }

    void coordinatesAreRoundedAndHeldWithin16Bits_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("drawn");
        // Halves round to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4.
        QTest::newRow("half to even, down") << 2.5 << 2;
        QTest::newRow("half to even, up") << 3.5 << 4;
        QTest::newRow("top edge") << 32767.4 << 32767;
        QTest::newRow("far above") << 1e12 << 32767;
        QTest::newRow("far below") << -1e12 << -32768;
        // Values beyond the 16-bit range, infinity included, are clamped to its ends instead of
        // being rejected.
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 32767;
    }

    void coordinatesAreRoundedAndHeldWithin16Bits()
    {
        QFETCH(double, value);
        QFETCH(int, drawn);
        QCOMPARE(chartCoordinate(value), std::optional<int>(drawn));
    }
};

ORVENIX_TEST(TestChartPainter)
#include "test_chartpainter.moc"
