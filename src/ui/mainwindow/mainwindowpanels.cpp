/*
 * Creates the main window's background, panels, display, progress strip, lamps and days slider as
 * child widgets, each given its object name through the small helpers below. The create methods
 * only build and colour the widgets and store them in frames_, runPanel_, data_ and
 * chartControls_. Their sizes and places come later, from the layout pass. Siblings made later are
 * stacked above earlier ones of the same parent, so the order of creation sets the starting
 * z-order.
 */
#include "ui/mainwindow/mainwindow.h"

#include "net/advice.h"
#include "ui/platform/colours.h"
#include "ui/widgets/controlfactory.h"
#include "ui/widgets/linewidget.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/qtcanvas.h"
#include "ui/widgets/shapewidget.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>

using controlfactory::named;
using controlfactory::newPictureBox;

namespace {

// The size the metal plate picture is drawn at; the label stretches it to whatever size the layout
// pass gives it.
constexpr QSize plateSize(1056, 690);
constexpr Rgb menuPictureColour{224, 224, 224};
// The line controls' border width, in pixels.
constexpr int lineWidth = 2;

// A plain widget filled black, used for the two border strips.
QWidget *newStrip(QWidget *parent, const char *name)
{
    auto *strip = named(new QWidget(parent), name);
    colours::setBackColor(strip, palette::black);
    return strip;
}

QFrame *newFrame(QWidget *parent, const char *name, Rgb colour)
{
    auto *frame = named(new QFrame(parent), name);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    colours::setBackColor(frame, colour);
    return frame;
}

ShapeWidget *newShape(QWidget *parent, const char *name, ShapeWidget::Kind kind, Rgb fill, bool bordered)
{
    return named(new ShapeWidget(kind, fill, bordered, parent), name);
}

// With stretched set, the label scales the picture to its own size; otherwise the picture keeps
// its size, anchored at the top left.
QLabel *newPicture(QWidget *parent, const char *name, const QImage &image, bool stretched)
{
    auto *picture = named(new QLabel(parent), name);
    picture->setPixmap(QPixmap::fromImage(image));
    picture->setScaledContents(stretched);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return picture;
}

} // namespace

void MainWindow::createBackground()
{
    // Made first, so the plate lies beneath every sibling made after it.
    frames_.backgroundPlate = newPicture(this, "Image1", pictures::metalPlate(plateSize), true);
    frames_.rightBorderStrip = newStrip(this, "Picture3");
    frames_.bottomBorderStrip = newStrip(this, "Picture4");
}

void MainWindow::createFrames()
{
    frames_.mainPanel = newFrame(this, "Frame1", {238, 236, 213});
    // The edge line is a child of the main panel and moves with it; the highlight line is a child
    // of the window and is placed in window coordinates.
    frames_.panelEdgeLine = new LineWidget({100, 100, 90}, lineWidth, frames_.mainPanel);
    frames_.panelEdgeLine->setObjectName(QStringLiteral("Line1"));
    frames_.tickerGroupPanel = newFrame(this, "Frame2", {236, 233, 216});
    frames_.panelHighlightLine = new LineWidget({255, 255, 230}, lineWidth, this);
    frames_.panelHighlightLine->setObjectName(QStringLiteral("Line2"));
}

void MainWindow::createDisplay()
{
    chartControls_ = chartcontrols::create(this);
    // The five menu entries are children of the display, so the layout pass places them inside it,
    // in display units.
    data_.internetEntry = newPictureBox(chartControls_.display, "label28");
    data_.importFolderEntry = newPictureBox(chartControls_.display, "label29");
    data_.saveNetworkEntry = newPictureBox(chartControls_.display, "saveNetworkEntry");
    data_.openNetworkEntry = newPictureBox(chartControls_.display, "openNetworkEntry");
    data_.evaluateEntry = newPictureBox(chartControls_.display, "evaluateEntry");
    for (QtCanvas *entry : {data_.internetEntry, data_.importFolderEntry, data_.saveNetworkEntry,
                            data_.openNetworkEntry, data_.evaluateEntry})
        entry->setBackColor(menuPictureColour);
}

void MainWindow::createProgressStrip()
{
    data_.progressStrip = newPictureBox(this, "Picture2");
    // The layout pass sets the same 100 x 100 units again.
    data_.progressStrip->setScale(100, 100);
    data_.progressStrip->setBackColor({236, 233, 216});
}

void MainWindow::createLamps()
{
    using Kind = ShapeWidget::Kind;
    runPanel_.matchLamp = newShape(this, "Shape1", Kind::circle, lampColour::grey, true);
    runPanel_.sensitivityLamp = newShape(this, "Shape4", Kind::circle, lampColour::grey, true);
    // The glints are made after the lamps, so these unbordered white ovals are stacked above them.
    runPanel_.matchLampGlint = newShape(this, "Shape2", Kind::oval, palette::white, false);
    runPanel_.sensitivityLampGlint = newShape(this, "Shape3", Kind::oval, palette::white, false);
    frames_.magnifierButtonRim = newShape(this, "Shape5", Kind::circle, {90, 92, 96}, true);
    frames_.magnifierButtonFace = newShape(this, "Shape6", Kind::circle, {214, 216, 220}, false);
}

void MainWindow::createSlider()
{
    runPanel_.daysSliderArea = new QWidget(this);
    runPanel_.daysSliderArea->setObjectName(QStringLiteral("Slider1"));
    // The track is made before the knob, so the knob lies above the track inside the slider area.
    runPanel_.sliderTrack = newPicture(runPanel_.daysSliderArea, "Image3", pictures::sliderTrack(), true);
    runPanel_.sliderKnob = newPicture(runPanel_.daysSliderArea, "Image2", pictures::sliderKnob(), false);
}
