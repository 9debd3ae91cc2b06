#pragma once

#include "net/advice.h"
#include "net/runhost.h"
#include "net/sensitivity.h"

#include "core/rgb.h"

#include <string>

class RunLoop;

// A RunHost without a window: it draws nothing, never pauses, has no events to pump and its
// display is always on. It keeps the controls' values and what the lamps, the shape fields and
// the advice text show. orvenix-batch runs on it; tests derive from it to act during a yield.
class HeadlessHost : public RunHost {
public:
    // The loop whose sensitivityChanged a changed sensitivity raises.
    void attach(RunLoop &loop) { loop_ = &loop; }

    int sensitivityValue = sensitivity::design; // sensitivityBar.Value
    int days = 21;                              // sliderDays
    int horizon = 15;                           // horizonDays
    bool drawing = true;                        // drawEnabled
    std::string chosenTickerText = "TK";
    ShapeFields shapeTexts{"3", "128", "128", "128", "128"};
    Rgb matchLampColour = lampColour::grey;
    Rgb sensitivityLampColour = lampColour::grey;
    bool adviceVisible = false;
    std::string adviceText; // adviceBox
    std::string adviceMagnifierText;
    Rgb adviceColour{};

    void yield() override {}
    void pause(int) override {}

    int sensitivity() const override { return sensitivityValue; }
    void setSensitivity(int value) override;
    int horizonDays() const override { return horizon; }
    int sliderDays() const override { return days; }
    void setHorizonDays(int value) override { horizon = value; }
    // The days slider set to a number of calendar days, h following it.
    void setSliderDays(int value);
    bool drawEnabled() const override { return drawing; }
    std::string tickerText() const override { return chosenTickerText; }
    bool displayOn() const override { return true; }
    void powerUp() override {}

    void focusTickerList() override {}
    void focusSensitivity() override {}
    void focusRunButton() override {}

    void writeShapeFields(const ShapeFields &fields) override { shapeTexts = fields; }
    ShapeFields shapeFields() const override { return shapeTexts; }
    void restoreTickerHeading() override {}

    void drawScaleAndLabels(const RunLoop &) override {}
    void drawPassEnd(const RunLoop &) override {}
    void drawDayCurves(const RunLoop &) override {}
    void drawFrame(const RunLoop &) override {}
    void showInstructions() override {}
    void showRunning(const RunLoop &) override {}
    void showPaused() override {}
    void holdStep() override {}
    void clearForNewTicker() override {}

    void setMatchLamp(Rgb colour) override { matchLampColour = colour; }
    void setSensitivityLamp(Rgb colour) override { sensitivityLampColour = colour; }
    void showAdvice() override { adviceVisible = true; }
    void hideAdvice() override { adviceVisible = false; }
    void setAdviceText(const std::string &mainText, const std::string &magnifierText) override;
    void setAdviceColour(Rgb colour) override { adviceColour = colour; }

protected:
    RunLoop *loop() const { return loop_; }

private:
    RunLoop *loop_ = nullptr;
};
