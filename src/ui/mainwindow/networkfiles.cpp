/*
 * Saves a trained network to a file and opens one back into the window. Both paths go through
 * afterRun, which pauses the run loop and re-checks every 10 ms with a single-shot timer until the
 * loop is no longer active; waiting_ drops any request made in the meantime. A save checks that
 * the load is done, asks for a path, gathers the run state, lamps, pass count and the loaded-data
 * request into a SavedNetwork, and writes it. An open reads the file, loads the network's quote
 * data unless the store already holds its group, and then placeSaved restores the run,
 * sensitivity, slider, ticker and status.
 */
#include "ui/mainwindow/networkfiles.h"

#include "core/datafolder.h"
#include "core/loadeddata.h"
#include "core/marketdatastore.h"
#include "core/messagesink.h"
#include "core/rgb.h"
#include "net/networkfile.h"
#include "net/networkmatch.h"
#include "net/networkquotefile.h"
#include "net/runloop.h"
#include "net/shapefields.h"
#include "ui/data/datacontrols.h"
#include "ui/data/datasource.h"
#include "ui/platform/colours.h"
#include "ui/platform/filechooser.h"
#include "ui/platform/filenames.h"
#include "ui/platform/latin1.h"
#include "ui/run/runpanel.h"
#include "ui/run/sliderstate.h"
#include "ui/run/windowrunhost.h"
#include "ui/widgets/textdetail.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

namespace {

// Polling interval afterRun uses while it waits for the run loop to end.
constexpr int runEndCheckMs = 10;

} // namespace

const std::string NetworkFiles::fileFilters = "Orvenix networks (*.orvnet);;All files (*)";

NetworkFiles::NetworkFiles(Parts parts) : parts_(std::move(parts))
{
}

void NetworkFiles::save()
{
    // A save needs tickers loaded and the load finished; otherwise a message is shown and nothing
    // is paused.
    if (parts_.store.tickerCount == 0 || parts_.store.loadState != LoadState::done) {
        parts_.messages.showMessage("There is no trained network to save: load quotes and run first.");
        return;
    }
    // The lambda captures this, so this object must live as long as any pending retry.
    afterRun([this] { saveChosen(); });
}

// A load under way would replace the network at its end; it is let finish first. A run the open
// paused goes on when the open leaves the window as it was.
void NetworkFiles::open()
{
    // An open asked for during a load is ignored without a message.
    if (parts_.store.loadState != LoadState::done)
        return;
    // Whether the run was going is read before afterRun pauses it. If openChosen then answers
    // false, toggleRun starts the run again; if it answers true, the run stays paused.
    const bool running = parts_.loop.state().runMode == RunMode::running;
    afterRun([this, running] {
        if (!openChosen() && running)
            parts_.loop.toggleRun();
    });
}

// A handler may run inside the loop's pump: the network changes only once the loop has ended
// its day, as a pause would leave it.
void NetworkFiles::afterRun(std::function<void()> action)
{
    // A request made while another waits is dropped, not queued.
    if (waiting_)
        return;
    // pause() is called again on each retry, so the loop is held paused until it is no longer
    // active.
    parts_.loop.pause();
    // When the loop is already idle, the action runs at once, inside the caller's stack.
    if (!parts_.loop.active()) {
        action();
        return;
    }
    waiting_ = true;
    // The window is the timer's context, so the retry is dropped if the window is destroyed.
    // Example: a loop that ends 25 ms later is found idle at the third check, about 30 ms after
    // the request.
    QTimer::singleShot(runEndCheckMs, &parts_.window, [this, action] {
        waiting_ = false;
        afterRun(action);
    });
}

void NetworkFiles::saveChosen()
{
    const MarketDataStore &store = parts_.store;
    // The suggested file name is tickerNames[1] plus ".orvnet" inside the network folder.
    const std::string start = networkFolder() + "/" + store.tickerNames[1] + ".orvnet";
    const auto path = parts_.chooser.chooseSaveFile(&parts_.window, "Save the trained network", start, fileFilters,
                                                    "orvnet");
    // tickerCount is checked again because other handlers may run while the dialog is open.
    if (!path || store.tickerCount == 0)
        return;
    SavedNetwork saved;
    // captureRun fills the run part of saved; the lines below add the pass count, both lamps and
    // how the data was loaded.
    captureRun(parts_.loop, parts_.host.sensitivity(), parts_.slider.sliderDays, saved);
    saved.passCount = parts_.net.iterationCount;
    saved.matchLamp = parts_.host.matchLamp();
    saved.sensitivityLamp = parts_.host.sensitivityLamp();
    const LoadRequest loaded = loadedDataRequest(store, networkFolder());
    saved.quoteFile = networkquotefile::keptPath(loaded.quoteFile);
    saved.tickerList = loaded.tickerList;
    saved.positions = {loaded.tickerPosition, loaded.datePosition, loaded.closePosition, loaded.volumePosition};
    // An empty error string from write means success.
    if (const std::string error = networkfile::write(*path, saved); !error.empty()) {
        parts_.messages.showMessage("The network was not saved: " + error);
        return;
    }
    showStatus(" network saved");
}

