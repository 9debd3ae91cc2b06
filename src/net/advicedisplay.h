#pragma once

#include "core/rgb.h"

#include <string>

// The indicator lamps and the advice text adviceBox as the advice logic sees them. Each entry acts
// on the main window and, for the advice text, on the magnifier's copy as well.
class AdviceDisplay {
public:
    virtual ~AdviceDisplay() = default;

    virtual void setMatchLamp(Rgb colour) = 0;       // matchLamp's fill
    virtual void setSensitivityLamp(Rgb colour) = 0; // sensitivityLamp's fill

    virtual void showAdvice() = 0;
    virtual void hideAdvice() = 0;
    virtual void setAdviceText(const std::string &mainText, const std::string &magnifierText) = 0;
    virtual void setAdviceColour(Rgb colour) = 0; // fore colour on both windows
};
