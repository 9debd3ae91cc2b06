/*
 * Places each control of the main window for the current DesignScale. Design positions in twips go
 * through scale.X, scale.Y or scale.fixed, and twips::place turns them into widget geometry.
 * Several methods read places set earlier in the same pass: the File: entries read the display's
 * top, the glints read the lamps, the sensitivity caption reads its help button, and the
 * dependents read the sensitivity bar and the ticker group box. So each of these must run after
 * the method that places what it reads. Children of the display are placed in display units
 * through its placeChild.
 */
#include "ui/mainwindow/mainwindow.h"

#include "core/displayunits.h"
#include "ui/display/chartoverlays.h"
#include "ui/display/magnifiertoggle.h"
#include "ui/display/magnifierwindow.h"
#include "ui/platform/twips.h"
#include "ui/run/windowrunhost.h"
#include "ui/widgets/linewidget.h"
#include "ui/widgets/qtcanvas.h"
#include "ui/widgets/shapewidget.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <initializer_list>
#include <utility>

using twips::heightOf;
using twips::leftOf;
using twips::place;
using twips::topOf;
using twips::widthOf;

namespace {

// A one-line label's height in design twips; callers pass it through scale.fixed.
constexpr double labelHeight = 255;
// The advice text's height in display units; no design value binds it.
constexpr double adviceHeight = 330;
// The week legend's height in design twips of the window, taken as display units.
constexpr double weekStripHeight = 200;
// The price labels' and week legends' widths in design twips, passed through scale.fixed.
constexpr double priceLabelWidth = 855;
constexpr double weekLegendWidth = 735;

// Twips per screen pixel, horizontally and vertically: a pixel count times these gives twips, and
// twips divided by them give pixels.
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
    QtCanvas *display = chartControls_.display;
    // The display is displayunits::width by displayunits::height design twips, scaled, and then
    // gets that many units, so one display unit spans one scaled design twip in each direction.
    place(display, scale.X(1560), scale.Y(1200), scale.X(displayunits::width), scale.Y(displayunits::height));
    display->setScale(displayunits::width, displayunits::height);
    // Reads the display's new pixel size, so it must follow the place and setScale calls above.
    magnifier_->placePicture(display->size(), zoomFactor_, adviceHeight, scale.Y(weekStripHeight));
    data_.progressStrip->setScale(100, 100);
    chartcontrols::placeOverlays(chartControls_, {scale.fixed(priceLabelWidth), scale.fixed(labelHeight), adviceHeight,
                                                  scale.Y(weekStripHeight), scale.fixed(weekLegendWidth)});
    // The legends are written again once the overlays stand at their new places.
    runHost_->overlays().rewriteWeekLegends();
}

// The File: button, and its entries stacked directly above the display, continuing inside it.
void MainWindow::placeFileMenu(const DesignScale &scale)
{
    place(data_.fileButton, scale.X(1701), scale.Y(190), scale.X(650), scale.Y(270));
    const double entryHeight = scale.Y(256);
    const double displayTop = topOf(chartControls_.display);
    // Each entry's top is the top of the one below it minus entryHeight. With the display's top at
    // 1200 twips and entryHeight 256, browse starts at 944 and view data at 688.
    place(data_.browseEntry, scale.X(1700), displayTop - entryHeight, scale.X(1600), entryHeight);
    place(data_.viewDataEntry, scale.X(1700), topOf(data_.browseEntry) - entryHeight, scale.X(1600), entryHeight);
    // Reload moves one pixel down, overlapping view data by a pixel, and keeps its current width.
    place(data_.reloadEntry, scale.X(1700), topOf(data_.viewDataEntry) - entryHeight + py(), widthOf(data_.reloadEntry),
          entryHeight);
    // Turns twip heights of the window into display units. For a display twice
    // displayunits::height twips high this is 0.5, so a 256-twip entry takes 128 units.
    const double unitsPerTwipY = displayunits::height / heightOf(chartControls_.display);
    // Entries inside the display start 100 units from its left; the first one sits at its top.
    chartControls_.display->placeChild(data_.internetEntry, 100, 0, scale.fixed(2500), scale.Y(256));
    chartControls_.display->placeChild(data_.importFolderEntry, 100, heightOf(data_.internetEntry) * unitsPerTwipY,
                                       scale.fixed(1600), scale.Y(265));
    // The network's entries follow in the same style, each as wide as its caption.
    const std::pair<QtCanvas *, double> networkEntries[] = {
        {data_.saveNetworkEntry, 2000}, {data_.openNetworkEntry, 1900}, {data_.evaluateEntry, 1900}};
    // Each network entry starts at the bottom of the entry placed before it, read back after that
    // entry's placeChild, so the array's order is the stacking order.
    const QWidget *above = data_.importFolderEntry;
    for (const auto &[entry, width] : networkEntries) {
        chartControls_.display->placeChild(entry, 100, (topOf(above) + heightOf(above)) * unitsPerTwipY,
                                           scale.fixed(width), entryHeight);
        above = entry;
    }
}

