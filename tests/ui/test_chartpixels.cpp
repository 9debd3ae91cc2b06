#include "display/chartquotes.h"

#include "core/displayunits.h"
#include "display/chartpainter.h"
#include "display/charttexts.h"
#include "net/headlesshost.h"
#include "net/runloop.h"
#include "ui/widgets/qtcanvas.h"

#include "support/testregistry.h"

#include <QTest>

#include <array>
#include <functional>

namespace {

// Drawing as the program did before it kept a painter open and the scale in place: each line and
// text with a painter of its own (reading the image ends the canvas's painter) and a change count
// that moves at every look, so the chart draws its whole scale at the start of every day.
class EveryLineCanvas : public ChartCanvas {
public:
    explicit EveryLineCanvas(QtCanvas &canvas) : canvas_(canvas) {}

    void clear() override { canvas_.clear(); }
    void setForeColor(Rgb colour) override { canvas_.setForeColor(colour); }
    Rgb foreColor() const override { return canvas_.foreColor(); }
    void setBackColor(Rgb colour) override { canvas_.setBackColor(colour); }
    Rgb backColor() const override { return canvas_.backColor(); }
    void setDrawWidth(int pixels) override { canvas_.setDrawWidth(pixels); }
    int drawWidth() const override { return canvas_.drawWidth(); }
    void setFontSize(double points) override { canvas_.setFontSize(points); }
    double fontSize() const override { return canvas_.fontSize(); }
    void drawLine(int x1, int y1, int x2, int y2) override
    {
        canvas_.drawLine(x1, y1, x2, y2);
        canvas_.image();
    }
    void printLine(const std::string &text) override
    {
        canvas_.printLine(text);
        canvas_.image();
    }
    Point textPosition() const override { return canvas_.textPosition(); }
    std::uint64_t changeCount() const override { return ++looks_; }

private:
    QtCanvas &canvas_;
    mutable std::uint64_t looks_ = 0;
};

// The chart's texts are widgets laid over the pictures, not pixels of them: left out here.
class NoTexts : public ChartTexts {
public:
    void hideChartTexts() override {}
    void hideChartTextsAndLegend() override {}
    void showPriceLabels() override {}
    void placePriceLabels(double) override {}
    void setPriceTexts(const std::string &, const std::string &, const std::string &) override {}
    void renewWeekLegends() override {}
    void setStripBackgrounds(Rgb) override {}
    void hideMainAdvice() override {}
};

// A display and its magnifier's picture at twice its size, in the display's units.
struct Pictures {
    QtCanvas display;
    QtCanvas magnifier;

    explicit Pictures(QSize size)
    {
        for (QtCanvas *canvas : {&display, &magnifier}) {
            canvas->resize(canvas == &display ? size : size * 2);
            canvas->setScale(displayunits::width, displayunits::height);
            canvas->setBackColor({255, 255, 255});
        }
    }

    void resize(QSize size)
    {
        display.resize(size);
        magnifier.resize(size * 2);
    }
};

// One run loop drawing through two painters: the program's own on one pair of pictures and one
// through EveryLineCanvas on the other.
class TwoChartsHost : public HeadlessHost {
public:
    TwoChartsHost(ChartPainter &drawn, ChartPainter &reference) : painters_{&drawn, &reference} {}

    std::function<void()> onYield;

    void yield() override
    {
        if (onYield)
            onYield();
    }
    void drawScaleAndLabels(const RunLoop &loop) override
    {
        for (ChartPainter *painter : painters_)
            painter->drawScaleAndLabels(chartInputsOf(loop));
    }
    void drawPassEnd(const RunLoop &loop) override
    {
        for (ChartPainter *painter : painters_)
            painter->drawPassEnd(chartInputsOf(loop));
    }
    void drawDayCurves(const RunLoop &loop) override
    {
        for (ChartPainter *painter : painters_)
            painter->drawDayCurves(chartInputsOf(loop));
    }
    void drawFrame(const RunLoop &loop) override
    {
        for (ChartPainter *painter : painters_)
            painter->drawFrame(chartInputsOf(loop), chosenTickerText);
    }
    void clearForNewTicker() override
    {
        for (ChartPainter *painter : painters_)
            painter->clearForNewTicker();
    }

private:
    std::array<ChartPainter *, 2> painters_;
};

// What another part of the window does to both pairs of pictures during one yield of the run.
using Interference = std::function<void(Pictures &)>;

// 250 days keep the right-hand scale inside the pictures.
constexpr int days = 250;

} // namespace

