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

// Judges the training for the chosen ticker and tells the user what to do: the two indicator
// lamps at each pass end, the advice state evaluated at the last day, the divergence warning,
// the prediction text and the daily fade of the advice text.
//
// Advice states: 0 prediction, 1..7 messages, 8 divergence, 9 empty (sensitivity moved),
// 15 the group could not predict the ticker.
class Advice {
public:
    double matchThreshold = 0.6; // c
    int adviceState = 0;
    int previousAdviceState = 0;
    int adviceRepeatCount = 0;   // consecutive evaluations that gave state 3 or 7
    int adviceGrey = 0;          // grey level of the advice text on the current day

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
    void showDay(AdviceDisplay &display, int day, int dayCount, int horizonDays,
                 const std::string &tickerText);

    // The sensitivity control moved: the advice text empties.
    void sensitivityChanged();

    static std::string predictionText(int horizonDays, double predictedChange);
    static std::string text(int state, const std::string &tickerText);
    static std::string magnifierText(int state, const std::string &tickerText);
};
