/*
 * Maps store values to the chart's drawing units. The constructor fixes the price factor s and the
 * volume column once, from the chosen ticker's column norms and chart units. yV and
 * chartCoordinate then use them.
 */
#include "display/chartscale.h"

#include <algorithm>
#include <cmath>

ChartScale::ChartScale(const MarketDataStore &store, double dayScale, int horizonDays, int chosenTicker)
    : store_(store), dayScale_(dayScale), dayCount_(store.dayCount), horizon_(horizonDays)
{
    // Without a chosen ticker, s and the volume column stay 0, so only x is meaningful.
    if (chosenTicker < 1)
        return;
    const int k = 2 * chosenTicker - 1;
    volumeColumn_ = 2 * chosenTicker;
    const double n = dayCount_;
    s_ = (10 * (-57.5 * store.columnNorms[k]) / n) / store.chartUnits[k];
}

double ChartScale::yV(int day) const
{
    const int kv = volumeColumn_;
    const double n = dayCount_;
    return 2400 - 2 * (store_.series(kv, day) + n * store_.columnMeans[kv] / store_.columnNorms[kv]);
}

std::optional<int> chartCoordinate(double value)
{
    if (std::isnan(value))
        return std::nullopt;
    // Clamped before rounding, so infinities become -32768 or 32767. nearbyint in the default
    // rounding mode sends 2.5 to 2.
    const double rounded = std::nearbyint(std::clamp(value, -32768.0, 32767.0));
    return int(rounded);
}
