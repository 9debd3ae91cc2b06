/*
 * Rebuilds the loaded store as of an earlier day from the unprepared quotes a load kept. A ticker
 * with fewer values is taken to end on day N, the most values of any ticker, so its first value
 * stands on day N minus its count plus one. firstDays cuts and re-prepares each ticker by that
 * offset, and dateAt reads dates by it.
 */
#include "core/quotehistory.h"

#include "core/seriespreparer.h"

#include <algorithm>

int QuoteHistory::dayCount() const
{
    int most = 0;
    for (int t = 1; t <= collected.tickerCount; ++t)
        most = std::max(most, collected.valueCounts[t]);
    return most;
}

LoadOutcome QuoteHistory::firstDays(int days) const
{
    LoadOutcome outcome;
    firstDays(days, outcome);
    return outcome;
}

void QuoteHistory::firstDays(int days, LoadOutcome &outcome) const
{
    outcome.errorNumber = ErrorNumber::none;
    outcome.messages.clear();
    outcome.failureMessage.clear();
    outcome.dropDown.reset();
    outcome.loadedUntilText.reset();
    outcome.tookFileName = false;
    MarketDataStore &data = outcome.data;
    data = collected;
    // A ticker keeps the values that stand on the first days once it is aligned to day N.
    for (int t = 1; t <= data.tickerCount; ++t) {
        // With N 10 and 7 values the first value is day 4: days 5 keeps 2 values, days 2 keeps 0
        // and days 12 keeps 7.
        const int kept = std::clamp(days - (firstValueDay(t) - 1), 0, collected.valueCounts[t]);
        data.valueCounts[t] = kept;
        for (int column : {2 * t - 1, 2 * t}) {
            for (int d = kept + 1; d <= collected.valueCounts[t]; ++d)
                data.series(column, d) = 0;
        }
    }
    if (const ErrorNumber error = SeriesPreparer(request, outcome).prepare(); error != ErrorNumber::none)
        outcome.errorNumber = error;
}

std::string QuoteHistory::dateAt(int ticker, int day) const
{
    const int index = day - firstValueDay(ticker);
    const std::vector<std::string> &texts = dates[static_cast<std::size_t>(ticker)];
    if (index < 0 || index >= static_cast<int>(texts.size()))
        return {};
    return texts[static_cast<std::size_t>(index)];
}

int QuoteHistory::firstValueDay(int ticker) const
{
    return dayCount() - collected.valueCounts[ticker] + 1;
}
