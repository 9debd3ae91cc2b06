#include "ui/mainwindow/mainwindow.h"

#include "core/displayunits.h"
#include "net/advice.h"
#include "ui/platform/colours.h"
#include "ui/widgets/controlfactory.h"
#include "ui/widgets/linewidget.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/qtcanvas.h"
#include "ui/widgets/shapewidget.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

using controlfactory::named;
using controlfactory::newPictureBox;
using controlfactory::newTextBox;

namespace {

constexpr QSize plateSize(1056, 690);
constexpr Rgb menuPictureColour{224, 224, 224};
// The line controls' border width, in pixels.
constexpr int lineWidth = 2;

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

QLabel *newPicture(QWidget *parent, const char *name, const QImage &image, bool stretched)
{
    auto *picture = named(new QLabel(parent), name);
    picture->setPixmap(QPixmap::fromImage(image));
    picture->setScaledContents(stretched);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return picture;
}

QLineEdit *newOverlay(QtCanvas *display, const char *name)
{
    QLineEdit *overlay = newTextBox(display, name, "");
    overlay->setFrame(false);
    return overlay;
}

} // namespace

void MainWindow::createBackground()
{
    controls_.backgroundPlate = newPicture(this, "Image1", pictures::metalPlate(plateSize), true);
    controls_.rightBorderStrip = newStrip(this, "Picture3");
    controls_.bottomBorderStrip = newStrip(this, "Picture4");
}

void MainWindow::createFrames()
{
    controls_.mainPanel = newFrame(this, "Frame1", {238, 236, 213});
    controls_.panelEdgeLine = new LineWidget({100, 100, 90}, lineWidth, controls_.mainPanel);
    controls_.panelEdgeLine->setObjectName(QStringLiteral("Line1"));
    controls_.tickerGroupPanel = newFrame(this, "Frame2", {236, 233, 216});
    controls_.panelHighlightLine = new LineWidget({255, 255, 230}, lineWidth, this);
    controls_.panelHighlightLine->setObjectName(QStringLiteral("Line2"));
}

void MainWindow::createDisplay()
{
    MainWindowControls &c = controls_;
    c.display = newPictureBox(this, "Picture1");
    c.display->setScale(displayunits::width, displayunits::height);
    c.adviceBox = newOverlay(c.display, "Text17");
    c.adviceBox->hide();
    c.lowerPriceLabel = newOverlay(c.display, "Text16");
    c.meanPriceLabel = newOverlay(c.display, "Text15");
    c.upperPriceLabel = newOverlay(c.display, "Text14");
    c.weekLegendStrip = newPictureBox(c.display, "label16");
    c.internetEntry = newPictureBox(c.display, "label28");
    c.importFolderEntry = newPictureBox(c.display, "label29");
    for (QtCanvas *entry : {c.internetEntry, c.importFolderEntry})
        entry->setBackColor(menuPictureColour);
}

void MainWindow::createProgressStrip()
{
    controls_.progressStrip = newPictureBox(this, "Picture2");
    controls_.progressStrip->setScale(100, 100);
    controls_.progressStrip->setBackColor({236, 233, 216});
}

void MainWindow::createLamps()
{
    using Kind = ShapeWidget::Kind;
    MainWindowControls &c = controls_;
    c.matchLamp = newShape(this, "Shape1", Kind::circle, lampColour::grey, true);
    c.sensitivityLamp = newShape(this, "Shape4", Kind::circle, lampColour::grey, true);
    c.matchLampGlint = newShape(this, "Shape2", Kind::oval, colours::white, false);
    c.sensitivityLampGlint = newShape(this, "Shape3", Kind::oval, colours::white, false);
    c.magnifierButtonRim = newShape(this, "Shape5", Kind::circle, {90, 92, 96}, true);
    c.magnifierButtonFace = newShape(this, "Shape6", Kind::circle, {214, 216, 220}, false);
}

void MainWindow::createSlider()
{
    MainWindowControls &c = controls_;
    c.daysSliderArea = new QWidget(this);
    c.daysSliderArea->setObjectName(QStringLiteral("Slider1"));
    c.sliderTrack = newPicture(c.daysSliderArea, "Image3", pictures::sliderTrack(), true);
    c.sliderKnob = newPicture(c.daysSliderArea, "Image2", pictures::sliderKnob(), false);
}
