#pragma once

#include "net/advicedisplay.h"

#include "core/rgb.h"

#include <cstdint>
#include <string>

namespace lampColour {
inline constexpr Rgb green{0, 255, 0};
inline constexpr Rgb yellow{255, 255, 0};
inline constexpr Rgb orange{255, 80, 0};
inline constexpr Rgb grey{170, 170, 170};
} // namespace lampColour

// What the advice text says, evaluated at the last day of each pass (divergence at any drawn
// day, sensitivityMoved when the control moves). The numbers are the program's state numbers;
// orvenix-batch prints them.
enum class AdviceState : int {
    prediction = 0,               // the predicted change, written at the last day
    adjustSensitivity = 1,        // "Adjust the sensitivity": the control still at its design value
    trainThenSetZero = 2,         // "training - set sensitivity to zero when finished."
    wait = 3,                     // "(advice: wait...   )"
    reduceSensitivityALittle = 4, // "(advice: you may reduce the sensitivity a little)"
    setSensitivityToZero = 5,     // "(advice: set sensitivity to zero)"
    sensitivityTooLow = 6,        // "(advice: sensitivity is too low)"
    onlyOneTicker = 7,            // "(caution: only one ticker has been loaded)"
    divergence = 8,               // "(advice: press the reset button)"
    sensitivityMoved = 9,         // empty: the sensitivity control moved since the last evaluation
    groupCannotPredict = 15,      // "(advice: this group of tickers could not predict <ticker> )"
};

// Judges the training for the chosen ticker and tells the user what to do: the two indicator
// lamps at each pass end, the advice state evaluated at the last day, the divergence warning,
// the prediction text and the daily fade of the advice text.
class Advice {
public:
    double matchThreshold = 0.6; // c
    AdviceState adviceState = AdviceState::prediction;
    AdviceState previousAdviceState = AdviceState::prediction;
    int adviceRepeatCount = 0; // consecutive evaluations that gave wait or onlyOneTicker
    int adviceGrey = 0;        // grey level of the advice text on the current day

    // Pass end: b is the match quality closeMatch() has just set, rate the learning rate and
    // sensitivity the scroll bar's value V. b = c leaves the match lamp as it was.
    void showIndicators(AdviceDisplay &display, int sensitivity, double rate, double b) const;

    // On a drawn day with d <= N - h: u = 10 x columnNorms(k) / (N x chartUnits(k)), gap the
    // previous day's constructed minus actual future close in series units.
    void checkDivergence(AdviceDisplay &display, double u, double gap);

    // Last day of a pass: the prediction text replaces the advice text while the state is 0.
    void showPrediction(AdviceDisplay &display, int horizonDays, double predictedChange) const;

    // Last day of a pass, right after showPrediction.
    void evaluate(int sensitivity, double b, double rate, std::int64_t iterationCount, int tickerCount);

    // Every day d of every pass: the text's grey level and, before the last h + 1 days, its message.
    void showDay(AdviceDisplay &display, int day, int dayCount, int horizonDays, const std::string &tickerText);

    // The sensitivity control moved: the advice text empties.
    void sensitivityChanged();

    static std::string predictionText(int horizonDays, double predictedChange);
    static std::string text(AdviceState state, const std::string &tickerText);
    static std::string magnifierText(AdviceState state, const std::string &tickerText);
};