void MainWindow::placeLampsAndMagnifierButton(const DesignScale &scale)
{
    const double lampWidth = scale.fixed(255), lampHeight = scale.fixed(195);
    place(runPanel_.matchLamp, scale.X(11800), scale.Y(5000), lampWidth, lampHeight);
    place(runPanel_.sensitivityLamp, scale.X(12280), scale.Y(5000), lampWidth, lampHeight);
    // Each glint is placed 6 pixels right of and 3 pixels below its lamp's corner, so the lamps
    // must be placed first.
    const double glintWidth = scale.fixed(45), glintHeight = scale.fixed(60);
    place(runPanel_.matchLampGlint, leftOf(runPanel_.matchLamp) + 6 * px(), topOf(runPanel_.matchLamp) + 3 * py(),
          glintWidth, glintHeight);
    place(runPanel_.sensitivityLampGlint, leftOf(runPanel_.sensitivityLamp) + 6 * px(),
          topOf(runPanel_.sensitivityLamp) + 3 * py(), glintWidth, glintHeight);
    // The width is 5000/15 pixels turned into twips, so it does not follow the window's size.
    place(frames_.instructionsLabel, scale.X(6480), scale.Y(200), 5000.0 / 15 * px(), scale.fixed(252));
    place(frames_.magnifierCaption, scale.X(6640), scale.Y(720), scale.fixed(855), scale.fixed(labelHeight));
    place(frames_.magnifierButtonFace, scale.X(6200), scale.Y(720), scale.X(245), scale.Y(245));
    place(frames_.magnifierButtonRim, scale.X(6172), scale.Y(698), scale.X(310), scale.Y(310));
    // The magnifierButton label takes the rim's exact rect and covers the whole circle.
    place(frames_.magnifierButton, scale.X(6172), scale.Y(698), scale.X(310), scale.Y(310));
    // The "+" shrinks with the nearer of the two directions, so it stays inside the face, and is
    // not narrowed like the captions: its arms stay equal.
    QFont plus = font();
    // For a window at half the design width and full design height, the factor is 0.5 and the "+"
    // is 7 points.
    plus.setPointSizeF(14 * std::min(scale.width / DesignScale::designWidth, scale.height / DesignScale::designHeight));
    plus.setStretch(QFont::Unstretched);
    frames_.magnifierButton->setFont(plus);
    // Runs after the new font and place are set, so the glyph is centred in the button's new size.
    magnifierToggle_->centreGlyph();
}

void MainWindow::placeButtons(const DesignScale &scale)
{
    place(runPanel_.speedButton, scale.X(7980), scale.Y(720), scale.fixed(855), scale.Y(250));
    place(runPanel_.sensitivityBar, scale.X(860), scale.Y(960), scale.X(300), scale.Y(3255));
    place(runPanel_.runHelpButton, scale.X(6000), scale.Y(4920), scale.X(1455), scale.Y(375));
    place(runPanel_.resetHelpButton, scale.X(4680), scale.Y(7080), scale.X(1815), scale.Y(375));
    const double helpWidth = scale.X(855);
    // The help button is centred on the sensitivity bar. At scale 1, a 300-twip bar and an
    // 855-twip button put its left 277.5 twips left of the bar's left.
    place(runPanel_.sensitivityHelpButton,
          leftOf(runPanel_.sensitivityBar) - (helpWidth - widthOf(runPanel_.sensitivityBar)) / 2, scale.Y(4800),
          helpWidth, scale.Y(375));
    place(runPanel_.resetButton, scale.X(4680), scale.Y(6360), scale.X(1815), scale.Y(728));
    place(runPanel_.runPauseButton, scale.X(6000), scale.Y(4440), scale.X(1455), scale.Y(495));
}

