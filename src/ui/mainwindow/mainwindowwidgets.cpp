/*
 * Builds the main window's child controls: buttons, labels, text boxes, the editable ticker
 * chooser, the sensitivity scroll bar and three timers. Each pointer is stored in one of the
 * data_, runPanel_ or frames_ groups, and each control gets an object name through controlfactory.
 * Two labels are children of frames_.tickerGroupPanel, and several controls copy the background of
 * that panel or of frames_.mainPanel, so those panels and their colours must exist before
 * createLabels, createTextBoxes and createInputs run. The timers get an interval here but are
 * neither connected nor started.
 */
#include "ui/mainwindow/mainwindow.h"

#include "net/sensitivity.h"
#include "ui/platform/colours.h"
#include "ui/widgets/controlfactory.h"

#include "display/productaddress.h"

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

// Background shared by the three File: menu entries in createLabels.
constexpr Rgb menuLabelColour{255, 255, 192};

// Names the timer the way controlfactory names the other controls and sets its interval, but does
// not start it; the caller connects it and starts it.
QTimer *newTimer(QObject *parent, const char *name, int milliseconds)
{
    auto *timer = controlfactory::named(new QTimer(parent), name);
    timer->setInterval(milliseconds);
    return timer;
}

} // namespace

void MainWindow::createButtons()
{
    // Each button is parented to the window. The three help buttons share one caption and differ
    // only in their field and object name.
    data_.fileButton = newButton(this, "Command6", "File:");
    runPanel_.runPauseButton = newButton(this, "Command1", "Run/Pause");
    runPanel_.speedButton = newButton(this, "Command2", "speed");
    runPanel_.resetButton = newButton(this, "Command3", "Reset");
    runPanel_.sensitivityHelpButton = newButton(this, "Command4", "help");
    runPanel_.resetHelpButton = newButton(this, "Command5", "help");
    runPanel_.runHelpButton = newButton(this, "Command7", "help");
}

void MainWindow::createLabels()
{
    // The reload entry starts with no text.
    data_.reloadEntry = newLabel(this, "Label27", "");
    data_.viewDataEntry = newLabel(this, "Label13", " View loaded data");
    data_.browseEntry = newLabel(this, "Label12", " Browse for new file");
    // On a label, setBackColor sets the Window role and turns on autoFillBackground, so the colour
    // shows behind the label text.
    for (QLabel *entry : {data_.reloadEntry, data_.viewDataEntry, data_.browseEntry})
        colours::setBackColor(entry, menuLabelColour);
    frames_.levelCountCaption = newLabel(this, "Label7", " Number of levels");
    frames_.level1SizeCaption = newLabel(this, "Label6", " neurons in level 1");
    frames_.level2SizeCaption = newLabel(this, "Label1", " neurons in level 2");
    frames_.level3SizeCaption = newLabel(this, "Label5", " neurons in level 3");
    frames_.level4SizeCaption = newLabel(this, "Label8", " neurons in level 4");
    frames_.sensitivityCaption = newLabel(this, "Label9", "  sensitivity");
    frames_.sensitivityZeroMark = newLabel(this, "Label32", " 0 -");
    // These two are children of the ticker group panel, not the window, so that panel must already
    // exist.
    data_.tickerGroupHeading = newLabel(frames_.tickerGroupPanel, "Label14", "  Related Group of Tickers");
    data_.tickerGroupHint = newLabel(frames_.tickerGroupPanel, "Label15", "         (edit this list)");
    frames_.meaningfulNote = newLabel(this, "Label30",
                                      "  Prediction is not meaningful unless both indicators remain green");
    // This is a label, not a push button; centring keeps the "+" in the middle of its box.
    frames_.magnifierButton = newLabel(this, "Label33", "+");
    frames_.magnifierButton->setAlignment(Qt::AlignCenter);
    frames_.magnifierCaption = newLabel(this, "Label34", "  magnifier");
    // The temporary std::string lives until the end of the full expression, so c_str() stays valid
    // for the whole newLabel call.
    frames_.instructionsLabel = newLabel(this, "Label31",
                                         ("   Instructions at " + std::string(productAddress)).c_str());
    frames_.supportAddressLabel = newLabel(this, "Label4", " support@orvenix.example ");
}

