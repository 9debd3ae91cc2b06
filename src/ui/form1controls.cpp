/*
 * Creates the main window's buttons, labels, text boxes, combo box, scroll bar and timers. Each
 * one is a child of the window or of Frame2 and carries its control name as its object name. These
 * functions only set captions, defaults and colours; placement happens later in placeControls.
 * Several of them read Frame1's or Frame2's background, so the frames must already exist, as the
 * constructor's order ensures.
 */
#include "ui/form1.h"

#include "ui/colours.h"
#include "ui/controlfactory.h"
#include "ui/productaddress.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

using controlfactory::newButton;
using controlfactory::newLabel;
using controlfactory::newTextBox;

namespace {

// This pale background marks the three label entries of the File: menu.
constexpr Rgb menuLabelColour{255, 255, 192};

// The parent owns the timer. It is given an interval but not started here.
QTimer *newTimer(QObject *parent, const char *name, int milliseconds)
{
    auto *timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(milliseconds);
    return timer;
}

} // namespace

void Form1::createButtons()
{
    Form1Controls &c = controls_;
    // Command6 is the button that FileMenu watches to run the menu drag.
    c.Command6 = newButton(this, "Command6", "File:");
    c.Command1 = newButton(this, "Command1", "Run/Pause");
    c.Command2 = newButton(this, "Command2", "speed");
    c.Command3 = newButton(this, "Command3", "Reset");
    c.Command4 = newButton(this, "Command4", "help");
    c.Command5 = newButton(this, "Command5", "help");
    c.Command7 = newButton(this, "Command7", "help");
}

void Form1::createLabels()
{
    Form1Controls &c = controls_;
    // Label27 starts empty and takes its caption from refreshFileMenu.
    c.Label27 = newLabel(this, "Label27", "");
    c.Label13 = newLabel(this, "Label13", " View loaded data");
    c.Label12 = newLabel(this, "Label12", " Browse for new file");
    for (QLabel *entry : {c.Label27, c.Label13, c.Label12})
        colours::setBackColor(entry, menuLabelColour);
    c.Label7 = newLabel(this, "Label7", " Number of levels");
    c.Label6 = newLabel(this, "Label6", " neurons in level 1");
    c.Label1 = newLabel(this, "Label1", " neurons in level 2");
    c.Label5 = newLabel(this, "Label5", " neurons in level 3");
    c.Label8 = newLabel(this, "Label8", " neurons in level 4");
    c.Label9 = newLabel(this, "Label9", "  sensitivity");
    c.Label32 = newLabel(this, "Label32", " 0 -");
    // Label14 and Label15 belong to Frame2, so their positions are relative to it. restoreSettings
    // hides Label14 and retitles Label15 when a ticker list was saved.
    c.Label14 = newLabel(c.Frame2, "Label14", "  Related Group of Tickers");
    c.Label15 = newLabel(c.Frame2, "Label15", "         (edit this list)");
    c.Label30 = newLabel(this, "Label30", "  Prediction is not meaningful unless both indicators remain green");
    c.Label33 = newLabel(this, "Label33", "+");
    c.Label33->setAlignment(Qt::AlignCenter);
    c.Label34 = newLabel(this, "Label34", "  magnifier");
    // The temporary string lives until the end of this statement, so the text pointer is valid
    // only during the call.
    c.Label31 = newLabel(this, "Label31", ("   Instructions at " + std::string(productAddress)).c_str());
    c.Label4 = newLabel(this, "Label4", " support@orvenix.example ");
}

// The days slider's scale and the headings of the four column boxes.
void Form1::createScaleLabels()
{
    Form1Controls &c = controls_;
    // The slider scale runs from 0 to 42 days in steps of 7.
    c.Label17 = newLabel(this, "Label17", "");
    c.Label2 = newLabel(this, "Label2", "0");
    c.Label18 = newLabel(this, "Label18", "7");
    c.Label19 = newLabel(this, "Label19", "14");
    c.Label20 = newLabel(this, "Label20", "21");
    c.Label21 = newLabel(this, "Label21", "28");
    c.Label22 = newLabel(this, "Label22", "35");
    c.Label23 = newLabel(this, "Label23", "42");
    c.Label3 = newLabel(this, "Label3", "DAYS");
    c.Label11 = newLabel(this, "Label11", "   Position in line of ascii text:");
    c.Label10 = newLabel(this, "Label10", "  tick");
    c.Label24 = newLabel(this, "Label24", "date");
    c.Label25 = newLabel(this, "Label25", "close");
    c.Label26 = newLabel(this, "Label26", "vol");
}

void Form1::createTextBoxes()
{
    Form1Controls &c = controls_;
    c.Text7 = newTextBox(this, "Text7", "3");
    c.Text8 = newTextBox(this, "Text8", "128");
    c.Text4 = newTextBox(this, "Text4", "128");
    c.Text5 = newTextBox(this, "Text5", "128");
    c.Text6 = newTextBox(this, "Text6", "128");
    // These are the default positions for the tick, date, close and volume columns.
    // restoreSettings replaces each one that was saved.
    c.Text10 = newTextBox(this, "Text10", "2");
    c.Text11 = newTextBox(this, "Text11", "1");
    c.Text12 = newTextBox(this, "Text12", "6");
    c.Text13 = newTextBox(this, "Text13", "7");
    c.Text9 = newTextBox(this, "Text9", "INTC, CSCO, AMD, QQQQ");
    c.Text3 = newTextBox(this, "Text3", "");
    // This is the default quote file name. restoreSettings replaces it with a saved one, and a
    // folder import with Combined.txt.
    c.Text2 = newTextBox(this, "Text2", "sp500hst.txt");
    c.Text1 = newTextBox(this, "Text1", "");
    // The status box Text1 takes Frame2's background, so it blends into that frame.
    colours::setBackColor(c.Text1, colours::backColor(c.Frame2));
    colours::setBackColor(c.Text3, colours::backColor(c.Frame1));
}

void Form1::createInputs()
{
    Form1Controls &c = controls_;
    c.Combo2 = new QComboBox(this);
    c.Combo2->setObjectName(QStringLiteral("Combo2"));
    c.Combo2->setEditable(true);
    c.Combo2->setEditText(QStringLiteral("TK"));
    colours::setBackColor(c.Combo2, colours::backColor(c.Frame1));
    c.VScroll1 = new QScrollBar(Qt::Vertical, this);
    c.VScroll1->setObjectName(QStringLiteral("VScroll1"));
    // The range is 0 to 32767, starting at 20000, with an arrow step of 60 and a page step of 160.
    c.VScroll1->setRange(0, 32767);
    c.VScroll1->setSingleStep(60);
    c.VScroll1->setPageStep(160);
    c.VScroll1->setValue(20000);
}

void Form1::createTimers()
{
    // All three timers are created stopped. Timer1 and Timer2 tick every 10 ms and Timer3 every
    // 3000 ms once started.
    controls_.Timer1 = newTimer(this, "Timer1", 10);
    controls_.Timer2 = newTimer(this, "Timer2", 10);
    controls_.Timer3 = newTimer(this, "Timer3", 3000);
}
