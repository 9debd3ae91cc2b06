#pragma once

#include "core/quoteloader.h"
#include "ui/data/datasidecontext.h"

#include <functional>

class DownloaderOwner;
class FileMenu;
class ViewerOwner;

// The loader as the main window runs it (loadQuotes): the quote file named in quoteFileBox, the tickers listed
// in tickerGroupBox, the positions in tickerPositionBox to volumePositionBox. The load pumps events after every line
// and builds the new data apart from the store, which receives it only when the load is over, so a run or a handler
// active meanwhile never sees a half-built store. A load asked for while one runs does not load: it only ends as a load
// ends (the pause, the downloader window closed, the File: menu closed). A load that fails reports its message and ends
// there.
class LoadController {
public:
    LoadController(const DataSideContext &context, FileMenu &fileMenu, DownloaderOwner &downloader,
                   ViewerOwner &viewer);

    enum class LoadResult {
        loaded,
        failed,         // the failure shown; the request ends there
        anotherRunning, // nothing loaded: the request only ends as a load ends
    };

    // Loads, then closes the downloader window and the File: menu and performs Run/Pause on the
    // new data.
    void loadQuotes();
    // Loads as loadQuotes does, but leaves the run paused on the new data.
    LoadResult loadPaused();
    // The load itself, up to its " done".
    LoadResult load();

    // Called as a load has replaced the store's data, whether it loaded or failed.
    std::function<void()> dataReplaced;

private:
    LoadRequest request() const;
    void showOutcome(const LoadOutcome &outcome);
    void showTickerList(const LoadOutcome &outcome);
    void failLoad(LoadOutcome &outcome);
    void finishLoad();
    void endRequest(LoadResult result, bool run);
    void tellDataReplaced() const;

    DataSideContext context_;
    FileMenu &fileMenu_;
    DownloaderOwner &downloader_;
    ViewerOwner &viewer_;
};
