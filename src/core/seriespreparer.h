#pragma once

#include "core/loadoutcome.h"
#include "core/loadrequest.h"

// Turns the collected values into the prepared store: each ticker's values moved to the last
// days, columns centred on their means and scaled to a root mean square of about sqrt(N), the
// constant column, the chart units; and the per-ticker messages about missing values.
class SeriesPreparer {
public:
    SeriesPreparer(const LoadRequest &request, LoadOutcome &outcome);

    // Returns the error number of a failure, none otherwise.
    ErrorNumber prepare();

private:
    void reportNoValue();
    void alignTicker(int ticker);
    ErrorNumber centreColumns();
    void listTickers();
    void zeroLeadingDays();
    ErrorNumber scaleColumns();
    ErrorNumber setChartUnits();
    void emptyDays(int column, int lastDay);

    const LoadRequest &request;
    LoadOutcome &outcome;
    MarketDataStore &data;
};
