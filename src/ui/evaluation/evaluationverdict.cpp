/*
 * Turns a walk-forward summary into one sentence; the window puts "The network " before it.
 */
#include "ui/evaluation/evaluationverdict.h"

#include "core/numberformat.h"

#include <cmath>

std::string evaluationVerdict(const WalkForwardSummary &summary)
{
    if (summary.network.days == 0)
        return "No test day was run, so there is nothing to compare.";
    const std::string beats = "beats no-change on " + fixedDecimals(summary.beatsNoChangeShare * 100, 0) + " % of days";
    // A ratio that is not finite is told by its cause: no-change was never wrong, or else some day
    // had no prediction.
    if (std::isfinite(summary.rmseRatio))
        return beats + "; RMSE " + fixedDecimals(summary.rmseRatio, 2) + " of no-change";
    if (summary.noChange.rootMeanSquareError == 0)
        return beats + "; the price never changed over the horizon, so no-change was never wrong";
    return beats + "; no RMSE ratio, as a prediction could not be made on some test day";
}
