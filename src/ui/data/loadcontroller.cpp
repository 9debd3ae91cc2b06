/*
 * Runs a quote load for the main window and ends the request that asked for it. load pauses the
 * run loop and refuses while the store's loadState is not done. Otherwise it greys the match and
 * sensitivity lamps, builds a LoadRequest from the data controls and passes it with a LoadProgress
 * observer to QuoteLoader::load. The outcome's messages and ticker list are shown. A failure goes
 * to the store through failLoad; a success goes to the store, then to the run loop's finishLoad,
 * then to this class's finishLoad. Both cases call dataReplaced; loadQuotes and loadPaused then
 * end the request, and only loadQuotes toggles the run.
 */
#include "ui/data/loadcontroller.h"

#include "core/canvas.h"
#include "core/datafolder.h"
#include "core/fileaccess.h"
#include "core/messagesink.h"
#include "display/charttexts.h"
#include "net/advice.h"
#include "net/runhost.h"
#include "net/runloop.h"
#include "ui/data/downloaderowner.h"
#include "ui/data/filemenu.h"
#include "ui/data/loadeddataviewer.h"
#include "ui/data/progressobserver.h"
#include "ui/data/viewerowner.h"
#include "ui/platform/colours.h"
#include "ui/platform/eventpump.h"
#include "ui/platform/filenames.h"
#include "ui/platform/latin1.h"
#include "ui/widgets/qtcanvas.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// How long endRequest pauses, in milliseconds, before it closes the downloader window and the
// File: menu.
constexpr int endPauseMilliseconds = 500;

// The load's progress: "loading" in red, and the viewer emptied once the file is found.
class LoadProgress : public ProgressObserver {
public:
    LoadProgress(const DataControls &controls, ViewerOwner &viewer, std::string path)
        : ProgressObserver(controls.statusBox, controls.progressStrip), statusBox_(controls.statusBox), viewer_(viewer),
          path_(std::move(path))
    {
    }

    void statusChanged(const std::string &text) override
    {
        // Only the exact status "loading" turns the text red; every status, this one included, is
        // then written by the base class.
        if (text == "loading") {
            colours::setForeColor(statusBox_, palette::lightRed);
            // The page box is cleared only when the quote file exists, so a load of a missing file
            // leaves the viewer's old page; window() creates the viewer hidden if it does not
            // exist yet.
            if (fileExists(path_))
                viewer_.window().controls().pageBox->clear();
        }
        ProgressObserver::statusChanged(text);
    }

private:
    QLineEdit *statusBox_;
    ViewerOwner &viewer_;
    std::string path_;
};

} // namespace

LoadController::LoadController(const DataSideContext &context, FileMenu &fileMenu, DownloaderOwner &downloader,
                               ViewerOwner &viewer)
    : context_(context), fileMenu_(fileMenu), downloader_(downloader), viewer_(viewer)
{
}

void LoadController::loadQuotes()
{
    const LoadResult result = load();
    // A failed load has already shown its failure and stops here, so the downloader and the File:
    // menu stay open; a refused load (anotherRunning) still ends the request.
    if (result != LoadResult::failed)
        endRequest(result, true);
}

LoadController::LoadResult LoadController::loadPaused()
{
    const LoadResult result = load();
    if (result != LoadResult::failed)
        endRequest(result, false);
    return result;
}

LoadController::LoadResult LoadController::load()
{
    context_.runLoop.pause();
    MarketDataStore &store = context_.store;
    // The run loop is already paused even when this refuses; a second request arriving while a
    // load pumps events returns here without touching the store.
    if (store.loadState != LoadState::done)
        return LoadResult::anotherRunning;
    store.loadState = LoadState::loading;
    context_.runHost.setMatchLamp(lampColour::grey);
    context_.runHost.setSensitivityLamp(lampColour::grey);
    const LoadRequest request = this->request();
    LoadProgress progress(context_.controls, viewer_,
                          QuoteLoader::quoteFilePath(request.quoteFile, request.dataFolder));
    // The outcome is built apart from the store; nothing reaches the store until applyTo.
    LoadOutcome outcome = QuoteLoader::load(request, progress);
    showOutcome(outcome);
    if (outcome.failed()) {
        failLoad(outcome);
        tellDataReplaced();
        return LoadResult::failed;
    }
    // Order matters: the store takes the data first, the run loop then finishes on the yielded
    // data, and only then does finishLoad mark the load done.
    outcome.applyTo(store);
    context_.runLoop.finishLoad(outcome.yieldedData());
    finishLoad();
    tellDataReplaced();
    return LoadResult::loaded;
}

