#pragma once

#include "display/chartpainter.h"
#include "display/statusscreens.h"
#include "net/advice.h"
#include "net/runhost.h"
#include "ui/display/chartoverlays.h"
#include "ui/display/magnifierlens.h"
#include "ui/platform/repaintthrottle.h"

#include <functional>
#include <memory>

class DisplayPower;
class MagnifierWindow;
class RunControls;
class RunToolTips;
class TickerChoice;
struct ChartControls;
struct RunPanel;
struct SliderState;

// The main window as the run loop sees it: the event pump and pauses, the controls the loop
// reads and writes, the chart and status screens on the display and the magnifier, the lamps
// and the advice text. It also holds the display's power, the magnifier's lens and the handlers of
// the run controls.
class WindowRunHost : public RunHost {
public:
    // window: the main window holding the panel and the chart; tickers: the data side's ticker
    // controls; slider: the days slider's values; zoomFactor: the magnifier's, read at each use.
    WindowRunHost(const QWidget &window, const RunPanel &panel, const ChartControls &chart, MagnifierWindow &magnifier,
                  TickerChoice &tickers, SliderState &slider, const double &zoomFactor);
    ~WindowRunHost() override;

    // Creates the parts that act on the loop and connects the window's run controls to it; the
    // run controls' tooltips read the loop.
    void attach(RunLoop &loop);
    DisplayPower &power() { return *power_; }
    RunControls &runControls() { return *runControls_; }
    const RunToolTips &toolTips() const { return *toolTips_; }
    const MagnifierLens &lens() const { return lens_; }
    ChartOverlays &overlays() { return overlays_; }
    // Replaces the pause (a sleep of the GUI thread); tests make it instant and watch each step.
    void setPause(std::function<void(int)> pause) { pause_ = std::move(pause); }

    void yield() override;
    void pause(int milliseconds) override;

    int sensitivity() const override;
    void setSensitivity(int value) override;
    int horizonDays() const override;
    int sliderDays() const override;
    void setHorizonDays(int days) override;
    bool drawEnabled() const override;
    std::string tickerText() const override;
    bool displayOn() const override;
    void powerUp() override;

    void focusTickerList() override;
    void focusSensitivity() override;
    void focusRunButton() override;

    void writeShapeFields(const ShapeFields &fields) override;
    ShapeFields shapeFields() const override;
    void restoreTickerHeading() override;

    void drawScaleAndLabels(const RunLoop &loop) override;
    void drawPassEnd(const RunLoop &loop) override;
    void drawDayCurves(const RunLoop &loop) override;
    void drawFrame(const RunLoop &loop) override;
    void showInstructions() override { screens_.showInstructions(); }
    void showRunning(const RunLoop &loop) override { screens_.showRunning(loop); }
    void showPaused() override { screens_.showPaused(); }
    void holdStep() override;
    void clearForNewTicker() override { painter_.clearForNewTicker(); }

    void setMatchLamp(Rgb colour) override;
    void setSensitivityLamp(Rgb colour) override;
    // The lamps' colours as last set, which a saved network keeps.
    Rgb matchLamp() const { return matchLamp_; }
    Rgb sensitivityLamp() const { return sensitivityLamp_; }
    void showAdvice() override { overlays_.showAdvice(); }
    void hideAdvice() override { overlays_.hideAdvice(); }
    void setAdviceText(const std::string &mainText, const std::string &magnifierText) override
    {
        overlays_.setAdviceText(mainText, magnifierText);
    }
    void setAdviceColour(Rgb colour) override { overlays_.setAdviceColour(colour); }

private:
    // At the fastest speed the chart changes thousands of times a second; its pictures show the
    // latest day at most once a frame.
    void throttleChartRepaints();

    const RunPanel &panel_;
    const ChartControls &chart_;
    MagnifierWindow &magnifier_;
    TickerChoice &tickers_;
    SliderState &slider_;
    const double &zoomFactor_;
    MagnifierLens lens_;
    ChartOverlays overlays_;
    ChartPainter painter_;
    StatusScreens screens_;
    RepaintThrottle displayRepaints_;
    RepaintThrottle magnifierRepaints_;
    std::unique_ptr<DisplayPower> power_;
    std::unique_ptr<RunControls> runControls_;
    std::unique_ptr<RunToolTips> toolTips_;
    std::function<void(int)> pause_;
    Rgb matchLamp_ = lampColour::grey;
    Rgb sensitivityLamp_ = lampColour::grey;
};
