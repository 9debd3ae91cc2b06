#include "ui/mainwindow/mainwindow.h"

#include "core/displayunits.h"
#include "ui/display/chartoverlays.h"
#include "ui/display/magnifierwindow.h"
#include "ui/run/windowrunhost.h"
#include "ui/widgets/linewidget.h"
#include "ui/widgets/qtcanvas.h"
#include "ui/widgets/shapewidget.h"
#include "ui/platform/twips.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <initializer_list>
#include <utility>

using twips::heightOf;
using twips::leftOf;
using twips::place;
using twips::topOf;
using twips::widthOf;

namespace {

constexpr double labelHeight = 255;
// The advice text's height in display units; no design value binds it.
constexpr double adviceHeight = 330;
// The week legend's height in design twips of the window, taken as display units.
constexpr double weekStripHeight = 200;

double px()
{
    return twips::perPixelX();
}

double py()
{
    return twips::perPixelY();
}

} // namespace

// The display, the magnifier's picture at zoomFactor times its size, both in display units, and
// the overlays of both at their places in those units, the week legends written anew.
void MainWindow::placeDisplay(const DesignScale &scale)
{
    MainWindowControls &c = controls_;
    QtCanvas *display = c.display;
    place(display, scale.X(1560), scale.Y(1200), scale.X(displayunits::width), scale.Y(displayunits::height));
    display->setScale(displayunits::width, displayunits::height);
    magnifier_->placePicture(display->size(), zoomFactor_, adviceHeight, scale.Y(weekStripHeight));
    c.progressStrip->setScale(100, 100);
    c.adviceBox->setGeometry(display->pixelRect(4045, 200, 6000, adviceHeight));
    display->placeChild(c.lowerPriceLabel, 11216, 1767, 855, labelHeight);
    display->placeChild(c.meanPriceLabel, 11216, 1192, 855, labelHeight);
    display->placeChild(c.upperPriceLabel, 11216, 617, 855, labelHeight);
    const QRect strip = display->pixelRect(1500, displayunits::height - 320, 1, scale.Y(weekStripHeight));
    c.weekLegendStrip->setGeometry(QRect(strip.topLeft(), QSize(twips::toPixelsX(735), strip.height())));
    runHost_->overlays().rewriteWeekLegends();
}

// The File: button, and its entries stacked directly above the display, continuing inside it.
void MainWindow::placeFileMenu(const DesignScale &scale)
{
    MainWindowControls &c = controls_;
    place(c.fileButton, scale.X(1701), scale.Y(190), scale.X(650), scale.Y(270));
    const double entryHeight = scale.Y(256);
    const double displayTop = topOf(c.display);
    place(c.browseEntry, scale.X(1700), displayTop - entryHeight, scale.X(1600), entryHeight);
    place(c.viewDataEntry, scale.X(1700), topOf(c.browseEntry) - entryHeight, scale.X(1600), entryHeight);
    place(c.reloadEntry, scale.X(1700), topOf(c.viewDataEntry) - entryHeight + py(), widthOf(c.reloadEntry),
          entryHeight);
    const double unitsPerTwipY = displayunits::height / heightOf(c.display);
    c.display->placeChild(c.internetEntry, 100, 0, 2500, scale.Y(256));
    c.display->placeChild(c.importFolderEntry, 100, heightOf(c.internetEntry) * unitsPerTwipY, 1600, scale.Y(265));
}

void MainWindow::placeLampsAndMagnifierButton(const DesignScale &scale)
{
    MainWindowControls &c = controls_;
    place(c.matchLamp, scale.X(11800), scale.Y(5000), 255, 195);
    place(c.sensitivityLamp, scale.X(12280), scale.Y(5000), 255, 195);
    place(c.matchLampGlint, leftOf(c.matchLamp) + 6 * px(), topOf(c.matchLamp) + 3 * py(), 45, 60);
    place(c.sensitivityLampGlint, leftOf(c.sensitivityLamp) + 6 * px(), topOf(c.sensitivityLamp) + 3 * py(), 45, 60);
    place(c.instructionsLabel, scale.X(6480), scale.Y(200), 5000.0 / 15 * px(), 252);
    place(c.magnifierButton, scale.X(6240), scale.Y(652), scale.X(255), scale.Y(295));
    QFont plus = font();
    plus.setPointSizeF(scale.width * 14 / DesignScale::designWidth);
    c.magnifierButton->setFont(plus);
    place(c.magnifierCaption, scale.X(6640), scale.Y(720), 855, labelHeight);
    place(c.magnifierButtonFace, scale.X(6200), scale.Y(720), scale.X(245), scale.Y(245));
    place(c.magnifierButtonRim, scale.X(6172), scale.Y(698), scale.X(310), scale.Y(310));
}

