/*
 * Prepares a store whose tickers' values were collected into columns 2t-1 and 2t from day 1.
 * prepare() runs the steps in a fixed order. Alignment moves short columns to end on day N and
 * blanks their start, and centring and scaling then take every day, blanks included.
 * zeroLeadingDays clears the blanks again, a column of 1s follows the ticker columns, and the
 * chart units use the norms that scaling stored. Every result goes into the outcome's store and
 * messages.
 */
#include "core/seriespreparer.h"

#include "core/errornumbers.h"
#include "core/loadmessages.h"

#include <algorithm>
#include <cmath>

namespace {

// Added under the square root so that a column of all zeros gets norm 0.001 and is divided by that
// rather than by zero.
constexpr double normFloor = 0.000001;

} // namespace

SeriesPreparer::SeriesPreparer(const LoadRequest &request, LoadOutcome &outcome)
    : request(request), outcome(outcome), data(outcome.data)
{
}

ErrorNumber SeriesPreparer::prepare()
{
    const int tickers = data.tickerCount;
    data.dayCount = *std::max_element(data.valueCounts.begin() + 1, data.valueCounts.begin() + 1 + tickers);
    // No ticker has a value: the outcome gets an empty drop-down and a message but no error
    // number, and the store's file names stay unset.
    if (data.dayCount == 0) {
        reportNoValue();
        return ErrorNumber::none;
    }
    data.lastQuoteFile = request.quoteFile;
    outcome.tookFileName = true;
    for (int t = 1; t <= tickers; ++t)
        alignTicker(t);
    if (const ErrorNumber error = centreColumns(); error != ErrorNumber::none)
        return error;
    listTickers();
    zeroLeadingDays();
    if (const ErrorNumber error = scaleColumns(); error != ErrorNumber::none)
        return error;
    if (2 * tickers + 1 > MarketDataStore::maxColumn)
        return ErrorNumber::subscriptOutOfRange;
    for (int d = 1; d <= data.dayCount; ++d)
        data.series(2 * tickers + 1, d) = 1;
    if (const ErrorNumber error = setChartUnits(); error != ErrorNumber::none)
        return error;
    data.loadedFileName = request.quoteFile;
    return ErrorNumber::none;
}

void SeriesPreparer::reportNoValue()
{
    outcome.dropDown.emplace();
    outcome.messages.push_back(
        request.sourceKind != SourceKind::quoteFile
            ? LoadMessages::noValueFolder(request.csvFolder, data.closePos)
            : LoadMessages::noValueFile(request.quoteFile, request.tickerPosition, request.closePosition));
    data.tickerCount = 0;
}

// A ticker with fewer values than the longest one ends on the same last day.
void SeriesPreparer::alignTicker(int ticker)
{
    const int days = data.dayCount;
    const int values = data.valueCounts[ticker];
    const std::string &name = data.tickerNames[ticker];
    // A ticker with no values keeps its empty columns and gets only this message.
    if (values == 0) {
        outcome.messages.push_back(
            request.sourceKind != SourceKind::quoteFile
                ? LoadMessages::tickerNotLoadedFolder(name, request.csvFolder, data.closePos)
                : LoadMessages::tickerNotLoadedFile(name, request.quoteFile, request.tickerPosition));
        return;
    }
    if (values == days)
        return;
    for (int column : {2 * ticker - 1, 2 * ticker}) {
        // Copied from the last day down, so no source is overwritten before it is read: with N 10
        // and 7 values, day 10 takes day 7 and day 4 takes day 1, then days 1 to 3 are emptied.
        for (int d = days; d >= days - values + 1; --d)
            data.series(column, d) = data.series(column, d - (days - values));
        emptyDays(column, days - values);
    }
    outcome.messages.push_back(LoadMessages::missingValues(days - values, name, request.quoteFile));
}

ErrorNumber SeriesPreparer::centreColumns()
{
    const int days = data.dayCount;
    for (int c = 1; c <= 2 * data.tickerCount; ++c) {
        if (c > MarketDataStore::maxColumn)
            return ErrorNumber::subscriptOutOfRange;
        double sum = 0;
        for (int d = 1; d <= days; ++d)
            sum += data.series(c, d);
        const double mean = sum / days;
        // A sum that overflowed to infinity, or a NaN value, ends the preparation.
        if (!std::isfinite(mean))
            return ErrorNumber::overflow;
        data.columnMeans[c] = mean;
        for (int d = 1; d <= days; ++d)
            data.series(c, d) -= mean;
    }
    return ErrorNumber::none;
}

void SeriesPreparer::listTickers()
{
    outcome.dropDown.emplace(data.tickerNames.begin() + 1, data.tickerNames.begin() + 1 + data.tickerCount);
    outcome.loadedUntilText = "  Loaded until date " + data.lastLoadedDate;
}

// The days before a ticker's first value hold its column mean, which is 0 once centred.
void SeriesPreparer::zeroLeadingDays()
{
    for (int t = 1; t <= data.tickerCount; ++t) {
        emptyDays(2 * t - 1, data.dayCount - data.valueCounts[t]);
        emptyDays(2 * t, data.dayCount - data.valueCounts[t]);
    }
}

ErrorNumber SeriesPreparer::scaleColumns()
{
    const int days = data.dayCount;
    for (int c = 1; c <= 2 * data.tickerCount; ++c) {
        double sumOfSquares = 0;
        for (int d = 1; d <= days; ++d)
            sumOfSquares += data.series(c, d) * data.series(c, d);
        const double norm = std::sqrt(normFloor + sumOfSquares);
        if (!std::isfinite(norm))
            return ErrorNumber::overflow;
        data.columnNorms[c] = norm;
        for (int d = 1; d <= days; ++d) {
            // Multiplying by N before dividing by the norm gives a column whose sum of squares is
            // about N squared.
            const double scaled = data.series(c, d) * days;
            if (!std::isfinite(scaled))
                return ErrorNumber::overflow;
            data.series(c, d) = scaled / norm;
        }
    }
    return ErrorNumber::none;
}

// One tenth of 25 times the column's root mean square, cut to one significant digit.
ErrorNumber SeriesPreparer::setChartUnits()
{
    const double rootDays = std::sqrt(static_cast<double>(data.dayCount));
    for (int c = 1; c <= 2 * data.tickerCount; ++c) {
        const double start = 25 * data.columnNorms[c];
        if (!std::isfinite(start))
            return ErrorNumber::overflow;
        // Example: norm 300 over 100 days gives 750, which is cut to 75 with unit 1 and then to 7
        // with unit 10, a chart unit of 70. A result below 1 counts as 1, so the least unit is
        // 0.1.
        double m = std::floor(start / rootDays);
        if (m == 0)
            m = 1;
        double unit = 0.1;
        while (m > 9) {
            m = std::floor(m / 10);
            unit *= 10;
        }
        data.chartUnits[c] = unit * m;
    }
    return ErrorNumber::none;
}

void SeriesPreparer::emptyDays(int column, int lastDay)
{
    for (int d = 1; d <= lastDay; ++d)
        data.series(column, d) = 0;
}
