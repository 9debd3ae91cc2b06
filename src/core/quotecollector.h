#pragma once

#include "core/errornumbers.h"
#include "core/loadobserver.h"
#include "core/marketdatastore.h"
#include "core/quotehistory.h"
#include "core/quotescanner.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Takes the lines of the listed tickers from quote text into a store whose names and positions
// are set: each numeric close with its volume into the ticker's next day of the series, each
// taken line into the viewer text, and the date of the last value taken, of all and of each
// ticker; with `dates`, also the date of every value taken.
class QuoteCollector {
public:
    QuoteCollector(MarketDataStore &data, LoadObserver &observer, ValueDates *dates = nullptr);

    // Returns the error number of the first failure, none when the text was read to its end.
    // A ticker's 2001st value fails with subscriptOutOfRange and names it in overCapacity().
    ErrorNumber collect(std::string_view text);
    // The same for a text given in pieces, one after another, each ending just after a line
    // feed (the last one at the text's end): `offset` is the piece's place in the text, `total`
    // the text's length. The piece at offset 0 starts the collection.
    ErrorNumber collectPiece(std::string_view piece, std::size_t offset, std::size_t total);
    const std::string &overCapacity() const { return overCapacityName; }

private:
    // A position as read (compared with the field count) and rounded to a field index.
    struct Position {
        double value = 0;
        int index = 0; // -1 or 51 when the rounded value lies outside 0..50
    };

    // The fields a line of a given field count lacks, and whether reaching them fails.
    struct MissingFields {
        std::uint64_t indices = 0;
        ErrorNumber error = ErrorNumber::none;
    };

    void planMissingFields();
    ErrorNumber processLine(const QuoteScanner &scanner);
    ErrorNumber fieldAt(const QuoteScanner &scanner, const Position &position, std::string_view &field) const;
    std::string_view lineField(const QuoteScanner &scanner, int index) const;
    ErrorNumber takeValue(const QuoteScanner &scanner, int ticker, std::string_view close);
    int findTicker(std::string_view name) const;
    void announce(int ticker);
    void appendViewerLine(const QuoteScanner &scanner);

    MarketDataStore &data;
    LoadObserver &observer;
    ValueDates *dates;
    Position tickPos, datePos, closePos, volPos;
    std::array<MissingFields, QuoteScanner::maxFields + 1> missingFields{};
    std::array<std::uint64_t, 256> namesByFirstByte{};
    std::uint64_t emptyNames = 0;
    std::uint64_t emptiedFields = 0;
    std::size_t pageStart = 0;
    int announced = 0;
    std::string overCapacityName;
};