void MainWindow::placeButtons(const DesignScale &scale)
{
    MainWindowControls &c = controls_;
    place(c.speedButton, scale.X(7980), scale.Y(720), 855, scale.Y(250));
    place(c.sensitivityBar, scale.X(860), scale.Y(960), scale.X(300), scale.Y(3255));
    place(c.runHelpButton, scale.X(6000), scale.Y(4920), scale.X(1455), scale.Y(375));
    place(c.resetHelpButton, scale.X(4680), scale.Y(7080), scale.X(1815), scale.Y(375));
    const double helpWidth = scale.X(855);
    place(c.sensitivityHelpButton, leftOf(c.sensitivityBar) - (helpWidth - widthOf(c.sensitivityBar)) / 2,
          scale.Y(4800), helpWidth, scale.Y(375));
    place(c.resetButton, scale.X(4680), scale.Y(6360), scale.X(1815), scale.Y(728));
    place(c.runPauseButton, scale.X(6000), scale.Y(4440), scale.X(1455), scale.Y(495));
}

void MainWindow::placeTextBoxes(const DesignScale &scale)
{
    MainWindowControls &c = controls_;
    const std::pair<QLineEdit *, double> columns[] = {{c.volumePositionBox, 14040},
                                                      {c.closePositionBox, 13560},
                                                      {c.datePositionBox, 13080},
                                                      {c.tickerPositionBox, 12600}};
    for (const auto &[box, left] : columns)
        place(box, scale.X(left), scale.Y(8000), scale.X(495), scale.Y(375));
    place(c.statusBox, scale.X(10000), scale.Y(7200), scale.X(3600), scale.Y(600));
    place(c.loadedUntilBox, scale.X(9500), scale.Y(680), 3495, 285);
    place(c.tickerChooser, scale.X(14000), scale.Y(2280), scale.X(1100), c.tickerChooser->sizeHint().height() * py());
    place(c.tickerGroupBox, scale.X(9720), scale.Y(6400), scale.X(4695), 420);
    const std::pair<QLineEdit *, double> shape[] = {{c.level1SizeBox, 6640},
                                                    {c.levelCountBox, 6280},
                                                    {c.level4SizeBox, 7720},
                                                    {c.level3SizeBox, 7360},
                                                    {c.level2SizeBox, 7000}};
    for (const auto &[box, top] : shape)
        place(box, scale.X(1920), scale.Y(top), 615, scale.Y(375));
    place(c.quoteFileBox, scale.X(11040), scale.Y(7200), scale.X(1600), 375);
}

void MainWindow::placeFrames(const DesignScale &scale)
{
    MainWindowControls &c = controls_;
    place(c.tickerGroupPanel, scale.X(9480), scale.Y(5640), scale.X(5175), scale.Y(2775));
    place(c.tickerGroupHeading, scale.X(1920), scale.Y(180), 2055, labelHeight);
    place(c.tickerGroupHint, scale.X(1920), scale.Y(480), 2055, labelHeight);
    place(c.mainPanel, scale.X(1920), scale.Y(5640), scale.X(6975), scale.Y(2535));
}

// The two lines of the main panel, from the panels' new places.
void MainWindow::placeLines()
{
    MainWindowControls &c = controls_;
    // The border width, a pixel count, enters these sums as if it were twips.
    const double line1X = widthOf(c.mainPanel) - c.panelEdgeLine->borderWidth() - 60;
    c.panelEdgeLine->setEnds(QPointF(line1X / px(), (c.panelEdgeLine->borderWidth() + 104) / py()),
                             QPointF(line1X / px(), heightOf(c.mainPanel) / py()));
    const double line2X = leftOf(c.mainPanel) - c.panelHighlightLine->borderWidth() + 20;
    c.panelHighlightLine->setEnds(
        QPointF(line2X / px(), (topOf(c.mainPanel) + 60) / py()),
        QPointF(line2X / px(), (heightOf(c.tickerGroupPanel) * 0.24 + topOf(c.mainPanel)) / py()));
}

