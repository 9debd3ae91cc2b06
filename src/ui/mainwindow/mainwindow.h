#pragma once

#include "core/marketdatastore.h"
#include "net/neuralnet.h"
#include "ui/data/datacontrols.h"
#include "ui/data/tickercontrols.h"
#include "ui/display/chartcontrols.h"
#include "ui/mainwindow/framesandcaptions.h"
#include "ui/platform/designscale.h"
#include "ui/platform/screenfit.h"
#include "ui/run/runpanel.h"
#include "ui/run/sliderstate.h"

#include <QPixmap>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class DataSide;
class EvaluationLauncher;
class DaysSlider;
class FileChooser;
class MagnifierToggle;
class MagnifierWindow;
class DataSettings;
class MessageSink;
class MirroringCanvas;
class NetworkFiles;
class RunLoop;
class WindowKeys;
class WindowRunHost;

// The main window, which is the program: it owns every long-lived value for the whole run and
// every control of the window. Closing it saves the settings and ends the program at once.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    // endProgram ends the process without returning; tests pass one that only records the call.
    MainWindow(MessageSink &messages, FileChooser &chooser, std::function<void()> endProgram);
    ~MainWindow() override;

    // The window's controls by the part that works with them, and its parts, for the program's
    // start and for tests.
    const FramesAndCaptions &frames() const { return frames_; }
    const ChartControls &chart() const { return chartControls_; }
    const DataControls &dataControls() const { return data_; }
    const RunPanel &runPanel() const { return runPanel_; }
    MagnifierWindow &magnifier() { return *magnifier_; }
    DataSide &dataSide() { return *dataSide_; }
    DaysSlider &daysSlider() { return *daysSlider_; }
    NetworkFiles &networkFiles() { return *networkFiles_; }
    EvaluationLauncher &evaluation() { return *evaluation_; }
    // The run loop beside the store and the network, and the window as the loop's host.
    RunLoop &runLoop() { return *runLoop_; }
    WindowRunHost &runHost() { return *runHost_; }
    MarketDataStore &store() { return store_; }
    // Between the end of startUp and shutDown.
    bool formLoaded() const { return formLoaded_; }

    void startUp();
    void shutDown();

    // The layout pass for a window of the given outer size: geometry, fonts, colours and z-order
    // of every control, the chart blanked and the magnifier at its standard place.
    void placeControls(const DesignScale &scale);

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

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
    void createParts();
    void createNetworkParts();

    // The layout pass at the window's current outer size.
    void layOut();
    void setFontSizes(const DesignScale &scale);
    void placeBorderStrips(const DesignScale &scale);
    void sizePlate(const DesignScale &scale);
    void setColours();
    void placeDisplay(const DesignScale &scale);
    void placeFileMenu(const DesignScale &scale);
    void placeButtons(const DesignScale &scale);
    void placeTextBoxes(const DesignScale &scale);
    void placeFrames(const DesignScale &scale);
    void placeLines();
    void placeLampsAndMagnifierButton(const DesignScale &scale);
    void placeSlider(const DesignScale &scale);
    void placeLabels(const DesignScale &scale);
    void placeScaleLabels(const DesignScale &scale);
    void placeDependents(const DesignScale &scale);

    void fitSizesToScreen();
    void initialiseMembers();
    void prepareDisplay();
    void placeKnob();
    void moveKnobToSliderDays();
    MessageSink &messages_;
    FileChooser &chooser_;
    MarketDataStore store_;
    NeuralNet net_;
    std::string appDataPath_; // the user's data folder; the program's files are in its "Orvenix" subfolder
    bool formLoaded_ = false;
    bool magnifierAtFirstShow_ = false; // the magnifier was shown when the program last ended
    SliderState slider_;
    double zoomFactor_ = 2;
    screenfit::WindowSizes sizes_; // the start-up and smallest outer sizes on the window's screen
    QSize laidOutFrameSize_;       // the frame's size in pixels at the last layout pass or window manager's move
    FramesAndCaptions frames_;
    ChartControls chartControls_;
    DataControls data_;
    RunPanel runPanel_;
    TickerControls tickers_{data_};
    std::unique_ptr<DataSettings> settings_;
    MagnifierWindow *magnifier_ = nullptr;
    std::unique_ptr<MirroringCanvas> chart_;
    std::function<void()> endProgram_;
    QPixmap backgroundPicture_;
    std::unique_ptr<WindowRunHost> runHost_;
    std::unique_ptr<RunLoop> runLoop_;
    std::unique_ptr<DataSide> dataSide_;
    std::unique_ptr<DaysSlider> daysSlider_;
    std::unique_ptr<MagnifierToggle> magnifierToggle_;
    std::unique_ptr<NetworkFiles> networkFiles_;
    std::unique_ptr<EvaluationLauncher> evaluation_;
    std::unique_ptr<WindowKeys> keys_;
};
