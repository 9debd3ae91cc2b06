/*
 * Lays out every main-window control from a DesignScale, working in twips and converting to pixels
 * only when setting geometry. Design positions pass through scale.X and scale.Y, while fixed sizes
 * are given as raw twips or pixel multiples. Many steps read back geometry that earlier steps set,
 * so placeControls runs them in a fixed order. Children of Picture1 are positioned in the
 * display's drawing units through the canvas's own mapping, which placeDisplay resets after each
 * resize.
 */
#include "ui/form1.h"

#include "ui/linewidget.h"
#include "ui/qtcanvas.h"
#include "ui/shapewidget.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>

namespace {

// These must match the scale createDisplay gives Picture1.
constexpr double displayUnitsWide = 12015;
constexpr double displayUnitsHigh = 2775;
// A height in twips shared by many labels and price boxes.
constexpr double labelHeight = 255;
// The advice text's height in display units; no design value binds it.
constexpr double adviceHeight = 330;

double px()
{
    return twips::perPixelX();
}

double py()
{
    return twips::perPixelY();
}

// Geometry in twips of the control's container.
void place(QWidget *control, double left, double top, double width, double height)
{
    // Both edges are rounded separately and the size is their difference, so two controls sharing
    // an edge meet with no pixel gap or overlap from rounding.
    const int x = twips::toPixelsX(left), y = twips::toPixelsY(top);
    control->setGeometry(x, y, twips::toPixelsX(left + width) - x, twips::toPixelsY(top + height) - y);
}

double leftOf(const QWidget *control)
{
    // These read the current pixel geometry back as twips, so a control must be placed before
    // another control is placed from it.
    return twips::fromPixelsX(control->x());
}

double topOf(const QWidget *control)
{
    return twips::fromPixelsY(control->y());
}

double widthOf(const QWidget *control)
{
    return twips::fromPixelsX(control->width());
}

double heightOf(const QWidget *control)
{
    return twips::fromPixelsY(control->height());
}

// A child of the display at a place in its units, sized in twips.
void placeInDisplay(const QtCanvas *display, QWidget *child, double left, double top, double width,
                    double height)
{
    const QPoint corner = display->toPixels(left, top).toPoint();
    child->setGeometry(QRect(corner, QSize(twips::toPixelsX(width), twips::toPixelsY(height))));
}

} // namespace

void Form1::placeControls(const DesignScale &scale)
{
    // The order matters. placeDisplay precedes placeOverlays and placeFileMenu, which use
    // Picture1's mapping and top. placeButtons precedes placeLabels, where Label9 follows
    // Command4. placeFrames precedes placeLabels, where Label30 follows Frame2. placeTextBoxes and
    // placeSlider precede placeDependents.
    setFontSizes(scale);
    placeBackground(scale);
    placeDisplay(scale);
    placeOverlays();
    placeFileMenu(scale);
    placeLampsAndMagnifierButton(scale);
    placeButtons(scale);
    placeTextBoxes(scale);
    placeFrames(scale);
    placeSlider(scale);
    placeLabels(scale);
    placeScaleLabels(scale);
    placeDependents(scale);
}

void Form1::setFontSizes(const DesignScale &scale)
{
    Form1Controls &c = controls_;
    // Each font is copied from the window's font, so only the size changes.
    QFont large = font();
    large.setPointSizeF(12);
    for (QWidget *control : std::initializer_list<QWidget *>{
             c.Command1, c.Command3, c.Command4, c.Command5, c.Command7, c.Combo2, c.Text2, c.Text3, c.Text4,
             c.Text5, c.Text6, c.Text7, c.Text8, c.Text9, c.Text10, c.Text11, c.Text12, c.Text13, c.Text17})
        control->setFont(large);
    QFont status = font();
    status.setPointSizeF(24);
    c.Text1->setFont(status);
    QFont plus = font();
    // Label33's size follows the window width: 14 points at the design width, 7 at half of it.
    plus.setPointSizeF(scale.width * 14 / DesignScale::designWidth);
    c.Label33->setFont(plus);
}

