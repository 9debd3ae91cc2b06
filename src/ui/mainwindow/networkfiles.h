#pragma once

#include <functional>
#include <optional>
#include <string>

class DataSource;
class FileChooser;
class MessageSink;
class NeuralNet;
class QWidget;
class RunLoop;
class WindowRunHost;
struct DataControls;
struct MarketDataStore;
struct RunPanel;
struct SavedNetwork;
struct SliderState;

// The File: menu's " Save the trained network" and " Open a trained network" (Ctrl+S, Ctrl+O).
// Both pause the run and wait for its loop to end first, so the network is saved or replaced
// between two days, never inside one. Opening loads the network's quote file when nothing is
// loaded or the loaded group is another, then puts the network in place, paused and ready for
// Run/Pause, and says in the status box on which days it was trained. The quote file is looked
// for where the network keeps it, then beside the network file, then asked for in the file dialog;
// an open refused before any load (not a network file, no quote file found or chosen) leaves the
// window as it was, a run it paused going on.
class NetworkFiles {
public:
    struct Parts {
        QWidget &window;
        MarketDataStore &store;
        NeuralNet &net;
        RunLoop &loop;
        WindowRunHost &host;
        DataSource &data;
        const DataControls &dataControls;
        const RunPanel &runPanel;
        SliderState &slider;
        MessageSink &messages;
        FileChooser &chooser;
        const std::string &appDataPath;
        std::function<void()> moveKnob; // the days slider's knob to its value
    };

    static const std::string fileFilters;

    explicit NetworkFiles(Parts parts);

    void save();
    void open();

private:
    // Runs `action` once the run loop has ended; a save or open asked for meanwhile is dropped.
    void afterRun(std::function<void()> action);
    void saveChosen();
    // False when the window was left as it was: a dialog cancelled, the open refused before any load.
    bool openChosen();
    bool holdsGroup(const SavedNetwork &saved) const;
    bool loadData(const SavedNetwork &saved, const std::string &quoteFile);
    std::optional<std::string> findQuoteFile(const std::string &keptPath, const std::string &networkPath);
    void placeSaved(const SavedNetwork &saved);
    // The status box holds a few words; detail, the whole of what they say, is its tooltip.
    void showStatus(const std::string &text, const std::string &detail = {});
    std::string networkFolder() const;

    Parts parts_;
    bool waiting_ = false;
};