// The days slider's scale and the headings of the four column boxes.
void MainWindow::createScaleLabels()
{
    frames_.dayMarkLead = newLabel(this, "Label17", "");
    // The marks step by 7 from 0 to 42.
    frames_.dayMark0 = newLabel(this, "Label2", "0");
    frames_.dayMark7 = newLabel(this, "Label18", "7");
    frames_.dayMark14 = newLabel(this, "Label19", "14");
    frames_.dayMark21 = newLabel(this, "Label20", "21");
    frames_.dayMark28 = newLabel(this, "Label21", "28");
    frames_.dayMark35 = newLabel(this, "Label22", "35");
    frames_.dayMark42 = newLabel(this, "Label23", "42");
    frames_.daysCaption = newLabel(this, "Label3", "DAYS");
    frames_.positionsHeading = newLabel(this, "Label11", "   Position in line of ascii text:");
    frames_.tickerPositionCaption = newLabel(this, "Label10", "  tick");
    frames_.datePositionCaption = newLabel(this, "Label24", "date");
    frames_.closePositionCaption = newLabel(this, "Label25", "close");
    frames_.volumePositionCaption = newLabel(this, "Label26", "vol");
}

void MainWindow::createTextBoxes()
{
    // Defaults are three levels of 128 neurons; the level-4 box holds a value even though only
    // three levels are asked for.
    runPanel_.levelCountBox = newTextBox(this, "Text7", "3");
    runPanel_.level1SizeBox = newTextBox(this, "Text8", "128");
    runPanel_.level2SizeBox = newTextBox(this, "Text4", "128");
    runPanel_.level3SizeBox = newTextBox(this, "Text5", "128");
    runPanel_.level4SizeBox = newTextBox(this, "Text6", "128");
    // Defaults for the column positions named by the captions: ticker 2, date 1, close 6, volume
    // 7.
    data_.tickerPositionBox = newTextBox(this, "Text10", "2");
    data_.datePositionBox = newTextBox(this, "Text11", "1");
    data_.closePositionBox = newTextBox(this, "Text12", "6");
    data_.volumePositionBox = newTextBox(this, "Text13", "7");
    data_.tickerGroupBox = newTextBox(this, "Text9", "INTC, CSCO, AMD, QQQQ");
    data_.loadedUntilBox = newTextBox(this, "Text3", "");
    data_.quoteFileBox = newTextBox(this, "Text2", "sp500hst.txt");
    data_.statusBox = newTextBox(this, "Text1", "");
    // backColor of a panel reads its Window role, and setBackColor on a QLineEdit writes the Base
    // role, so each box takes on the colour of the panel it sits on.
    colours::setBackColor(data_.statusBox, colours::backColor(frames_.tickerGroupPanel));
    colours::setBackColor(data_.loadedUntilBox, colours::backColor(frames_.mainPanel));
}

void MainWindow::createInputs()
{
    data_.tickerChooser = new QComboBox(this);
    data_.tickerChooser->setObjectName(QStringLiteral("Combo2"));
    data_.tickerChooser->setEditable(true);
    // Its text can show "TK", but its entries are the loaded names only: Enter adds nothing.
    data_.tickerChooser->setInsertPolicy(QComboBox::NoInsert);
    // With NoInsert and no entries, "TK" is only the shown text, not a list entry.
    data_.tickerChooser->setEditText(QStringLiteral("TK"));
    colours::setBackColor(data_.tickerChooser, colours::backColor(frames_.mainPanel));
    runPanel_.sensitivityBar = new QScrollBar(Qt::Vertical, this);
    runPanel_.sensitivityBar->setObjectName(QStringLiteral("VScroll1"));
    // The range is set before the value because QScrollBar's default maximum is 99, and the design
    // value would be clamped to it if set first.
    runPanel_.sensitivityBar->setRange(0, sensitivity::maximum);
    runPanel_.sensitivityBar->setSingleStep(sensitivity::snapStep);
    runPanel_.sensitivityBar->setPageStep(160);
    runPanel_.sensitivityBar->setValue(sensitivity::design);
}

void MainWindow::createTimers()
{
    // The knob and lens timers tick every 10 ms; the reshape timer fires after 3 s.
    runPanel_.knobTimer = newTimer(this, "Timer1", 10);
    frames_.lensTimer = newTimer(this, "Timer2", 10);
    runPanel_.reshapeTimer = newTimer(this, "Timer3", 3000);
}
