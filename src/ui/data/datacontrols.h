#pragma once

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class QtCanvas;

// The controls that choose, load and show the quote data. The main window creates them; the
// data side's parts act on them.
struct DataControls {
    QPushButton *fileButton = nullptr;     // "File:"
    QLabel *reloadEntry = nullptr;         // File: menu entry, its caption naming the source
    QLabel *viewDataEntry = nullptr;       // File: menu entry " View loaded data"
    QLabel *browseEntry = nullptr;         // File: menu entry " Browse for new file"
    QtCanvas *internetEntry = nullptr;     // File: menu entry inside the display
    QtCanvas *importFolderEntry = nullptr; // File: menu entry inside the display
    QtCanvas *saveNetworkEntry = nullptr;  // File: menu entry " Save the trained network", inside the display
    QtCanvas *openNetworkEntry = nullptr;  // File: menu entry " Open a trained network", inside the display
    QtCanvas *evaluateEntry = nullptr;     // File: menu entry " Evaluate out of sample", inside the display

    QLineEdit *quoteFileBox = nullptr;                                // quote file name
    QLineEdit *tickerGroupBox = nullptr;                              // related group of tickers
    QLabel *tickerGroupHeading = nullptr, *tickerGroupHint = nullptr; // above tickerGroupBox, in its panel
    QLineEdit *tickerPositionBox = nullptr, *datePositionBox = nullptr, *closePositionBox = nullptr,
              *volumePositionBox = nullptr; // field positions in a line of the quote file

    QLineEdit *statusBox = nullptr;      // status line
    QtCanvas *progressStrip = nullptr;   // the progress strip, 100 x 100 units
    QLineEdit *loadedUntilBox = nullptr; // "Loaded until date"
    QComboBox *tickerChooser = nullptr;  // the ticker to predict, from the loaded names
};

// The main window's surfaces around the File: menu: moving the pointer over them or dropping the
// menu's drag on them closes the menu.
struct MenuSurroundings {
    QWidget *backgroundPlate = nullptr;
    QWidget *display = nullptr;
    QWidget *mainPanel = nullptr; // also gives the entries their plain colour
    QWidget *tickerGroupPanel = nullptr;
};