void MainWindow::placeTextBoxes(const DesignScale &scale)
{
    // One row at a common top, the columns 480 design twips apart.
    const std::pair<QLineEdit *, double> columns[] = {{data_.volumePositionBox, 14040},
                                                      {data_.closePositionBox, 13560},
                                                      {data_.datePositionBox, 13080},
                                                      {data_.tickerPositionBox, 12600}};
    for (const auto &[box, left] : columns)
        place(box, scale.X(left), scale.Y(8000), scale.X(495), scale.Y(375));
    place(data_.statusBox, scale.X(10000), scale.Y(7200), scale.X(3600), scale.Y(600));
    place(data_.loadedUntilBox, scale.X(9500), scale.Y(680), scale.fixed(3495), scale.fixed(285));
    // The height comes from the combo box's own size hint in pixels, turned into twips, not from
    // the scale.
    place(data_.tickerChooser, scale.X(14000), scale.Y(2280), scale.X(1100),
          data_.tickerChooser->sizeHint().height() * py());
    place(data_.tickerGroupBox, scale.X(9720), scale.Y(6400), scale.X(4695), scale.fixed(420));
    // A single column; the tops run from 6280 to 7720 in steps of 360 design twips. Each box is
    // placed on its own, so the list order does not matter.
    const std::pair<QLineEdit *, double> shape[] = {{runPanel_.level1SizeBox, 6640},
                                                    {runPanel_.levelCountBox, 6280},
                                                    {runPanel_.level4SizeBox, 7720},
                                                    {runPanel_.level3SizeBox, 7360},
                                                    {runPanel_.level2SizeBox, 7000}};
    for (const auto &[box, top] : shape)
        place(box, scale.X(1920), scale.Y(top), scale.fixed(615), scale.Y(375));
    place(data_.quoteFileBox, scale.X(11040), scale.Y(7200), scale.X(1600), scale.fixed(375));
}

void MainWindow::placeFrames(const DesignScale &scale)
{
    place(frames_.tickerGroupPanel, scale.X(9480), scale.Y(5640), scale.X(5175), scale.Y(2775));
    place(data_.tickerGroupHeading, scale.X(1920), scale.Y(180), scale.fixed(2055), scale.fixed(labelHeight));
    place(data_.tickerGroupHint, scale.X(1920), scale.Y(480), scale.fixed(2055), scale.fixed(labelHeight));
    place(frames_.mainPanel, scale.X(1920), scale.Y(5640), scale.X(6975), scale.Y(2535));
}

// The two lines of the main panel, from the panels' new places.
void MainWindow::placeLines()
{
    // The border width, a pixel count, enters these sums as if it were twips.
    const double line1X = widthOf(frames_.mainPanel) - frames_.panelEdgeLine->borderWidth() - 60;
    // A vertical line line1X twips from the main panel's left, running from just below its top
    // down to its full height; dividing by px and py gives the pixel points that setEnds takes.
    frames_.panelEdgeLine->setEnds(QPointF(line1X / px(), (frames_.panelEdgeLine->borderWidth() + 104) / py()),
                                   QPointF(line1X / px(), heightOf(frames_.mainPanel) / py()));
    // In window coordinates: a vertical line near the main panel's left edge, 60 twips below its
    // top, down to 24% of the ticker group panel's height below that top.
    const double line2X = leftOf(frames_.mainPanel) - frames_.panelHighlightLine->borderWidth() + 20;
    frames_.panelHighlightLine->setEnds(
        QPointF(line2X / px(), (topOf(frames_.mainPanel) + 60) / py()),
        QPointF(line2X / px(), (heightOf(frames_.tickerGroupPanel) * 0.24 + topOf(frames_.mainPanel)) / py()));
}

void MainWindow::placeSlider(const DesignScale &scale)
{
    // The knob keeps its picture's pixel width and takes a scaled height. The area is that height
    // plus slider_.knobMargin, and the track then fills the area.
    runPanel_.sliderKnob->resize(runPanel_.sliderKnob->pixmap().width(), twips::toPixelsY(scale.Y(495)));
    place(runPanel_.daysSliderArea, scale.X(3120), scale.Y(8160), scale.X(5775),
          slider_.knobMargin + heightOf(runPanel_.sliderKnob));
    runPanel_.sliderTrack->setGeometry(0, 0, runPanel_.daysSliderArea->width(), runPanel_.daysSliderArea->height());
    // Raised after the track is resized, so the knob is drawn over the track that
    // placeBorderStrips brought forward.
    runPanel_.sliderKnob->raise();
}