LoadRequest LoadController::request() const
{
    const DataControls &c = context_.controls;
    const MarketDataStore &store = context_.store;
    return {toFileName(c.quoteFileBox->text()),
            toLatin1(c.tickerGroupBox->text()),
            toLatin1(c.tickerPositionBox->text()),
            toLatin1(c.datePositionBox->text()),
            toLatin1(c.closePositionBox->text()),
            toLatin1(c.volumePositionBox->text()),
            store.sourceKind,
            store.csvFolder,
            datafolder::folderPath(context_.appDataPath)};
}

// The per-ticker messages one after another, each waiting for OK, then the ticker list; when
// nothing was loaded, the emptied list first and then the message that says so.
void LoadController::showOutcome(const LoadOutcome &outcome)
{
    // Only a drop-down that is present and empty counts as nothing loaded; with no drop-down at
    // all, the messages come first and no list is shown.
    const bool nothingLoaded = outcome.dropDown && outcome.dropDown->empty();
    if (nothingLoaded)
        showTickerList(outcome);
    for (const std::string &message : outcome.messages)
        context_.messages.showMessage(message);
    if (!nothingLoaded)
        showTickerList(outcome);
}

void LoadController::showTickerList(const LoadOutcome &outcome)
{
    const DataControls &c = context_.controls;
    if (outcome.dropDown) {
        c.tickerChooser->clear();
        // Adding the first item to an empty combo box makes it the current item and replaces the
        // edit text, so "TK" is set again after the items are added.
        c.tickerChooser->setEditText(QStringLiteral("TK"));
        for (const std::string &name : *outcome.dropDown)
            c.tickerChooser->addItem(fromLatin1(name));
        c.tickerChooser->setEditText(QStringLiteral("TK"));
    }
    // The loaded-until text is set only when the outcome carries one; otherwise the box keeps its
    // old text.
    if (outcome.loadedUntilText)
        c.loadedUntilBox->setText(fromLatin1(*outcome.loadedUntilText));
}

// The store takes the failure before the load counts as done, so a load started from within the
// failure message cannot be overwritten by this one.
void LoadController::failLoad(LoadOutcome &outcome)
{
    const DataControls &c = context_.controls;
    outcome.applyTo(context_.store);
    c.progressStrip->clear();
    context_.store.loadState = LoadState::done;
    c.statusBox->clear();
    if (!outcome.failureMessage.empty())
        context_.messages.showMessage(outcome.failureMessage);
}

// The run's part (sensitivity, lamps, chosen ticker, horizon, pass count, frame) is done by the
// run loop's finishLoad; this is the window's.
void LoadController::finishLoad()
{
    const DataControls &c = context_.controls;
    RunLoop &run = context_.runLoop;
    c.statusBox->setText(QStringLiteral(" done"));
    colours::setForeColor(c.statusBox, palette::green);
    c.progressStrip->clear();
    // While the speed is held, focus stays where it is.
    if (!run.state().speedHeld)
        c.tickerChooser->setFocus();
    context_.store.loadState = LoadState::done;
    context_.chart.clear();
    run.chartCleared();
    context_.chartTexts.hideChartTextsAndLegend();
}

void LoadController::tellDataReplaced() const
{
    if (dataReplaced)
        dataReplaced();
}

void LoadController::endRequest(LoadResult result, bool run)
{
    pauseMilliseconds(endPauseMilliseconds);
    downloader_.close();
    fileMenu_.hideFileMenu();
    // Only loadQuotes asks to run, and only after a real load; a refused load never toggles the
    // run.
    if (run && result == LoadResult::loaded)
        context_.runLoop.toggleRun();
}
