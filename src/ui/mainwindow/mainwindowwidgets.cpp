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

constexpr Rgb menuLabelColour{255, 255, 192};

QTimer *newTimer(QObject *parent, const char *name, int milliseconds)
{
    auto *timer = controlfactory::named(new QTimer(parent), name);
    timer->setInterval(milliseconds);
    return timer;
}

} // namespace

void MainWindow::createButtons()
{
    MainWindowControls &c = controls_;
    c.fileButton = newButton(this, "Command6", "File:");
    c.runPauseButton = newButton(this, "Command1", "Run/Pause");
    c.speedButton = newButton(this, "Command2", "speed");
    c.resetButton = newButton(this, "Command3", "Reset");
    c.sensitivityHelpButton = newButton(this, "Command4", "help");
    c.resetHelpButton = newButton(this, "Command5", "help");
    c.runHelpButton = newButton(this, "Command7", "help");
}

void MainWindow::createLabels()
{
    MainWindowControls &c = controls_;
    c.reloadEntry = newLabel(this, "Label27", "");
    c.viewDataEntry = newLabel(this, "Label13", " View loaded data");
    c.browseEntry = newLabel(this, "Label12", " Browse for new file");
    for (QLabel *entry : {c.reloadEntry, c.viewDataEntry, c.browseEntry})
        colours::setBackColor(entry, menuLabelColour);
    c.levelCountCaption = newLabel(this, "Label7", " Number of levels");
    c.level1SizeCaption = newLabel(this, "Label6", " neurons in level 1");
    c.level2SizeCaption = newLabel(this, "Label1", " neurons in level 2");
    c.level3SizeCaption = newLabel(this, "Label5", " neurons in level 3");
    c.level4SizeCaption = newLabel(this, "Label8", " neurons in level 4");
    c.sensitivityCaption = newLabel(this, "Label9", "  sensitivity");
    c.sensitivityZeroMark = newLabel(this, "Label32", " 0 -");
    c.tickerGroupHeading = newLabel(c.tickerGroupPanel, "Label14", "  Related Group of Tickers");
    c.tickerGroupHint = newLabel(c.tickerGroupPanel, "Label15", "         (edit this list)");
    c.meaningfulNote = newLabel(this, "Label30", "  Prediction is not meaningful unless both indicators remain green");
    c.magnifierButton = newLabel(this, "Label33", "+");
    c.magnifierButton->setAlignment(Qt::AlignCenter);
    c.magnifierCaption = newLabel(this, "Label34", "  magnifier");
    c.instructionsLabel = newLabel(this, "Label31", ("   Instructions at " + std::string(productAddress)).c_str());
    c.supportAddressLabel = newLabel(this, "Label4", " support@orvenix.example ");
}

// The days slider's scale and the headings of the four column boxes.
void MainWindow::createScaleLabels()
{
    MainWindowControls &c = controls_;
    c.dayMarkLead = newLabel(this, "Label17", "");
    c.dayMark0 = newLabel(this, "Label2", "0");
    c.dayMark7 = newLabel(this, "Label18", "7");
    c.dayMark14 = newLabel(this, "Label19", "14");
    c.dayMark21 = newLabel(this, "Label20", "21");
    c.dayMark28 = newLabel(this, "Label21", "28");
    c.dayMark35 = newLabel(this, "Label22", "35");
    c.dayMark42 = newLabel(this, "Label23", "42");
    c.daysCaption = newLabel(this, "Label3", "DAYS");
    c.positionsHeading = newLabel(this, "Label11", "   Position in line of ascii text:");
    c.tickerPositionCaption = newLabel(this, "Label10", "  tick");
    c.datePositionCaption = newLabel(this, "Label24", "date");
    c.closePositionCaption = newLabel(this, "Label25", "close");
    c.volumePositionCaption = newLabel(this, "Label26", "vol");
}

void MainWindow::createTextBoxes()
{
    MainWindowControls &c = controls_;
    c.levelCountBox = newTextBox(this, "Text7", "3");
    c.level1SizeBox = newTextBox(this, "Text8", "128");
    c.level2SizeBox = newTextBox(this, "Text4", "128");
    c.level3SizeBox = newTextBox(this, "Text5", "128");
    c.level4SizeBox = newTextBox(this, "Text6", "128");
    c.tickerPositionBox = newTextBox(this, "Text10", "2");
    c.datePositionBox = newTextBox(this, "Text11", "1");
    c.closePositionBox = newTextBox(this, "Text12", "6");
    c.volumePositionBox = newTextBox(this, "Text13", "7");
    c.tickerGroupBox = newTextBox(this, "Text9", "INTC, CSCO, AMD, QQQQ");
    c.loadedUntilBox = newTextBox(this, "Text3", "");
    c.quoteFileBox = newTextBox(this, "Text2", "sp500hst.txt");
    c.statusBox = newTextBox(this, "Text1", "");
    colours::setBackColor(c.statusBox, colours::backColor(c.tickerGroupPanel));
    colours::setBackColor(c.loadedUntilBox, colours::backColor(c.mainPanel));
}

void MainWindow::createInputs()
{
    MainWindowControls &c = controls_;
    c.tickerChooser = new QComboBox(this);
    c.tickerChooser->setObjectName(QStringLiteral("Combo2"));
    c.tickerChooser->setEditable(true);
    // Its text can show "TK", but its entries are the loaded names only: Enter adds nothing.
    c.tickerChooser->setInsertPolicy(QComboBox::NoInsert);
    c.tickerChooser->setEditText(QStringLiteral("TK"));
    colours::setBackColor(c.tickerChooser, colours::backColor(c.mainPanel));
    c.sensitivityBar = new QScrollBar(Qt::Vertical, this);
    c.sensitivityBar->setObjectName(QStringLiteral("VScroll1"));
    c.sensitivityBar->setRange(0, sensitivity::maximum);
    c.sensitivityBar->setSingleStep(sensitivity::snapStep);
    c.sensitivityBar->setPageStep(160);
    c.sensitivityBar->setValue(sensitivity::design);
}

void MainWindow::createTimers()
{
    controls_.knobTimer = newTimer(this, "Timer1", 10);
    controls_.lensTimer = newTimer(this, "Timer2", 10);
    controls_.reshapeTimer = newTimer(this, "Timer3", 3000);
}
