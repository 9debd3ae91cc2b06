#pragma once

#include "core/marketdatastore.h"

#include <string>

// What a load reads from the window: the box texts as they stand and the source bookkeeping.
struct LoadRequest {
    std::string quoteFile;                         // file name box
    std::string tickerList;                        // related group of tickers, "INTC, CSCO, AMD, QQQQ"
    std::string tickerPosition;                    // position of the ticker in a quote line
    std::string datePosition;                      // position of the date (0: none)
    std::string closePosition;                     // position of the close
    std::string volumePosition;                    // position of the volume (0: none)
    SourceKind sourceKind = SourceKind::quoteFile; // csvFolder: messages speak of its .csv files
    std::string csvFolder;
    std::string dataFolder; // the folder of sp500hst.txt, Combined.txt and Internet.txt

    bool operator==(const LoadRequest &) const = default;
};