Q_DECLARE_METATYPE(Interference)

class TestChartPixels : public QObject {
    Q_OBJECT

private slots:
    void chartMatchesLineByLineDrawing_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("horizon");
        QTest::addColumn<Interference>("interference");
        const QSize design(801, 185);
        QTest::newRow("two passes") << design << 15 << Interference();
        QTest::newRow("smallest window, horizon 1") << QSize(400, 92) << 1 << Interference();
        QTest::newRow("cleared and resized") << design << 15 << Interference([](Pictures &p) {
            p.resize(QSize(1000, 231));
            p.display.clear();
            p.magnifier.clear();
        });
        QTest::newRow("another colour and width") << design << 15 << Interference([](Pictures &p) {
            for (QtCanvas *canvas : {&p.display, &p.magnifier}) {
                canvas->setForeColor({255, 0, 255});
                canvas->setDrawWidth(3);
            }
        });
        QTest::newRow("line and text over the scale") << design << 15 << Interference([](Pictures &p) {
            p.display.setForeColor({0, 0, 255});
            p.display.drawLine(0, 1300, 11500, 1000);
            p.display.printLine("(PAUSED) (PAUSED) (PAUSED)");
        });
    }

    // Both pairs of pictures are compared pixel for pixel at every fifth yield (alternately after a
    // day's scale and after its curves) of two passes, so the open painters also last over several
    // days between looks; the interference comes at the first yield of day 20 of the first pass.
    void chartMatchesLineByLineDrawing()
    {
        QFETCH(QSize, size);
        QFETCH(int, horizon);
        QFETCH(Interference, interference);
        Pictures drawn(size), reference(size);
        EveryLineCanvas referenceDisplay(reference.display), referenceMagnifier(reference.magnifier);
        double zoom = 2;
        NoTexts texts;
        ChartPainter drawnPainter(drawn.display, drawn.magnifier, zoom, texts);
        ChartPainter referencePainter(referenceDisplay, referenceMagnifier, zoom, texts);
        TwoChartsHost host(drawnPainter, referencePainter);
        MarketDataStore store;
        NeuralNet net;
        RunLoop loop(store, net, host);
        host.attach(loop);
        host.chosenTickerText = "BBB";
        chartsupport::loadOutcome({"AAA", "BBB", "CCC"}, days).applyTo(store);
        loop.finishLoad(true);
        host.horizon = horizon;
        int yields = 0;
        int compared = 0;
        QString difference;
        bool interfered = false;
        host.onYield = [&] {
            ++yields;
            if (interference && !interfered && net.iterationCount == 0 && loop.state().currentDay == 20) {
                interfered = true;
                interference(drawn);
                interference(reference);
            }
            if (yields % 5 == 0) {
                ++compared;
                if (drawn.display.image() != reference.display.image())
                    difference = QStringLiteral("the display at yield %1").arg(yields);
                else if (drawn.magnifier.image() != reference.magnifier.image())
                    difference = QStringLiteral("the magnifier at yield %1").arg(yields);
            }
            if (!difference.isEmpty() || (net.iterationCount == 2 && loop.state().currentDay == days))
                loop.pause();
        };
        loop.toggleRun();
        QCOMPARE(difference, QString());
        QCOMPARE(net.iterationCount, 2);
        QCOMPARE(interfered, bool(interference));
        QVERIFY(compared > 2 * days / 5);
        QCOMPARE(drawn.display.image(), reference.display.image());
        QCOMPARE(drawn.magnifier.image(), reference.magnifier.image());
        QVERIFY(drawn.display.image() != Pictures(size).display.image());
    }
};

ORVENIX_TEST(TestChartPixels)
#include "test_chartpixels.moc"
