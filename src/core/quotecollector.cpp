/*
 * Each scanned line goes through processLine: it finds the ticker among the listed names, stores a
 * numeric close and its volume, appends the line to the paged viewer text and records its date,
 * and progress is reported as a share of the whole text. The constructor prepares the fields each
 * field count lacks and, per first byte, a mask of ticker numbers, so most lines cost few string
 * comparisons.
 */
#include "core/quotecollector.h"

#include "core/errornumbers.h"
#include "core/numbertext.h"

#include <bit>
#include <cmath>

namespace {

constexpr int maxField = QuoteScanner::maxFields;

int roundedIndex(double value)
{
    // Rounds in the current rounding mode: -0.3 gives -0, not below 0, so index 0; 50.7 gives 51,
    // the out-of-range mark.
    const double rounded = std::nearbyint(value);
    if (rounded < 0)
        return -1;
    return rounded > maxField ? maxField + 1 : static_cast<int>(rounded);
}

bool isIndex(int index)
{
    return index >= 0 && index <= maxField;
}

} // namespace

QuoteCollector::QuoteCollector(MarketDataStore &data, LoadObserver &observer, ValueDates *dates)
    : data(data), observer(observer),
      dates(dates), tickPos{data.tickPos, roundedIndex(data.tickPos)}, datePos{data.datePos,
                                                                               roundedIndex(data.datePos)},
      closePos{data.closePos, roundedIndex(data.closePos)}, volPos{data.volPos, roundedIndex(data.volPos)}
{
    planMissingFields();
    // Ticker numbers from 1 serve as bit positions in 64-bit masks, grouped by their name's first
    // byte, empty names apart.
    for (int t = 1; t <= data.tickerCount; ++t) {
        const std::string &name = data.tickerNames[t];
        (name.empty() ? emptyNames : namesByFirstByte[static_cast<unsigned char>(name[0])]) |= std::uint64_t{1} << t;
    }
}

ErrorNumber QuoteCollector::collect(std::string_view text)
{
    return collectPiece(text, 0, text.size());
}

ErrorNumber QuoteCollector::collectPiece(std::string_view piece, std::size_t offset, std::size_t total)
{
    if (offset == 0) {
        data.viewerText.clear();
        pageStart = 0;
    }
    return QuoteScanner::forEachLine(piece, [this, offset, total](const QuoteScanner &scanner) {
        const ErrorNumber error = processLine(scanner);
        if (error == ErrorNumber::none)
            observer.lineRead(
                std::nearbyint(100.0 * static_cast<double>(offset + scanner.lineEnd()) / static_cast<double>(total)));
        return error;
    });
}

ErrorNumber QuoteCollector::processLine(const QuoteScanner &scanner)
{
    std::string_view field;
    const MissingFields &missing = missingFields[static_cast<std::size_t>(scanner.fieldCount())];
    emptiedFields = missing.indices;
    ErrorNumber error = missing.error;
    if (error == ErrorNumber::none)
        error = fieldAt(scanner, tickPos, field);
    // Ticker 0 means an error or an unlisted name; unlisted lines are skipped with none returned.
    const int ticker = error != ErrorNumber::none ? 0 : findTicker(field);
    if (ticker == 0)
        return error;
    announce(ticker);
    std::string_view close;
    if (const ErrorNumber closeError = fieldAt(scanner, closePos, close); closeError != ErrorNumber::none)
        return closeError;
    // A close that is not a number still puts the line into the viewer, but stores no value and
    // records no date.
    const bool numeric = isNumericField(close);
    if (numeric && (error = takeValue(scanner, ticker, close)) != ErrorNumber::none)
        return error;
    appendViewerLine(scanner);
    if (!numeric || (error = fieldAt(scanner, datePos, field)) != ErrorNumber::none)
        return error;
    data.lastLoadedDate = field;
    data.lastDates[static_cast<std::size_t>(ticker)] = field;
    if (dates != nullptr)
        (*dates)[static_cast<std::size_t>(ticker)].emplace_back(field);
    return error;
}