// The plate covers the window but for strips at its right and bottom edges, which two black
// strips cover; both lie behind every other control.
void Form1::placeBackground(const DesignScale &scale)
{
    Form1Controls &c = controls_;
    const double w = scale.width, h = scale.height;
    // Picture3 begins 13 pixels in from the right edge and overhangs the top, bottom and right;
    // Picture4 begins 41 pixels up from the bottom and overhangs the other edges.
    place(c.Picture3, w - 13 * px(), -5 * py(), 4000 * px(), h + 10 * py());
    place(c.Picture4, -5 * px(), h - 41 * py(), w + 10 * px(), 40 * py() + 10000);
    // The plate fills everything but the right 13 and bottom 40 pixels. If that leaves 100 twips
    // or less, it falls back to 1056 x 690 pixels. With 15 twips a pixel and w = 1500, the width
    // is 1500 - 195 = 1305.
    const double plateWidth = w - 13 * px() > 100 ? w - 13 * px() : 1056 * px();
    const double plateHeight = h - 40 * py() > 100 ? h - 40 * py() : 690 * py();
    place(c.Image1, 0, 0, plateWidth, plateHeight);
    // Each lower() sends a widget beneath all its siblings, so the final order from the bottom is
    // Picture3, Picture4, Image1, with every other control above.
    c.Image1->lower();
    c.Picture4->lower();
    c.Picture3->lower();
}

void Form1::placeDisplay(const DesignScale &scale)
{
    place(controls_.Picture1, scale.X(1560), scale.Y(1200), scale.X(12015), scale.Y(2775));
    // The unit mapping is set again once the display has its new pixel size.
    controls_.Picture1->setScale(displayUnitsWide, displayUnitsHigh);
}

// The overlays of the display, at places in its units.
void Form1::placeOverlays()
{
    Form1Controls &c = controls_;
    QtCanvas *display = c.Picture1;
    // Unlike the other overlays, the advice text's height is given in display units, not twips.
    c.Text17->setGeometry(display->pixelRect(4045, 200, 6000, adviceHeight));
    placeInDisplay(display, c.Text16, 11216, 1767, 855, labelHeight);
    placeInDisplay(display, c.Text15, 11216, 1192, 855, labelHeight);
    placeInDisplay(display, c.Text14, 11216, 617, 855, labelHeight);
    // The one-unit width only serves to find the corner and height: the strip starts 320 units
    // above the display's bottom, is 200 units tall, and its width is replaced by 735 twips.
    const QRect strip = display->pixelRect(1500, displayUnitsHigh - 320, 1, 200);
    c.label16->setGeometry(QRect(strip.topLeft(), QSize(twips::toPixelsX(735), strip.height())));
}

// The File: button, and its entries stacked directly above the display, continuing inside it.
void Form1::placeFileMenu(const DesignScale &scale)
{
    Form1Controls &c = controls_;
    place(c.Command6, scale.X(1701), scale.Y(190), scale.X(650), scale.Y(270));
    const double entryHeight = scale.Y(256);
    // The entries stack upward from the display's top: Label12 touches it, Label13 sits above
    // Label12, and Label27 sits above Label13.
    const double displayTop = topOf(c.Picture1);
    place(c.Label12, scale.X(1700), displayTop - entryHeight, scale.X(1600), entryHeight);
    place(c.Label13, scale.X(1700), topOf(c.Label12) - entryHeight, scale.X(1600), entryHeight);
    // Label27 keeps its current width and is moved down one pixel, so it overlaps Label13 by that
    // pixel.
    place(c.Label27, scale.X(1700), topOf(c.Label13) - entryHeight + py(), widthOf(c.Label27), entryHeight);
    // This turns label28's twip height into display units, so label29 starts right under it; with
    // Picture1 5550 twips high, a 256-twip entry spans 128 units.
    const double unitsPerTwipY = displayUnitsHigh / heightOf(c.Picture1);
    placeInDisplay(c.Picture1, c.label28, 100, 0, 2500, scale.Y(256));
    placeInDisplay(c.Picture1, c.label29, 100, heightOf(c.label28) * unitsPerTwipY, 1600, scale.Y(265));
}

void Form1::placeLampsAndMagnifierButton(const DesignScale &scale)
{
    Form1Controls &c = controls_;
    // The lamps have a fixed 255 x 195 twips, and each glint sits 6 pixels right and 3 down from
    // its lamp's corner.
    place(c.Shape1, scale.X(11800), scale.Y(5000), 255, 195);
    place(c.Shape4, scale.X(12280), scale.Y(5000), 255, 195);
    place(c.Shape2, leftOf(c.Shape1) + 6 * px(), topOf(c.Shape1) + 3 * py(), 45, 60);
    place(c.Shape3, leftOf(c.Shape4) + 6 * px(), topOf(c.Shape4) + 3 * py(), 45, 60);
    // The width 5000/15 pixels, expressed in twips, gives about 333 pixels at any scale.
    place(c.Label31, scale.X(6480), scale.Y(200), 5000.0 / 15 * px(), 252);
    place(c.Label33, scale.X(6240), scale.Y(652), scale.X(255), scale.Y(295));
    place(c.Label34, scale.X(6640), scale.Y(720), 855, labelHeight);
    place(c.Shape6, scale.X(6200), scale.Y(720), scale.X(245), scale.Y(245));
    // In design twips the outer circle is 65 larger than the inner and starts 28 left and 22 above
    // it, so the two sit nearly concentric.
    place(c.Shape5, scale.X(6172), scale.Y(698), scale.X(310), scale.Y(310));
}

