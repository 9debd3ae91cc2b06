#include "core/quoteloader.h"

#include "core/fileaccess.h"
#include "core/loadmessages.h"
#include "core/numbertext.h"
#include "core/quotecollector.h"
#include "core/seriespreparer.h"
#include "core/tickerlist.h"

#include <algorithm>
#include <array>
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

ErrorNumber readTickerList(const std::string &tickerList, MarketDataStore &data)
{
    const TickerList list = TickerList::parse(tickerList);
    std::copy(list.names.begin(), list.names.end(), data.tickerNames.begin() + 1);
    data.tickerCount = static_cast<int>(list.names.size());
    return list.tooMany ? ErrorNumber::subscriptOutOfRange : ErrorNumber::none;
}

ErrorNumber beginLoad(const LoadRequest &request, MarketDataStore &data, LoadObserver &observer)
{
    ErrorNumber error = readPositions(request, data);
    if (error == ErrorNumber::none)
        error = readTickerList(request.tickerList, data);
    if (error == ErrorNumber::none)
        observer.statusChanged("loading");
    return error;
}

void setFailure(LoadOutcome &outcome, ErrorNumber error, const LoadRequest &request)
{
    outcome.errorNumber = error;
    outcome.failureMessage = LoadMessages::failure(error, request.quoteFile, request.csvFolder);
}

// A ticker beyond the store's capacity ends the load after its own message, with no second one.
void collectAndPrepare(std::string_view text, const LoadRequest &request, LoadOutcome &outcome, LoadObserver &observer,
                       QuoteHistory *history)
{
    QuoteCollector collector(outcome.data, observer, history != nullptr ? &history->dates : nullptr);
    ErrorNumber error = collector.collect(text);
    if (!collector.overCapacity().empty()) {
        outcome.messages.push_back(LoadMessages::capacity(collector.overCapacity()));
        outcome.errorNumber = error;
        return;
    }
    if (error == ErrorNumber::none && history != nullptr) {
        history->request = request;
        history->collected = outcome.data;
    }
    if (error == ErrorNumber::none)
        error = SeriesPreparer(request, outcome).prepare();
    if (error != ErrorNumber::none)
        setFailure(outcome, error, request);
}

} // namespace

LoadOutcome QuoteLoader::load(const LoadRequest &request, LoadObserver &observer, QuoteHistory *history)
{
    LoadOutcome outcome;
    ErrorNumber error = beginLoad(request, outcome.data, observer);
    if (error == ErrorNumber::none) {
        const FileContent content = readWholeFile(quoteFilePath(request.quoteFile, request.dataFolder));
        error = content.errorNumber;
        if (error == ErrorNumber::none)
            collectAndPrepare(content.bytes, request, outcome, observer, history);
    }
    if (error != ErrorNumber::none)
        setFailure(outcome, error, request);
    return outcome;
}

LoadOutcome QuoteLoader::loadText(std::string_view text, const LoadRequest &request, LoadObserver &observer,
                                  QuoteHistory *history)
{
    LoadOutcome outcome;
    if (const ErrorNumber error = beginLoad(request, outcome.data, observer); error != ErrorNumber::none)
        setFailure(outcome, error, request);
    else
        collectAndPrepare(text, request, outcome, observer, history);
    return outcome;
}

std::string QuoteLoader::quoteFilePath(const std::string &quoteFile, const std::string &dataFolder)
{
    const std::string head = quoteFile.substr(0, 12);
    if (head == "sp500hst.txt" || head == "Combined.txt" || head == "Internet.txt")
        return dataFolder + "/" + quoteFile;
    return quoteFile;
}
