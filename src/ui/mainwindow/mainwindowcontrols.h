#pragma once

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTimer;
class QWidget;
class LineWidget;
class QtCanvas;
class ShapeWidget;

// Every control of the main window, named as the program names it (each widget carries the name
// as its object name too). The main window creates and owns them; other classes work on them
// through this list.
struct MainWindowControls {
    QPushButton *runPauseButton = nullptr;        // "Run/Pause"
    QPushButton *speedButton = nullptr;           // "speed"
    QPushButton *resetButton = nullptr;           // "Reset"
    QPushButton *sensitivityHelpButton = nullptr; // "help" under the sensitivity
    QPushButton *resetHelpButton = nullptr;       // "help" under Reset
    QPushButton *fileButton = nullptr;            // "File:"
    QPushButton *runHelpButton = nullptr;         // "help" under Run/Pause

    QLabel *level2SizeCaption = nullptr, *dayMark0 = nullptr, *daysCaption = nullptr, *supportAddressLabel = nullptr,
           *level3SizeCaption = nullptr;
    QLabel *level1SizeCaption = nullptr, *levelCountCaption = nullptr, *level4SizeCaption = nullptr,
           *sensitivityCaption = nullptr, *tickerPositionCaption = nullptr;
    QLabel *positionsHeading = nullptr, *browseEntry = nullptr, *viewDataEntry = nullptr, *tickerGroupHeading = nullptr,
           *tickerGroupHint = nullptr;
    QLabel *dayMarkLead = nullptr, *dayMark7 = nullptr, *dayMark14 = nullptr, *dayMark21 = nullptr,
           *dayMark28 = nullptr;
    QLabel *dayMark35 = nullptr, *dayMark42 = nullptr, *datePositionCaption = nullptr, *closePositionCaption = nullptr,
           *volumePositionCaption = nullptr;
    QLabel *reloadEntry = nullptr, *meaningfulNote = nullptr, *instructionsLabel = nullptr,
           *sensitivityZeroMark = nullptr, *magnifierButton = nullptr;
    QLabel *magnifierCaption = nullptr;

    QLineEdit *statusBox = nullptr;      // status line
    QLineEdit *quoteFileBox = nullptr;   // quote file name
    QLineEdit *loadedUntilBox = nullptr; // "Loaded until date"
    QLineEdit *level2SizeBox = nullptr, *level3SizeBox = nullptr, *level4SizeBox = nullptr, *levelCountBox = nullptr,
              *level1SizeBox = nullptr;
    QLineEdit *tickerGroupBox = nullptr; // related group of tickers
    QLineEdit *tickerPositionBox = nullptr, *datePositionBox = nullptr, *closePositionBox = nullptr,
              *volumePositionBox = nullptr;
    QLineEdit *upperPriceLabel = nullptr, *meanPriceLabel = nullptr,
              *lowerPriceLabel = nullptr; // price labels, inside display
    QLineEdit *adviceBox = nullptr;       // advice text, inside display

    QComboBox *tickerChooser = nullptr;   // the ticker to predict
    QScrollBar *sensitivityBar = nullptr; // the sensitivity, 0 at the top to sensitivity::maximum at the bottom

    QtCanvas *display = nullptr;           // the display, in display units (core/displayunits.h)
    QtCanvas *progressStrip = nullptr;     // the progress strip, 100 x 100 units
    QtCanvas *weekLegendStrip = nullptr;   // status strip inside display
    QtCanvas *internetEntry = nullptr;     // File: menu entry inside display
    QtCanvas *importFolderEntry = nullptr; // File: menu entry inside display
    QWidget *rightBorderStrip = nullptr;   // black border strip, right
    QWidget *bottomBorderStrip = nullptr;  // black border strip, bottom

    QWidget *daysSliderArea = nullptr; // the days slider's area
    QLabel *backgroundPlate = nullptr; // background plate, stretched
    QLabel *sliderKnob = nullptr;      // slider knob, not stretched
    QLabel *sliderTrack = nullptr;     // slider track, stretched over daysSliderArea

    QFrame *mainPanel = nullptr;
    QFrame *tickerGroupPanel = nullptr;  // holds tickerGroupHeading and tickerGroupHint
    LineWidget *panelEdgeLine = nullptr; // inside mainPanel
    LineWidget *panelHighlightLine = nullptr;

    ShapeWidget *matchLamp = nullptr;            // match lamp
    ShapeWidget *matchLampGlint = nullptr;       // glint on matchLamp
    ShapeWidget *sensitivityLampGlint = nullptr; // glint on sensitivityLamp
    ShapeWidget *sensitivityLamp = nullptr;      // sensitivity lamp
    ShapeWidget *magnifierButtonRim = nullptr;   // magnifier button, outer circle
    ShapeWidget *magnifierButtonFace = nullptr;  // magnifier button, inner circle

    QTimer *knobTimer = nullptr;    // slider knob animation, 10 ms, only while the knob is pressed
    QTimer *lensTimer = nullptr;    // keeps the magnifier aligned like a lens, 10 ms, from start-up on
    QTimer *reshapeTimer = nullptr; // delayed network reshape, 3000 ms
};