void MainWindow::placeSlider(const DesignScale &scale)
{
    MainWindowControls &c = controls_;
    c.sliderKnob->resize(c.sliderKnob->pixmap().width(), twips::toPixelsY(scale.Y(495)));
    place(c.daysSliderArea, scale.X(3120), scale.Y(8160), scale.X(5775), slider_.knobMargin + heightOf(c.sliderKnob));
    c.sliderTrack->setGeometry(0, 0, c.daysSliderArea->width(), c.daysSliderArea->height());
    c.sliderKnob->raise();
}

void MainWindow::placeLabels(const DesignScale &scale)
{
    MainWindowControls &c = controls_;
    place(c.supportAddressLabel, scale.X(11160), scale.Y(9120), 2295, labelHeight);
    place(c.daysCaption, scale.X(6720), scale.Y(8880), 495, labelHeight);
    place(c.sensitivityCaption, leftOf(c.sensitivityHelpButton) + (widthOf(c.sensitivityHelpButton) - 855) / 2,
          scale.Y(4440), 855, labelHeight);
    const std::pair<QLabel *, double> shapeCaptions[] = {{c.level4SizeCaption, 7800},
                                                         {c.levelCountCaption, 6360},
                                                         {c.level1SizeCaption, 6720},
                                                         {c.level2SizeCaption, 7080},
                                                         {c.level3SizeCaption, 7440}};
    for (const auto &[label, top] : shapeCaptions)
        place(label, scale.X(550), scale.Y(top), 1335, labelHeight);
    placeScaleLabels(scale);
    place(c.meaningfulNote, leftOf(c.tickerGroupPanel) + widthOf(c.tickerGroupPanel) / 2 - 4695.0 / 2, scale.Y(4540),
          4695, labelHeight);
}

// Each strip of labels is continuous: every width reaches the next label's new left edge.
void MainWindow::placeScaleLabels(const DesignScale &scale)
{
    MainWindowControls &c = controls_;
    struct Cell {
        QLabel *label;
        double left;
        double overlap; // pixels added to the width
    };
    const auto placeStrip = [&](std::initializer_list<Cell> cells, double top, double lastWidth) {
        for (const Cell &cell : cells)
            place(cell.label, scale.X(cell.left), scale.Y(top), widthOf(cell.label), labelHeight);
        for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
            const bool last = cell + 1 == cells.end();
            const double width = last ? lastWidth
                                      : leftOf((cell + 1)->label) - leftOf(cell->label) + cell->overlap * px();
            place(cell->label, leftOf(cell->label), topOf(cell->label), width, labelHeight);
        }
    };
    placeStrip({{c.dayMarkLead, 3000, 1},
                {c.dayMark0, 3240, 0},
                {c.dayMark7, 3600, 0},
                {c.dayMark14, 4000, 0},
                {c.dayMark21, 4400, 0},
                {c.dayMark28, 4750, 0},
                {c.dayMark35, 5130, 0},
                {c.dayMark42, 5500, 0}},
               8760, 735);
    placeStrip({{c.positionsHeading, 10320, 0},
                {c.tickerPositionCaption, 12600, 0},
                {c.datePositionCaption, 13200, 1},
                {c.closePositionCaption, 13680, 0},
                {c.volumePositionCaption, 14160, 0}},
               8640, 495);
}

// Controls placed from their neighbours' new places, and the z-order of the shape fields.
void MainWindow::placeDependents(const DesignScale &scale)
{
    MainWindowControls &c = controls_;
    for (QLineEdit *box : {c.levelCountBox, c.level1SizeBox, c.level2SizeBox, c.level3SizeBox, c.level4SizeBox})
        box->raise();
    place(c.sensitivityZeroMark, leftOf(c.sensitivityBar) - 255 - 50,
          topOf(c.sensitivityBar) + heightOf(c.sensitivityBar) - 450, 255, 255);
    const double stripWidth = widthOf(c.tickerGroupBox) * 0.8;
    place(c.progressStrip, leftOf(c.tickerGroupBox) + widthOf(c.tickerGroupBox) / 2 - stripWidth / 2,
          topOf(c.tickerGroupBox) + heightOf(c.tickerGroupBox), stripWidth, scale.Y(200));
    moveKnobToSliderDays();
}
