#pragma once

#include <string>

class Canvas;
class FileChooser;
class MessageSink;
class QWidget;
class RunLoop;
struct MagnifierControls;
struct MainWindowControls;
struct MarketDataStore;

// What the parts that choose, load and show the quote data use of the main window. The window
// owns all of it and outlives the parts.
struct DataSideContext {
    QWidget &window; // the main window: owner of the dialogs and of the downloader and viewer windows
    const MainWindowControls &controls;
    const MagnifierControls &magnifier;
    MarketDataStore &store;
    MessageSink &messages;
    FileChooser &chooser;
    RunLoop &runLoop;
    Canvas &chart;                  // the display, every call repeated on the magnifier's picture
    const std::string &appDataPath; // the user's data folder, known from the window's start-up on
};