void MainWindow::placeLabels(const DesignScale &scale)
{
    const double height = scale.fixed(labelHeight);
    place(frames_.supportAddressLabel, scale.X(11160), scale.Y(9120), scale.fixed(2295), height);
    place(frames_.daysCaption, scale.X(6720), scale.Y(8880), scale.fixed(495), height);
    const double sensitivityWidth = scale.fixed(855);
    // Centred over the sensitivity help button, which placeButtons has already placed.
    place(frames_.sensitivityCaption,
          leftOf(runPanel_.sensitivityHelpButton) + (widthOf(runPanel_.sensitivityHelpButton) - sensitivityWidth) / 2,
          scale.Y(4440), sensitivityWidth, height);
    const std::pair<QLabel *, double> shapeCaptions[] = {{frames_.level4SizeCaption, 7800},
                                                         {frames_.levelCountCaption, 6360},
                                                         {frames_.level1SizeCaption, 6720},
                                                         {frames_.level2SizeCaption, 7080},
                                                         {frames_.level3SizeCaption, 7440}};
    for (const auto &[label, top] : shapeCaptions)
        place(label, scale.X(550), scale.Y(top), scale.fixed(1335), height);
    placeScaleLabels(scale);
    const double noteWidth = scale.fixed(4695);
    // Centred on the ticker group panel that placeFrames placed.
    place(frames_.meaningfulNote,
          leftOf(frames_.tickerGroupPanel) + widthOf(frames_.tickerGroupPanel) / 2 - noteWidth / 2, scale.Y(4540),
          noteWidth, height);
}

// Each strip of labels is continuous: every width reaches the next label's new left edge.
void MainWindow::placeScaleLabels(const DesignScale &scale)
{
    struct Cell {
        QLabel *label;
        double left;
        double overlap; // pixels added to the width
    };
    const double height = scale.fixed(labelHeight);
    // Works in two passes. First, each label moves to its new left at its old width. Then, with
    // every left known, each width runs to the next label's left plus overlap pixels, and the last
    // label takes lastWidth. At scale 1, dayMark0 at 3240 and dayMark7 at 3600 give dayMark0 a
    // width of 360 twips.
    const auto placeStrip = [&](std::initializer_list<Cell> cells, double top, double lastWidth) {
        for (const Cell &cell : cells)
            place(cell.label, scale.X(cell.left), scale.Y(top), widthOf(cell.label), height);
        for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
            const bool last = cell + 1 == cells.end();
            const double width = last ? lastWidth
                                      : leftOf((cell + 1)->label) - leftOf(cell->label) + cell->overlap * px();
            place(cell->label, leftOf(cell->label), topOf(cell->label), width, height);
        }
    };
    // dayMarkLead reaches one pixel past dayMark0's left.
    placeStrip({{frames_.dayMarkLead, 3000, 1},
                {frames_.dayMark0, 3240, 0},
                {frames_.dayMark7, 3600, 0},
                {frames_.dayMark14, 4000, 0},
                {frames_.dayMark21, 4400, 0},
                {frames_.dayMark28, 4750, 0},
                {frames_.dayMark35, 5130, 0},
                {frames_.dayMark42, 5500, 0}},
               8760, scale.fixed(735));
    // datePositionCaption reaches one pixel past closePositionCaption's left.
    placeStrip({{frames_.positionsHeading, 10320, 0},
                {frames_.tickerPositionCaption, 12600, 0},
                {frames_.datePositionCaption, 13200, 1},
                {frames_.closePositionCaption, 13680, 0},
                {frames_.volumePositionCaption, 14160, 0}},
               8640, scale.fixed(495));
}

// Controls placed from their neighbours' new places, and the z-order of the shape fields.
void MainWindow::placeDependents(const DesignScale &scale)
{
    // Raised once every other control is placed, so the level boxes lie above any overlapping
    // sibling.
    for (QLineEdit *box : {runPanel_.levelCountBox, runPanel_.level1SizeBox, runPanel_.level2SizeBox,
                           runPanel_.level3SizeBox, runPanel_.level4SizeBox})
        box->raise();
    const double markSize = scale.fixed(255);
    // The mark sits left of the sensitivity bar with a 50-twip gap, scaled by fixed, and its top
    // is 450 twips above the bar's bottom.
    place(frames_.sensitivityZeroMark, leftOf(runPanel_.sensitivityBar) - markSize - scale.fixed(50),
          topOf(runPanel_.sensitivityBar) + heightOf(runPanel_.sensitivityBar) - scale.fixed(450), markSize, markSize);
    const double stripWidth = widthOf(data_.tickerGroupBox) * 0.8;
    // The strip is 80% of the ticker group box's width, centred on it, directly under its bottom
    // edge. A 4695-twip box gives a 3756-twip strip that starts 469.5 twips in from the box's
    // left.
    place(data_.progressStrip, leftOf(data_.tickerGroupBox) + widthOf(data_.tickerGroupBox) / 2 - stripWidth / 2,
          topOf(data_.tickerGroupBox) + heightOf(data_.tickerGroupBox), stripWidth, scale.Y(200));
    // Comes last, once the slider area and knob have their new sizes.
    moveKnobToSliderDays();
}
