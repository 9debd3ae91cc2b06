/*
 * Scores a walk-forward. The network's prediction, a constant zero and the drift are each measured
 * against the actual change by figures; the network is also scored apart on green and other days,
 * and a ratio and a beat share are added.
 */
#include "net/walkforwardstatistics.h"

#include <cmath>
#include <limits>

namespace {

constexpr double none = std::numeric_limits<double>::quiet_NaN();

int sign(double value)
{
    // Gives -1, 0 or 1; NaN compares false both ways and gives 0.
    return (value > 0) - (value < 0);
}

// The figures of `predicted` against the actual change over the days `counts` admits.
template <typename Predicted, typename Counts>
ErrorFigures figures(const std::vector<TestDay> &days, Predicted predicted, Counts counts)
{
    ErrorFigures result;
    double absoluteSum = 0;
    double squareSum = 0;
    int sameSign = 0;
    for (const TestDay &day : days) {
        if (!counts(day))
            continue;
        const double error = predicted(day) - day.actual;
        ++result.days;
        absoluteSum += std::abs(error);
        squareSum += error * error;
        // Both 0 counts as the same sign, so the no-change prediction scores every day whose
        // actual change is exactly 0.
        sameSign += sign(predicted(day)) == sign(day.actual);
    }
    // With no day admitted, days stays 0 and every figure is NaN, instead of dividing by zero.
    if (result.days == 0)
        return {0, none, none, none};
    result.meanAbsoluteError = absoluteSum / result.days;
    result.rootMeanSquareError = std::sqrt(squareSum / result.days);
    result.sameSignShare = static_cast<double>(sameSign) / result.days;
    return result;
}

double beatsNoChangeShare(const std::vector<TestDay> &days)
{
    if (days.empty())
        return none;
    int beaten = 0;
    for (const TestDay &day : days)
        beaten += std::abs(day.end.predictedChange - day.actual) < std::abs(day.actual);
    return static_cast<double>(beaten) / static_cast<double>(days.size());
}

} // namespace

WalkForwardSummary summarize(const std::vector<TestDay> &days)
{
    const auto network = [](const TestDay &day) { return day.end.predictedChange; };
    const auto all = [](const TestDay &) { return true; };
    WalkForwardSummary summary;
    summary.network = figures(days, network, all);
    summary.noChange = figures(
        days, [](const TestDay &) { return 0.0; }, all);
    summary.drift = figures(
        days, [](const TestDay &day) { return day.drift; }, all);
    // Only when there are days and every actual change is 0 is the no-change RMSE exactly 0; with
    // no days it is NaN, and the division then gives NaN as well.
    summary.rmseRatio = summary.noChange.rootMeanSquareError == 0
                            ? none
                            : summary.network.rootMeanSquareError / summary.noChange.rootMeanSquareError;
    summary.green = figures(days, network, [](const TestDay &day) { return day.green(); });
    summary.other = figures(days, network, [](const TestDay &day) { return !day.green(); });
    summary.beatsNoChangeShare = beatsNoChangeShare(days);
    return summary;
}
