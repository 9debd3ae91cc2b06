#pragma once

#include "core/seriestable.h"
#include "core/tickerlist.h"

#include <array>
#include <string>

// Whether the store may be read: a load marks it loading while it runs and done at its end.
enum class LoadState {
    done,
    loading, // a load is under way; the store is being rebuilt and holds nothing to run on
};

// Where the loaded quotes came from.
enum class SourceKind {
    quoteFile, // a quote text file (.txt)
    csvFolder, // a folder of per-ticker .csv files, imported into Combined.txt
};

// The loaded quote data, prepared for the network, and the bookkeeping of loading.
// Arrays are indexed from 1 (index 0 exists and is not used): ticker t, column c, day d.
// Column 2t-1 holds ticker t's closes, column 2t its volumes, column 2T+1 the constant 1.
struct MarketDataStore {
    static constexpr int maxValues = 2000;
    static constexpr int maxColumn = 50;
    // Two columns a ticker and the constant column must fit in maxColumn.
    static constexpr int maxLoadableTickers = (maxColumn - 1) / 2;
    static constexpr int viewerPageSize = 65535;

    std::array<std::string, TickerList::maxNames + 1> tickerNames;
    int tickerCount = 0;
    std::array<int, TickerList::maxNames + 1> valueCounts{};
    int dayCount = 0;

    // Every column and day up to maxColumn and maxValues may be read or written; one never
    // written reads 0.
    double &series(int column, int day) { return seriesData.at(column, day); }
    double series(int column, int day) const { return seriesData.at(column, day); }

    std::array<double, maxColumn + 1> columnMeans{};
    std::array<double, maxColumn + 1> columnNorms{};
    std::array<double, maxColumn + 1> chartUnits{};

    std::string lastLoadedDate; // the date of the last value taken, whichever ticker's
    // Each ticker's date of its last value, as the quote file writes it; a ticker whose quotes end
    // earlier than the others' still ends on day N once aligned.
    std::array<std::string, TickerList::maxNames + 1> lastDates;
    std::string viewerText;
    int viewerPage = 0;

    LoadState loadState = LoadState::done;
    SourceKind sourceKind = SourceKind::quoteFile;
    std::string csvFolder;
    bool promptForFolder = true; // a folder import asks for the folder; false: csvFolder again
    std::string loadedFileName;
    std::string lastQuoteFile;

    double tickPos = 0;
    double datePos = 0;
    double closePos = 0;
    double volPos = 0;

    SeriesTable seriesData; // holds only what was written, so a small load stays small

    // The ticker's number in the loaded group, 0 when it is not in it.
    int tickerNumber(const std::string &name) const
    {
        for (int t = 1; t <= tickerCount; ++t) {
            if (tickerNames[t] == name)
                return t;
        }
        return 0;
    }
};