void Form1::placeButtons(const DesignScale &scale)
{
    Form1Controls &c = controls_;
    place(c.Command2, scale.X(7980), scale.Y(720), 855, scale.Y(250));
    place(c.VScroll1, scale.X(860), scale.Y(960), scale.X(300), scale.Y(3255));
    place(c.Command7, scale.X(6000), scale.Y(4920), scale.X(1455), scale.Y(375));
    place(c.Command5, scale.X(4680), scale.Y(7080), scale.X(1815), scale.Y(375));
    const double helpWidth = scale.X(855);
    // Command4 is centred under VScroll1. At design scale the scroll bar is 300 wide at 860, so an
    // 855-wide button starts at 860 - 277.5 = 582.5.
    place(c.Command4, leftOf(c.VScroll1) - (helpWidth - widthOf(c.VScroll1)) / 2, scale.Y(4800), helpWidth,
          scale.Y(375));
    place(c.Command3, scale.X(4680), scale.Y(6360), scale.X(1815), scale.Y(728));
    place(c.Command1, scale.X(6000), scale.Y(4440), scale.X(1455), scale.Y(495));
}

void Form1::placeTextBoxes(const DesignScale &scale)
{
    Form1Controls &c = controls_;
    // The four boxes sit in a row at 480-twip steps, all at the same height.
    const std::pair<QLineEdit *, double> columns[] = {
        {c.Text13, 14040}, {c.Text12, 13560}, {c.Text11, 13080}, {c.Text10, 12600}};
    for (const auto &[box, left] : columns)
        place(box, scale.X(left), scale.Y(8000), scale.X(495), scale.Y(375));
    place(c.Text1, scale.X(10000), scale.Y(7200), scale.X(3600), scale.Y(600));
    place(c.Text3, scale.X(9500), scale.Y(680), 3495, 285);
    // Combo2's height comes from its own size hint, so it does not follow the scale.
    place(c.Combo2, scale.X(14000), scale.Y(2280), scale.X(1100), c.Combo2->sizeHint().height() * py());
    place(c.Text9, scale.X(9720), scale.Y(6400), scale.X(4695), 420);
    const std::pair<QLineEdit *, double> shape[] = {
        {c.Text8, 6640}, {c.Text7, 6280}, {c.Text6, 7720}, {c.Text5, 7360}, {c.Text4, 7000}};
    // The shape fields form one column at 1920, each at its own design top.
    for (const auto &[box, top] : shape)
        place(box, scale.X(1920), scale.Y(top), 615, scale.Y(375));
    place(c.Text2, scale.X(11040), scale.Y(7200), scale.X(1600), 375);
}

void Form1::placeFrames(const DesignScale &scale)
{
    Form1Controls &c = controls_;
    place(c.Frame2, scale.X(9480), scale.Y(5640), scale.X(5175), scale.Y(2775));
    place(c.Label14, scale.X(1920), scale.Y(180), 2055, labelHeight);
    place(c.Label15, scale.X(1920), scale.Y(480), 2055, labelHeight);
    place(c.Frame1, scale.X(1920), scale.Y(5640), scale.X(6975), scale.Y(2535));
    // The border width, a pixel count, enters these sums as if it were twips.
    const double line1X = widthOf(c.Frame1) - c.Line1->borderWidth() - 60;
    c.Line1->setEnds(QPointF(line1X / px(), (c.Line1->borderWidth() + 104) / py()),
                     QPointF(line1X / px(), heightOf(c.Frame1) / py()));
    // Line2 is in window coordinates, near Frame1's left edge, running from 60 twips below
    // Frame1's top down 24 percent of Frame2's height.
    const double line2X = leftOf(c.Frame1) - c.Line2->borderWidth() + 20;
    c.Line2->setEnds(QPointF(line2X / px(), (topOf(c.Frame1) + 60) / py()),
                     QPointF(line2X / px(), (heightOf(c.Frame2) * 0.24 + topOf(c.Frame1)) / py()));
}

