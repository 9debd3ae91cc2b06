#pragma once

#include "core/marketdatastore.h"
#include "core/settingsrecord.h"
#include "net/neuralnet.h"
#include "ui/designscale.h"
#include "ui/form1controls.h"
#include "ui/sliderstate.h"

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
struct Form1DataSide;
class Form2;
class Form1RunHost;
class Form3;
class LoadController;
class MessageSink;
class MirroringCanvas;
class RunLoop;
class XForm1;

// The main window, which is the program: it owns every long-lived value for the whole run and
// every control of the window. Closing it saves the settings and ends the program at once.
class Form1 : public QWidget {
    Q_OBJECT

public:
    // endProgram ends the process without returning; tests pass one that only records the call.
    Form1(MessageSink &messages, FileChooser &chooser, std::function<void()> endProgram);
    ~Form1() override;

    Form1Controls &controls() { return controls_; }
    Form3 &form3() { return *form3_; }
    // The downloader window; touching it when it is not loaded creates it, hidden, and runs its
    // start-up.
    XForm1 &xForm1();
    // The display, every call repeated on the magnifier's picture.
    Canvas &chart();

    void Form_Load();
    void Form_Unload();
    void refreshFileMenu();

    // The loader: loads the quote file of Text2, then performs Run/Pause on the new data.
    void ddd();
    void ImportFolder();
    void hideFileMenu();
    void raiseDownloader();
    // Closes the downloader window when it is loaded; raiseDownloader loads it again. Its closing
    // hands the file name and the menu captions back (insertt).
    void closeXForm1();
    void insertt();
    LoadController &loader();
    FileMenu &fileMenu();
    DaysSlider &daysSlider();
    DataSource &dataSource();
    // The viewer; touching it when it does not exist creates it, hidden.
    Form2 &form2();

    // Geometry and font sizes of every control for a window of the given outer size.
    void placeControls(const DesignScale &scale);

    MessageSink &messages;
    FileChooser &chooser;

    MarketDataStore store;
    NeuralNet net;
    SettingsRecord settings;
    std::string appDataPath;   // the user's data folder; the program's files are in its "Orvenix" subfolder
    std::string settingsPath;  // "orvenix.ini" in that subfolder
    std::int16_t formLoaded = 0;
    SliderState slider;
    double zoomFactor = 2;
    // The run loop beside the store and the network, and the window as the loop's host.
    RunLoop &runLoop() { return *runLoop_; }
    Form1RunHost &runHost() { return *runHost_; }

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

    Form1Controls controls_;
    Form3 *form3_ = nullptr;
    QPointer<XForm1> xForm1_;
    QPointer<Form2> form2_;
    std::unique_ptr<Form1DataSide> dataSide_;
    std::unique_ptr<MirroringCanvas> chart_;
    std::function<void()> endProgram_;
    QPixmap backgroundPicture_;
    std::unique_ptr<Form1RunHost> runHost_;
    std::unique_ptr<RunLoop> runLoop_;
};
