#pragma once

#include "core/loadobserver.h"
#include "core/loadoutcome.h"
#include "core/loadrequest.h"
#include "core/quotehistory.h"

#include <string>
#include <string_view>

// The quote file loader: reads the quote file named in quoteFileBox, keeps the lines of the listed
// tickers and prepares their closes and volumes for the network. Never throws; every problem is
// an error number with its message in the outcome, running out of memory a file too large.
// With a history, a load whose quotes were collected also keeps them there as they were before
// their preparation.
class QuoteLoader {
public:
    [[nodiscard]] static LoadOutcome load(const LoadRequest &request, LoadObserver &observer,
                                          QuoteHistory *history = nullptr);

    // The same load on a text already in memory (request.quoteFile only names it in messages).
    [[nodiscard]] static LoadOutcome loadText(std::string_view text, const LoadRequest &request, LoadObserver &observer,
                                              QuoteHistory *history = nullptr);

    // sp500hst.txt, Combined.txt and Internet.txt (the first 12 characters of the name) live in
    // the data folder (and are not found without one, an empty dataFolder); any other name is
    // used as it stands.
    static std::string quoteFilePath(const std::string &quoteFile, const std::string &dataFolder);
};
