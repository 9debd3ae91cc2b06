/*
 * Builds the main window's passive widgets, stores each in controls_, and gives each its object
 * name, colours or image. These are the background plate and black edge strips, two raised frames
 * with their lines, the chart display with its overlays and menu-entry pictures, the progress
 * strip, the lamps and magnifier button, and the days slider. No geometry is set here; the place
 * methods size and position everything later. Among siblings, a widget created later is drawn over
 * one created earlier, so the creation order decides what covers what.
 */
#include "ui/form1.h"

#include "net/advice.h"
#include "ui/colours.h"
#include "ui/controlfactory.h"
#include "ui/linewidget.h"
#include "ui/pictures.h"
#include "ui/qtcanvas.h"
#include "ui/shapewidget.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

using controlfactory::newPictureBox;
using controlfactory::newTextBox;

namespace {

// The same 1056 x 690 reappears, in pixels, as the plate's fallback size in placeBackground.
constexpr QSize plateSize(1056, 690);
constexpr Rgb black{0, 0, 0};
constexpr Rgb menuPictureColour{224, 224, 224};
constexpr Rgb glint{255, 255, 255};
// The line controls' border width, in pixels.
constexpr int lineWidth = 2;

QWidget *newStrip(QWidget *parent, const char *name)
{
    auto *strip = new QWidget(parent);
    strip->setObjectName(QString::fromLatin1(name));
    colours::setBackColor(strip, black);
    return strip;
}

QFrame *newFrame(QWidget *parent, const char *name, Rgb colour)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    colours::setBackColor(frame, colour);
    return frame;
}

ShapeWidget *newShape(QWidget *parent, const char *name, ShapeWidget::Kind kind, Rgb fill, bool bordered)
{
    auto *shape = new ShapeWidget(kind, fill, bordered, parent);
    shape->setObjectName(QString::fromLatin1(name));
    return shape;
}

QLabel *newPicture(QWidget *parent, const char *name, const QImage &image, bool stretched)
{
    auto *picture = new QLabel(parent);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setPixmap(QPixmap::fromImage(image));
    // A stretched picture scales its pixmap to the widget; an unstretched one keeps its natural
    // size, which placeSlider reads back for the knob's width.
    picture->setScaledContents(stretched);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return picture;
}

QLineEdit *newOverlay(QtCanvas *display, const char *name)
{
    // The overlays are frameless line edits laid over the display's drawing.
    QLineEdit *overlay = newTextBox(display, name, "");
    overlay->setFrame(false);
    return overlay;
}

} // namespace

void Form1::createBackground()
{
    controls_.Image1 = newPicture(this, "Image1", pictures::metalPlate(plateSize), true);
    controls_.Picture3 = newStrip(this, "Picture3");
    controls_.Picture4 = newStrip(this, "Picture4");
}

void Form1::createFrames()
{
    controls_.Frame1 = newFrame(this, "Frame1", {238, 236, 213});
    // Line1 is a child of Frame1, so its ends are in Frame1's coordinates; Line2 is a child of the
    // window and is placed in window coordinates.
    controls_.Line1 = new LineWidget({100, 100, 90}, lineWidth, controls_.Frame1);
    controls_.Line1->setObjectName(QStringLiteral("Line1"));
    controls_.Frame2 = newFrame(this, "Frame2", {236, 233, 216});
    controls_.Line2 = new LineWidget({255, 255, 230}, lineWidth, this);
    controls_.Line2->setObjectName(QStringLiteral("Line2"));
}

void Form1::createDisplay()
{
    Form1Controls &c = controls_;
    c.Picture1 = newPictureBox(this, "Picture1");
    // The scale maps 12015 x 2775 drawing units onto whatever pixel size the display has;
    // placeDisplay applies it again after resizing.
    c.Picture1->setScale(12015, 2775);
    c.Text17 = newOverlay(c.Picture1, "Text17");
    // The advice text starts hidden.
    c.Text17->hide();
    c.Text16 = newOverlay(c.Picture1, "Text16");
    c.Text15 = newOverlay(c.Picture1, "Text15");
    c.Text14 = newOverlay(c.Picture1, "Text14");
    c.label16 = newPictureBox(c.Picture1, "label16");
    c.label28 = newPictureBox(c.Picture1, "label28");
    c.label29 = newPictureBox(c.Picture1, "label29");
    for (QtCanvas *entry : {c.label28, c.label29})
        entry->setBackColor(menuPictureColour);
}

void Form1::createProgressStrip()
{
    controls_.Picture2 = newPictureBox(this, "Picture2");
    controls_.Picture2->setScale(100, 100);
    controls_.Picture2->setBackColor({236, 233, 216});
}

void Form1::createLamps()
{
    using Kind = ShapeWidget::Kind;
    Form1Controls &c = controls_;
    // The lamps start grey and are created before their glints, so each glint sits above its lamp.
    c.Shape1 = newShape(this, "Shape1", Kind::circle, lampColour::grey, true);
    c.Shape4 = newShape(this, "Shape4", Kind::circle, lampColour::grey, true);
    c.Shape2 = newShape(this, "Shape2", Kind::oval, glint, false);
    c.Shape3 = newShape(this, "Shape3", Kind::oval, glint, false);
    c.Shape5 = newShape(this, "Shape5", Kind::circle, {90, 92, 96}, true);
    // Shape6 comes after Shape5, so the inner circle draws over the outer one.
    c.Shape6 = newShape(this, "Shape6", Kind::circle, {214, 216, 220}, false);
}

void Form1::createSlider()
{
    Form1Controls &c = controls_;
    c.Slider1 = new QWidget(this);
    c.Slider1->setObjectName(QStringLiteral("Slider1"));
    c.Image3 = newPicture(c.Slider1, "Image3", pictures::sliderTrack(), true);
    // The knob comes after the track, so it lies above it.
    c.Image2 = newPicture(c.Slider1, "Image2", pictures::sliderKnob(), false);
}
