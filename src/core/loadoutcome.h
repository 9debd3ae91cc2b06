#pragma once

#include "core/errornumbers.h"
#include "core/marketdatastore.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Everything a load computed. The data is built apart from the live store, so nothing that runs
// while the load pumps events ever sees a half-built store; the window installs it at the end.
//
// The window, after load() returned:
//  1. shows `messages` in order, each waiting for OK;
//  2. tickerChooser: untouched when `dropDown` is unset, else cleared, text "TK", the names added
//     (when it holds no name, nothing was loaded, and this comes before step 1, so the list is
//     empty while the message says so); loadedUntilBox = *loadedUntilText when set;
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
    MarketDataStore data;                       // members a load writes; bookkeeping members untouched
    bool tookFileName = false;                  // the load set lastQuoteFile and loadedFileName to quoteFileBox
    // Lines of single-byte text that a carriage return standing alone joined to the next one;
    // the window's texts stay as they are, orvenix-batch warns of them.
    std::size_t joinedLines = 0;

    bool failed() const { return errorNumber != ErrorNumber::none; }
    bool yieldedData() const { return !failed() && data.tickerCount > 0; }

    // Moves what the load wrote into the live store: the positions, names, counts, series,
    // statistics, viewer text and last date; lastQuoteFile and loadedFileName when the load
    // took the file name; after a failure tickerCount 0 and loadedFileName empty. The outcome
    // is left holding the store's former series, so an outcome used again needs no new buffer.
    // sourceKind, csvFolder, promptForFolder, viewerPage and loadState stay as they are.
    void applyTo(MarketDataStore &store);
};