void Form1::placeSlider(const DesignScale &scale)
{
    Form1Controls &c = controls_;
    // The knob keeps its pixmap's width, and its height follows the scale.
    c.Image2->resize(c.Image2->pixmap().width(), twips::toPixelsY(scale.Y(495)));
    // Slider1 is the knob's height plus slider.knobMargin twips, and the track is stretched over
    // all of it.
    place(c.Slider1, scale.X(3120), scale.Y(8160), scale.X(5775), slider.knobMargin + heightOf(c.Image2));
    c.Image3->setGeometry(0, 0, c.Slider1->width(), c.Slider1->height());
    c.Image2->raise();
}

void Form1::placeLabels(const DesignScale &scale)
{
    Form1Controls &c = controls_;
    place(c.Label4, scale.X(11160), scale.Y(9120), 2295, labelHeight);
    place(c.Label3, scale.X(6720), scale.Y(8880), 495, labelHeight);
    // Label9 is 855 twips wide and centred over Command4.
    place(c.Label9, leftOf(c.Command4) + (widthOf(c.Command4) - 855) / 2, scale.Y(4440), 855, labelHeight);
    const std::pair<QLabel *, double> shapeCaptions[] = {
        {c.Label8, 7800}, {c.Label7, 6360}, {c.Label6, 6720}, {c.Label1, 7080}, {c.Label5, 7440}};
    for (const auto &[label, top] : shapeCaptions)
        place(label, scale.X(550), scale.Y(top), 1335, labelHeight);
    // Label30's 4695-twip width is centred on Frame2's midpoint.
    place(c.Label30, leftOf(c.Frame2) + widthOf(c.Frame2) / 2 - 4695.0 / 2, scale.Y(4540), 4695, labelHeight);
}

// Each strip of labels is continuous: every width reaches the next label's new left edge.
void Form1::placeScaleLabels(const DesignScale &scale)
{
    Form1Controls &c = controls_;
    struct Cell {
        QLabel *label;
        double left;
        double overlap;  // pixels added to the width
    };
    // There are two passes because each width reads the next label's left edge. The first pass
    // moves every label to its new left, and the second stretches each label to reach the next; a
    // single pass would read stale positions.
    const auto placeStrip = [&](std::initializer_list<Cell> cells, double top, double lastWidth) {
        for (const Cell &cell : cells)
            place(cell.label, scale.X(cell.left), scale.Y(top), widthOf(cell.label), labelHeight);
        for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
            const bool last = cell + 1 == cells.end();
            // At design scale with 15 twips a pixel, Label17 at 3000 and Label2 at 3240 give
            // Label17 a width of 240 + 15 = 255 twips.
            const double width =
                last ? lastWidth : leftOf((cell + 1)->label) - leftOf(cell->label) + cell->overlap * px();
            place(cell->label, leftOf(cell->label), topOf(cell->label), width, labelHeight);
        }
    };
    placeStrip({{c.Label17, 3000, 1}, {c.Label2, 3240, 0}, {c.Label18, 3600, 0}, {c.Label19, 4000, 0},
                {c.Label20, 4400, 0}, {c.Label21, 4750, 0}, {c.Label22, 5130, 0}, {c.Label23, 5500, 0}},
               8760, 735);
    placeStrip({{c.Label11, 10320, 0}, {c.Label10, 12600, 0}, {c.Label24, 13200, 1}, {c.Label25, 13680, 0},
                {c.Label26, 14160, 0}},
               8640, 495);
}

// Controls placed from their neighbours' new places, and the z-order of the shape fields.
void Form1::placeDependents(const DesignScale &scale)
{
    Form1Controls &c = controls_;
    // The shape fields lie inside Frame1's area, so they are raised above it.
    for (QLineEdit *box : {c.Text7, c.Text8, c.Text4, c.Text5, c.Text6})
        box->raise();
    // Label32 is 255 twips square and sits 50 twips left of VScroll1, its top 450 twips above the
    // scroll bar's bottom.
    place(c.Label32, leftOf(c.VScroll1) - 255 - 50, topOf(c.VScroll1) + heightOf(c.VScroll1) - 450, 255, 255);
    const double stripWidth = widthOf(c.Text9) * 0.8;
    // The progress strip is 80 percent of Text9's width, centred directly under it.
    place(c.Picture2, leftOf(c.Text9) + widthOf(c.Text9) / 2 - stripWidth / 2, topOf(c.Text9) + heightOf(c.Text9),
          stripWidth, scale.Y(200));
    // The knob's x is sliderDays percent of the slider's width: 50 on a 400-pixel slider puts it
    // at 200.
    c.Image2->move(int(std::nearbyint(slider.sliderDays * c.Slider1->width() / 100.0)), 0);
}