// A position beyond the line's last field names a field the line does not have: that index
// reads empty for the whole line, whichever position reads it.
void QuoteCollector::planMissingFields()
{
    // Positions are compared unrounded: on a 3-field line a position of 3.4 lies beyond the last
    // field, so index 3 reads empty for the whole line, even through another position of exactly
    // 3.
    for (int fieldCount = 1; fieldCount <= maxField; ++fieldCount) {
        MissingFields &missing = missingFields[static_cast<std::size_t>(fieldCount)];
        for (const Position *position : {&closePos, &tickPos, &volPos, &datePos}) {
            if (position->value <= fieldCount)
                continue;
            // An out-of-range index cannot be emptied, so every line this short fails.
            if (!isIndex(position->index))
                missing.error = ErrorNumber::subscriptOutOfRange;
            else
                missing.indices |= std::uint64_t{1} << position->index;
        }
    }
}

ErrorNumber QuoteCollector::fieldAt(const QuoteScanner &scanner, const Position &position,
                                    std::string_view &field) const
{
    if (!isIndex(position.index))
        return ErrorNumber::subscriptOutOfRange;
    field = lineField(scanner, position.index);
    return ErrorNumber::none;
}

std::string_view QuoteCollector::lineField(const QuoteScanner &scanner, int index) const
{
    // Index 0 and indices past the last field read as empty, as do those emptied for the line.
    const bool present = index >= 1 && index <= scanner.fieldCount() && !(emptiedFields >> index & 1);
    return present ? scanner.field(index) : std::string_view();
}

ErrorNumber QuoteCollector::takeValue(const QuoteScanner &scanner, int ticker, std::string_view close)
{
    // The day is counted before the capacity test, so a refused value still raises the count.
    const int day = ++data.valueCounts[ticker];
    if (day > MarketDataStore::maxValues) {
        overCapacityName = data.tickerNames[ticker];
        return ErrorNumber::subscriptOutOfRange;
    }
    // Prices go to column 2t-1 and volumes to 2t; this keeps the price column within the store.
    if (2 * ticker - 1 > MarketDataStore::maxColumn)
        return ErrorNumber::subscriptOutOfRange;
    std::string_view volumeField;
    if (const ErrorNumber error = fieldAt(scanner, volPos, volumeField); error != ErrorNumber::none)
        return error;
    const ParsedNumber price = leadingNumber(close);
    const ParsedNumber volume = leadingNumber(volumeField);
    // Either overflowing stops the load; an underflow stores 0.
    if (price.overflow || volume.overflow)
        return ErrorNumber::overflow;
    data.series(2 * ticker - 1, day) = price.value;
    data.series(2 * ticker, day) = volume.value;
    return ErrorNumber::none;
}

// The first list name equal to the field; only names with the field's first byte are compared.
int QuoteCollector::findTicker(std::string_view name) const
{
    // Clearing the lowest set bit each round visits ticker numbers in increasing order, so the
    // lowest-numbered equal name wins.
    std::uint64_t candidates = name.empty() ? emptyNames : namesByFirstByte[static_cast<unsigned char>(name[0])];
    for (; candidates != 0; candidates &= candidates - 1) {
        const int t = std::countr_zero(candidates);
        if (data.tickerNames[t] == name)
            return t;
    }
    return 0;
}

void QuoteCollector::announce(int ticker)
{
    // Names are compared, not numbers, so consecutive lines of two entries with the same name give
    // one status message.
    if (announced != 0 && data.tickerNames[announced] == data.tickerNames[ticker])
        return;
    announced = ticker;
    observer.statusChanged("loading " + data.tickerNames[ticker]);
}

// Pages hold whole lines; a page that cannot take the next line is padded with blanks to the
// full page size first.
void QuoteCollector::appendViewerLine(const QuoteScanner &scanner)
{
    static constexpr std::string_view separator = ",   ";
    const int fieldCount = scanner.fieldCount();
    // Two bytes for "\r\n" plus separators: fields "A", "12", "5" need 2 + 2·4 + 1 + 2 + 1 = 14
    // bytes.
    std::size_t length = 2 + separator.size() * static_cast<std::size_t>(fieldCount - 1);
    for (int k = 1; k <= fieldCount; ++k)
        length += lineField(scanner, k).size();
    std::string &text = data.viewerText;
    const std::size_t pageSize = MarketDataStore::viewerPageSize;
    if (length + (text.size() - pageStart) > pageSize) {
        if (text.size() - pageStart < pageSize)
            text.append(pageStart + pageSize - text.size(), ' ');
        pageStart = text.size();
    }
    for (int k = 1; k <= fieldCount; ++k) {
        if (k > 1)
            text += separator;
        text += lineField(scanner, k);
    }
    text += "\r\n";
}
