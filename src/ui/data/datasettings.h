#pragma once

#include "core/settingsrecord.h"

#include <string>

struct DataControls;
struct MarketDataStore;

// The settings record behind the data boxes: read at start-up into the ticker group, the field
// positions and the quote file's name, written back from them at shutdown. A record that exists
// but could not be read is left alone rather than replaced by defaults.
class DataSettings {
public:
    DataSettings(const DataControls &controls, MarketDataStore &store);

    // "orvenix.ini" in the data folder under appDataPath (the folder created when missing, the
    // file too, empty until the first save) read into the boxes.
    void restore(const std::string &appDataPath);
    void save();

private:
    void read();
    void fillBoxes();
    void rememberQuoteFile();

    const DataControls &controls_;
    MarketDataStore &store_;
    SettingsRecord record_;
    std::string appDataPath_;
    std::string settingsPath_; // "orvenix.ini" in the "Orvenix" subfolder of appDataPath
    bool mayBeSaved_ = false;  // a data folder exists and the record read, or was missing
    std::string unreadable_;   // why a record that exists could not be read, else empty
};
