#pragma once

#include "core/errornumbers.h"
#include "core/loadobserver.h"
#include "core/marketdatastore.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a load reads from the window: the box texts as they stand and the source bookkeeping.
struct LoadRequest {
    std::string quoteFile;              // file name box
    std::string tickerList;              // related group of tickers, "INTC, CSCO, AMD, QQQQ"
    std::string tickerPosition;             // position of the ticker in a quote line
    std::string datePosition;             // position of the date (0: none)
    std::string closePosition;             // position of the close
    std::string volumePosition;             // position of the volume (0: none)
    SourceKind sourceKind = SourceKind::quoteFile; // csvFolder: messages speak of its .csv files
    std::string csvFolder;
    std::string dataFolder;         // the folder of sp500hst.txt, Combined.txt and Internet.txt
};

// Everything a load computed. The data is built apart from the live store, so nothing that runs
// while the load pumps events ever sees a half-built store; the window installs it at the end.
//
// The window, after load() returned:
//  1. shows `messages` in order, each waiting for OK;
//  2. tickerChooser: untouched when `dropDown` is empty, else cleared, text "TK", the names added;
//     loadedUntilBox = *loadedUntilText when set;
//  3. if failed(): the failure path (tickerCount 0, progress cleared, loadState done, statusBox
//     empty), then shows `failureMessage` unless it is empty; applyTo() the store;
//     otherwise applyTo() the store, and when yieldedData() configures the network for the
//     new data; then finishes the load (" done", ...) and performs Run/Pause.
// A ticker's 2001st value ends the load with the capacity text as the last of `messages`,
// error number 9 and no failure message: the load fails instead of ending the program.
struct LoadOutcome {
    ErrorNumber errorNumber = ErrorNumber::none;
    std::vector<std::string> messages;
    std::string failureMessage;
    std::optional<std::vector<std::string>> dropDown;
    std::optional<std::string> loadedUntilText; // "  Loaded until date " + lastLoadedDate
    MarketDataStore data;             // members a load writes; bookkeeping members untouched
    bool tookFileName = false;        // the load set lastQuoteFile and loadedFileName to quoteFileBox

    bool failed() const { return errorNumber != ErrorNumber::none; }
    bool yieldedData() const { return !failed() && data.tickerCount > 0; }

    // Moves what the load wrote into the live store: the positions, names, counts, series,
    // statistics, viewer text and last date; lastQuoteFile and loadedFileName when the load
    // took the file name; after a failure tickerCount 0 and loadedFileName empty.
    // sourceKind, csvFolder, promptForFolder, viewerPage and loadState stay as they are.
    void applyTo(MarketDataStore &store);
};

// The quote file loader: reads the quote file named in quoteFileBox, keeps the lines of the listed
// tickers and prepares their closes and volumes for the network. Never throws; every problem is
// an error number with its message in the outcome.
class QuoteLoader {
public:
    [[nodiscard]] static LoadOutcome load(const LoadRequest &request, LoadObserver &observer);

    // The same load on a text already in memory (request.quoteFile only names it in messages).
    [[nodiscard]] static LoadOutcome loadText(std::string_view text, const LoadRequest &request,
                                              LoadObserver &observer);

    // sp500hst.txt, Combined.txt and Internet.txt (the first 12 characters of the name) live in
    // the data folder; any other name is used as it stands.
    static std::string quoteFilePath(const std::string &quoteFile, const std::string &dataFolder);
};
