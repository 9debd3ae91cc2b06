#pragma once

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTimer;
class QWidget;
class ShapeWidget;

// The controls the run works with: its buttons, the sensitivity, the network's shape, the two
// lamps and the days slider. The main window creates them; the run's parts act on them.
struct RunPanel {
    QPushButton *runPauseButton = nullptr;        // "Run/Pause"
    QPushButton *speedButton = nullptr;           // "speed"
    QPushButton *resetButton = nullptr;           // "Reset"
    QPushButton *sensitivityHelpButton = nullptr; // "help" under the sensitivity
    QPushButton *resetHelpButton = nullptr;       // "help" under Reset
    QPushButton *runHelpButton = nullptr;         // "help" under Run/Pause

    QScrollBar *sensitivityBar = nullptr; // the sensitivity, 0 at the top to sensitivity::maximum at the bottom
    QLineEdit *levelCountBox = nullptr, *level1SizeBox = nullptr, *level2SizeBox = nullptr, *level3SizeBox = nullptr,
              *level4SizeBox = nullptr;

    ShapeWidget *matchLamp = nullptr;            // match lamp
    ShapeWidget *matchLampGlint = nullptr;       // glint on matchLamp
    ShapeWidget *sensitivityLamp = nullptr;      // sensitivity lamp
    ShapeWidget *sensitivityLampGlint = nullptr; // glint on sensitivityLamp

    QWidget *daysSliderArea = nullptr; // the days slider's area
    QLabel *sliderKnob = nullptr;      // slider knob, not stretched
    QLabel *sliderTrack = nullptr;     // slider track, stretched over daysSliderArea

    QTimer *knobTimer = nullptr;    // slider knob animation, 10 ms, only while the knob is pressed
    QTimer *reshapeTimer = nullptr; // delayed network reshape, 3000 ms
};
