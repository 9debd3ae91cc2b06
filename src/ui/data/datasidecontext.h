#pragma once

#include "ui/data/datacontrols.h"

#include <string>

class Canvas;
class ChartTexts;
class FileChooser;
class MessageSink;
class QWidget;
class RunHost;
class RunLoop;
struct MarketDataStore;

// What the parts that choose, load and show the quote data use of the main window. The window
// owns all of it and outlives the parts.
struct DataSideContext {
    QWidget &window; // the main window: owner of the dialogs and of the downloader and viewer windows
    const DataControls &controls;
    MenuSurroundings surroundings;
    ChartTexts &chartTexts; // the texts over the display and the magnifier's picture
    MarketDataStore &store;
    MessageSink &messages;
    FileChooser &chooser;
    RunLoop &runLoop;
    RunHost &runHost;               // the lamps, greyed while a load runs
    Canvas &chart;                  // the display, every call repeated on the magnifier's picture
    const std::string &appDataPath; // the user's data folder, known from the window's start-up on
};
