#include "core/quoteloader.h"

#include "core/loadmessages.h"
#include "core/numbertext.h"
#include "core/quotecollector.h"
#include "core/quotefilereader.h"
#include "core/seriespreparer.h"
#include "core/textkind.h"
#include "core/tickerlist.h"

#include <algorithm>
#include <array>
#include <functional>
#include <new>
#include <utility>

namespace {

ErrorNumber readPositions(const LoadRequest &request, MarketDataStore &data)
{
    const std::array<std::pair<const std::string *, double *>, 4> boxes{{
        {&request.tickerPosition, &data.tickPos},
        {&request.datePosition, &data.datePos},
        {&request.closePosition, &data.closePos},
        {&request.volumePosition, &data.volPos},
    }};
    for (const auto &[text, position] : boxes) {
        const ParsedNumber number = leadingNumber(*text);
        if (number.overflow)
            return ErrorNumber::overflow;
        *position = number.value;
    }
    return ErrorNumber::none;
}

void setFailure(LoadOutcome &outcome, ErrorNumber error, const LoadRequest &request)
{
    outcome.errorNumber = error;
    outcome.failureMessage = LoadMessages::failure(error, request.quoteFile, request.csvFolder,
                                                   QuoteLoader::quoteFilePath(request.quoteFile, request.dataFolder));
}

// A name listed twice would chart an empty twin and call it missing from the file: no load runs.
ErrorNumber readTickerList(const std::string &tickerList, LoadOutcome &outcome)
{
    const TickerList list = TickerList::parse(tickerList);
    MarketDataStore &data = outcome.data;
    std::copy(list.names.begin(), list.names.end(), data.tickerNames.begin() + 1);
    data.tickerCount = static_cast<int>(list.names.size());
    if (list.tooMany)
        return ErrorNumber::subscriptOutOfRange;
    if (const std::string *repeated = list.repeatedName()) {
        outcome.errorNumber = ErrorNumber::tickerListedTwice;
        outcome.failureMessage = LoadMessages::tickerListedTwice(*repeated);
    }
    return ErrorNumber::none;
}

// False when the load already failed; the outcome then holds the failure.
bool beginLoad(const LoadRequest &request, LoadOutcome &outcome, LoadObserver &observer)
{
    ErrorNumber error = readPositions(request, outcome.data);
    if (error == ErrorNumber::none)
        error = readTickerList(request.tickerList, outcome);
    if (error != ErrorNumber::none)
        setFailure(outcome, error, request);
    if (outcome.failed())
        return false;
    observer.loadStarted();
    observer.statusChanged("loading");
    return true;
}

// The message that nothing was loaded says so when the bytes are UTF-16, lack line feeds or
// have lines joined by carriage returns.
void addTextKindHint(TextKind kind, LoadOutcome &outcome)
{
    if (outcome.failed() || !outcome.dropDown || !outcome.dropDown->empty())
        return;
    outcome.messages.back() += outcome.joinedLines > 0 ? LoadMessages::joinedLinesHint(outcome.joinedLines)
                                                       : LoadMessages::textKindHint(kind);
}

// Feeds the text's lines to the collector: the error number of the first failure, none at the end.
using TextSource = std::function<ErrorNumber(QuoteCollector &collector)>;

// A ticker beyond the store's capacity ends the load after its own message, with no second one.
void collectAndPrepare(const TextSource &text, const TextKindScan &scan, const LoadRequest &request,
                       LoadOutcome &outcome, LoadObserver &observer, QuoteHistory *history)
{
    if (scan.kind() == TextKind::singleByte)
        outcome.joinedLines = scan.joiningCarriageReturns();
    QuoteCollector collector(outcome.data, observer, history != nullptr ? &history->dates : nullptr);
    // Carriage returns are dropped, so without any line feed every line would run into one: such
    // a file holds no line, and the message that nothing was loaded tells why.
    ErrorNumber error = scan.kind() == TextKind::carriageReturnsOnly ? collector.collect(std::string_view())
                                                                     : text(collector);
    if (!collector.overCapacity().empty()) {
        outcome.messages.push_back(LoadMessages::capacity(collector.overCapacity()));
        outcome.errorNumber = error;
        return;
    }
    if (error == ErrorNumber::none && history != nullptr) {
        history->request = request;
        std::string viewerText = std::move(outcome.data.viewerText);
        history->collected = outcome.data;
        outcome.data.viewerText = std::move(viewerText);
    }
    if (error == ErrorNumber::none)
        error = SeriesPreparer(request, outcome).prepare();
    if (error != ErrorNumber::none)
        setFailure(outcome, error, request);
    addTextKindHint(scan.kind(), outcome);
}

// The file is read twice, a piece at a time: first for its kind (a NUL anywhere means it is no
// text, which must be known before any line is taken), then for its lines.
LoadOutcome loadFile(const LoadRequest &request, LoadObserver &observer, QuoteHistory *history)
{
    LoadOutcome outcome;
    if (!beginLoad(request, outcome, observer))
        return outcome;
    QuoteFileReader file(QuoteLoader::quoteFilePath(request.quoteFile, request.dataFolder));
    TextKindScan scan;
    ErrorNumber error = file.errorNumber();
    if (error == ErrorNumber::none)
        error = file.forEachPiece(false, [&scan](std::string_view piece, std::size_t) {
            scan.add(piece);
            return ErrorNumber::none;
        });
    const TextSource lines = [&file](QuoteCollector &collector) {
        return file.forEachPiece(true, [&collector, &file](std::string_view piece, std::size_t offset) {
            return collector.collectPiece(piece, offset, file.size());
        });
    };
    if (error != ErrorNumber::none)
        setFailure(outcome, error, request);
    else if (scan.kind() == TextKind::binary)
        setFailure(outcome, ErrorNumber::notText, request);
    else
        collectAndPrepare(lines, scan, request, outcome, observer, history);
    return outcome;
}

// A load that runs out of memory (the reader widens its buffer to the longest line, which the
// scanner copies) fails as a file too large for it, once the unwinding gave that memory back.
LoadOutcome withinMemory(const LoadRequest &request, QuoteHistory *history, const std::function<LoadOutcome()> &load)
{
    try {
        return load();
    } catch (const std::bad_alloc &) {
        if (history != nullptr)
            history->dates = ValueDates{};
        LoadOutcome outcome;
        setFailure(outcome, ErrorNumber::fileTooLarge, request);
        return outcome;
    }
}

} // namespace

LoadOutcome QuoteLoader::load(const LoadRequest &request, LoadObserver &observer, QuoteHistory *history)
{
    return withinMemory(request, history, [&] { return loadFile(request, observer, history); });
}

LoadOutcome QuoteLoader::loadText(std::string_view text, const LoadRequest &request, LoadObserver &observer,
                                  QuoteHistory *history)
{
    return withinMemory(request, history, [&] {
        LoadOutcome outcome;
        if (!beginLoad(request, outcome, observer))
            return outcome;
        TextKindScan scan;
        scan.add(text);
        collectAndPrepare([text](QuoteCollector &collector) { return collector.collect(text); }, scan, request, outcome,
                          observer, history);
        return outcome;
    });
}

std::string QuoteLoader::quoteFilePath(const std::string &quoteFile, const std::string &dataFolder)
{
    const std::string head = quoteFile.substr(0, 12);
    if (head == "sp500hst.txt" || head == "Combined.txt" || head == "Internet.txt")
        return dataFolder.empty() ? std::string() : dataFolder + "/" + quoteFile;
    return quoteFile;
}