bool NetworkFiles::openChosen()
{
    const auto path = parts_.chooser.chooseFile(&parts_.window, "Open a trained network", networkFolder(), fileFilters);
    if (!path)
        return false;
    const networkfile::ReadResult read = networkfile::read(*path);
    if (!read.network) {
        parts_.messages.showMessage("The network was not opened: " + read.error);
        return false;
    }
    const SavedNetwork &saved = *read.network;
    // If the store already holds the network's group, nothing is loaded and the network is placed
    // on the current data.
    if (!holdsGroup(saved)) {
        const std::optional<std::string> quoteFile = findQuoteFile(saved.quoteFile, *path);
        if (!quoteFile) {
            parts_.messages.showMessage("The network was not opened: its quote file " + saved.quoteFile +
                                        " is neither there nor beside the network, and no other was chosen.");
            return false;
        }
        // After a load has been tried, the answer is true even if the load failed, because the
        // window may no longer be as it was, so a paused run is not resumed.
        if (!loadData(saved, *quoteFile))
            return true;
    }
    placeSaved(saved);
    return true;
}

bool NetworkFiles::holdsGroup(const SavedNetwork &saved) const
{
    // Nothing loaded counts as not holding the group; otherwise an empty groupDifference means the
    // groups match.
    return parts_.store.tickerCount > 0 && groupDifference(saved, parts_.store).empty();
}

// The network's data from its quote file; false when the load failed or did not give its group.
bool NetworkFiles::loadData(const SavedNetwork &saved, const std::string &quoteFile)
{
    if (!parts_.data.loadSavedData(quoteFile, saved.tickerList, saved.positions))
        return false;
    // A load that succeeds can still give a different group; the difference text goes into the
    // message.
    if (const std::string group = groupDifference(saved, parts_.store); !group.empty()) {
        parts_.messages.showMessage("The network was not put in place: " + group + ".");
        return false;
    }
    return true;
}

// Where the network's quote file is kept, else beside the network file, else where the user shows it.
std::optional<std::string> NetworkFiles::findQuoteFile(const std::string &keptPath, const std::string &networkPath)
{
    // networkquotefile::find tries the kept path and the network file's folder.
    if (std::optional<std::string> found = networkquotefile::find(keptPath, networkPath))
        return found;
    const QFileInfo kept(fromFileName(keptPath));
    const std::string title = "Where is " + toLatin1(kept.fileName()) + ", the quote file of the network?";
    // The dialog starts in the network file's folder and offers the data source's filters plus all
    // files. Cancelling gives nullopt.
    return parts_.chooser.chooseFile(&parts_.window, title,
                                     toFileName(QFileInfo(fromFileName(networkPath)).absolutePath()),
                                     DataSource::fileFilters + ";;All files (*)");
}

// The scroll bar is set quietly: moving it would empty the advice the network's run left.
void NetworkFiles::placeSaved(const SavedNetwork &saved)
{
    // The run is restored first; the sensitivity, slider and ticker are set on top of it.
    resumeSavedRun(saved, parts_.net, parts_.loop, parts_.host);
    {
        // The blocker is scoped so that the bar's signals return at the closing brace.
        const QSignalBlocker quiet(parts_.runPanel.sensitivityBar);
        parts_.host.setSensitivity(saved.sensitivity);
    }
    parts_.slider.sliderDays = saved.sliderDays;
    // The horizon is derived from the restored slider days, and moveKnob then redraws the knob at
    // that value.
    parts_.host.setHorizonDays(horizonFromSlider(saved.sliderDays));
    parts_.moveKnob();
    parts_.dataControls.tickerChooser->setEditText(fromLatin1(saved.chosenTicker));
    // chooseTicker picks up the ticker text that was just set.
    parts_.loop.chooseTicker();
    // An empty dataDifference means the network was trained on the loaded data. Otherwise the
    // status reads " other data" and its tooltip holds the difference.
    const std::string data = dataDifference(saved, parts_.store);
    showStatus(data.empty() ? " network opened" : " other data",
               data.empty() ? " network trained on " + trainedDays(saved) : " " + data);
}

void NetworkFiles::showStatus(const std::string &text, const std::string &detail)
{
    QLineEdit *status = parts_.dataControls.statusBox;
    setTextWithDetail(*status, fromLatin1(text), fromLatin1(detail));
    colours::setForeColor(status, palette::green);
}

std::string NetworkFiles::networkFolder() const
{
    return datafolder::folderPath(parts_.appDataPath);
}
