#pragma once

class QFrame;
class QLabel;
class QTimer;
class QWidget;
class LineWidget;
class ShapeWidget;

// The main window's own controls: its background, panels and lines, the captions beside the
// other parts' controls, the magnifier's "+" button and the lens timer.
struct FramesAndCaptions {
    QLabel *backgroundPlate = nullptr;    // background plate, stretched
    QWidget *rightBorderStrip = nullptr;  // black border strip, right
    QWidget *bottomBorderStrip = nullptr; // black border strip, bottom
    QFrame *mainPanel = nullptr;
    QFrame *tickerGroupPanel = nullptr;  // holds the ticker group's heading and hint
    LineWidget *panelEdgeLine = nullptr; // inside mainPanel
    LineWidget *panelHighlightLine = nullptr;

    QLabel *levelCountCaption = nullptr, *level1SizeCaption = nullptr, *level2SizeCaption = nullptr,
           *level3SizeCaption = nullptr, *level4SizeCaption = nullptr;
    QLabel *sensitivityCaption = nullptr, *sensitivityZeroMark = nullptr;
    QLabel *dayMarkLead = nullptr, *dayMark0 = nullptr, *dayMark7 = nullptr, *dayMark14 = nullptr, *dayMark21 = nullptr,
           *dayMark28 = nullptr, *dayMark35 = nullptr, *dayMark42 = nullptr, *daysCaption = nullptr;
    QLabel *positionsHeading = nullptr, *tickerPositionCaption = nullptr, *datePositionCaption = nullptr,
           *closePositionCaption = nullptr, *volumePositionCaption = nullptr;
    QLabel *meaningfulNote = nullptr, *instructionsLabel = nullptr, *supportAddressLabel = nullptr;

    QLabel *magnifierButton = nullptr;          // "+"
    QLabel *magnifierCaption = nullptr;         // "  magnifier"
    ShapeWidget *magnifierButtonRim = nullptr;  // magnifier button, outer circle
    ShapeWidget *magnifierButtonFace = nullptr; // magnifier button, inner circle

    QTimer *lensTimer = nullptr; // keeps the magnifier aligned like a lens, 10 ms, from start-up on
};
