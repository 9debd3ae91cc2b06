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
struct Form1Controls {
    QPushButton *Command1 = nullptr;  // "Run/Pause"
    QPushButton *Command2 = nullptr;  // "speed"
    QPushButton *Command3 = nullptr;  // "Reset"
    QPushButton *Command4 = nullptr;  // "help" under the sensitivity
    QPushButton *Command5 = nullptr;  // "help" under Reset
    QPushButton *Command6 = nullptr;  // "File:"
    QPushButton *Command7 = nullptr;  // "help" under Run/Pause

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    QLabel *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr;
    QLabel *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr;
    QLabel *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr, *Label20 = nullptr, *Label21 = nullptr;
    QLabel *Label22 = nullptr, *Label23 = nullptr, *Label24 = nullptr, *Label25 = nullptr, *Label26 = nullptr;
    QLabel *Label27 = nullptr, *Label30 = nullptr, *Label31 = nullptr, *Label32 = nullptr, *Label33 = nullptr;
    QLabel *Label34 = nullptr;

    QLineEdit *Text1 = nullptr;   // status line
    QLineEdit *Text2 = nullptr;   // quote file name
    QLineEdit *Text3 = nullptr;   // "Loaded until date"
    QLineEdit *Text4 = nullptr, *Text5 = nullptr, *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr;
    QLineEdit *Text9 = nullptr;   // related group of tickers
    QLineEdit *Text10 = nullptr, *Text11 = nullptr, *Text12 = nullptr, *Text13 = nullptr;
    QLineEdit *Text14 = nullptr, *Text15 = nullptr, *Text16 = nullptr;  // price labels, inside Picture1
    QLineEdit *Text17 = nullptr;  // advice text, inside Picture1

    QComboBox *Combo2 = nullptr;    // the ticker to predict
    QScrollBar *VScroll1 = nullptr; // the sensitivity, 0 at the top to 32767 at the bottom

    QtCanvas *Picture1 = nullptr;   // the display, 12015 x 2775 units
    QtCanvas *Picture2 = nullptr;   // the progress strip, 100 x 100 units
    QtCanvas *label16 = nullptr;    // status strip inside Picture1
    QtCanvas *label28 = nullptr;    // File: menu entry inside Picture1
    QtCanvas *label29 = nullptr;    // File: menu entry inside Picture1
    QWidget *Picture3 = nullptr;    // black border strip, right
    QWidget *Picture4 = nullptr;    // black border strip, bottom

    QWidget *Slider1 = nullptr;     // the days slider's area
    QLabel *Image1 = nullptr;       // background plate, stretched
    QLabel *Image2 = nullptr;       // slider knob, not stretched
    QLabel *Image3 = nullptr;       // slider track, stretched over Slider1

    QFrame *Frame1 = nullptr;
    QFrame *Frame2 = nullptr;       // holds Label14 and Label15
    LineWidget *Line1 = nullptr;    // inside Frame1
    LineWidget *Line2 = nullptr;

    ShapeWidget *Shape1 = nullptr;  // match lamp
    ShapeWidget *Shape2 = nullptr;  // glint on Shape1
    ShapeWidget *Shape3 = nullptr;  // glint on Shape4
    ShapeWidget *Shape4 = nullptr;  // sensitivity lamp
    ShapeWidget *Shape5 = nullptr;  // magnifier button, outer circle
    ShapeWidget *Shape6 = nullptr;  // magnifier button, inner circle

    QTimer *Timer1 = nullptr;       // slider knob animation, 10 ms, only while the knob is pressed
    QTimer *Timer2 = nullptr;       // magnifier lens tracking, 10 ms
    QTimer *Timer3 = nullptr;       // delayed network reshape, 3000 ms
};
