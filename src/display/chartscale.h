#pragma once

#include "core/marketdatastore.h"

#include <optional>

// The chart's coordinates in the display's 12015 x 2775 units, for N = dayCount, the horizon h
// and the chosen ticker k0 (close column k = 2 k0 - 1, volume column kv = 2 k0):
// x(d) = 100 + 20 dayScale d; yR(v) = 1300 + v s and yB(v) = 1330 + v s for a close-column value
// v, with s = (10 (-57.5 columnNorms(k)) / N) / chartUnits(k); the volume bar top
// yV(d) = 2400 - 2 (S(kv, d) + N columnMeans(kv) / columnNorms(kv)).
// The price scales need a chosen ticker; x needs none.
class ChartScale {
public:
    ChartScale(const MarketDataStore &store, double dayScale, int horizonDays, int chosenTicker);

    double x(double day) const { return 100 + 20 * dayScale_ * day; }
    double yR(double v) const { return 1300 + v * s_; }
    double yB(double v) const { return 1330 + v * s_; }
    double yV(int day) const;
    // x(N + h), where the curves end and the right-hand scale begins.
    double rightEnd() const { return x(double(dayCount_) + horizon_); }
    // The weekly mark of loop step t (0, 100, 200, ...): 100 + dayScale (20 N - t), which is x(N - t / 20).
    double weekMark(int t) const { return 100 + dayScale_ * (20.0 * dayCount_ - t); }

private:
    const MarketDataStore &store_;
    double dayScale_;
    int dayCount_;
    int horizon_;
    int volumeColumn_ = 0;
    double s_ = 0;
};

// A coordinate as it is drawn: rounded to the nearest integer, halves to even, and held within
// -32768..32767; none for NaN, whose segment is left out.
std::optional<int> chartCoordinate(double value);
