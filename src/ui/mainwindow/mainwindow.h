#pragma once

#include "core/marketdatastore.h"
#include "core/settingsrecord.h"
#include "net/neuralnet.h"
#include "ui/mainwindow/designscale.h"
#include "ui/mainwindow/mainwindowcontrols.h"
#include "ui/run/sliderstate.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class Canvas;
class DataSource;
class DaysSlider;
class FileChooser;
class FileMenu;
struct MainWindowDataSide;
class LoadedDataViewer;
class WindowRunHost;
class MagnifierWindow;
class LoadController;
class MessageSink;
class MirroringCanvas;
class RunLoop;
class DownloaderWindow;

// The main window, which is the program: it owns every long-lived value for the whole run and
// every control of the window. Closing it saves the settings and ends the program at once.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    // endProgram ends the process without returning; tests pass one that only records the call.
    MainWindow(MessageSink &messages, FileChooser &chooser, std::function<void()> endProgram);
    ~MainWindow() override;

    MainWindowControls &controls() { return controls_; }
    MagnifierWindow &magnifier() { return *magnifier_; }
    // The downloader window; touching it when it is not loaded creates it, hidden, and runs its
    // start-up.
    DownloaderWindow &downloader();
    // The display, every call repeated on the magnifier's picture.
    Canvas &chart();

    void startUp();
    void shutDown();
    void refreshFileMenu();

    // The loader: loads the quote file of quoteFileBox, then performs Run/Pause on the new data.
    void loadQuotes();
    void runFolderImport();
    void hideFileMenu();
    void raiseDownloader();
    // Closes the downloader window when it is loaded; raiseDownloader loads it again. Its closing
    // hands the file name and the menu captions back (restoreFromDownloader).
    void closeDownloader();
    void restoreFromDownloader();
    LoadController &loader();
    FileMenu &fileMenu();
    DaysSlider &daysSlider();
    DataSource &dataSource();
    // The viewer; touching it when it does not exist creates it, hidden.
    LoadedDataViewer &viewer();

    // Geometry and font sizes of every control for a window of the given outer size.
    void placeControls(const DesignScale &scale);

    MessageSink &messages;
    FileChooser &chooser;

    MarketDataStore store;
    NeuralNet net;
    SettingsRecord settings;
    std::string appDataPath;   // the user's data folder; the program's files are in its "Orvenix" subfolder
    std::string settingsPath;  // "orvenix.ini" in that subfolder
    bool formLoaded = false;   // between the end of startUp and shutDown
    SliderState slider;
    double zoomFactor = 2;
    // The run loop beside the store and the network, and the window as the loop's host.
    RunLoop &runLoop() { return *runLoop_; }
    WindowRunHost &runHost() { return *runHost_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void createBackground();
    void createFrames();
    void createDisplay();
    void createProgressStrip();
    void createLamps();
    void createSlider();
    void createButtons();
    void createLabels();
    void createScaleLabels();
    void createTextBoxes();
    void createInputs();
    void createTimers();
    void createDataSide();

    void placeBackground(const DesignScale &scale);
    void placeDisplay(const DesignScale &scale);
    void placeOverlays();
    void placeFileMenu(const DesignScale &scale);
    void placeButtons(const DesignScale &scale);
    void placeTextBoxes(const DesignScale &scale);
    void placeFrames(const DesignScale &scale);
    void placeLampsAndMagnifierButton(const DesignScale &scale);
    void placeSlider(const DesignScale &scale);
    void placeLabels(const DesignScale &scale);
    void placeScaleLabels(const DesignScale &scale);
    void placeDependents(const DesignScale &scale);
    void setFontSizes(const DesignScale &scale);

    void initialiseMembers();
    void prepareDisplay();
    void placeKnob();
    void readSettings();
    void restoreSettings();

    MainWindowControls controls_;
    MagnifierWindow *magnifier_ = nullptr;
    QPointer<DownloaderWindow> downloader_;
    QPointer<LoadedDataViewer> viewer_;
    std::unique_ptr<MainWindowDataSide> dataSide_;
    std::unique_ptr<MirroringCanvas> chart_;
    std::function<void()> endProgram_;
    QPixmap backgroundPicture_;
    std::unique_ptr<WindowRunHost> runHost_;
    std::unique_ptr<RunLoop> runLoop_;
};
