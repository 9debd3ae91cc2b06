/*
 * Form3 is the magnifier tool window. Its picture uses the same 12015 x 2775 units as the main
 * display and carries the same overlays: advice text, three price boxes, a status strip and a
 * legend label. placePicture sizes the picture to the main display's pixel size times zoomFactor,
 * then places each overlay in display units, so it lands where it sits on the main display. The
 * overlays' sizes are given in twips and do not grow with the zoom.
 */
#include "ui/form3.h"

#include "ui/controlfactory.h"
#include "ui/qtcanvas.h"
#include "ui/twips.h"

#include <QLabel>
#include <QLineEdit>

using controlfactory::newLabel;
using controlfactory::newPictureBox;
using controlfactory::newTextBox;

namespace {

constexpr double displayUnitsWide = 12015;
constexpr double displayUnitsHigh = 2775;
// Design sizes of the overlays, in twips.
constexpr double priceLabelWidth = 1215;
// The price boxes are 495 twips tall here, against 255 on the main display.
constexpr double priceLabelHeight = 495;
constexpr double legendWidth = 1215;
constexpr double legendHeight = 200;

// A child placed at a position in the picture's units with a size in twips.
void placeAt(const QtCanvas *picture, QWidget *child, double left, double top, double widthTwips,
             double heightTwips)
{
    const QPoint corner = picture->toPixels(left, top).toPoint();
    child->setGeometry(QRect(corner, QSize(twips::toPixelsX(widthTwips), twips::toPixelsY(heightTwips))));
}

} // namespace

Form3::Form3(QWidget *owner) : QWidget(owner, Qt::Tool)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral(" Magnifier (resizeable and moveable)"));
    setFont(owner->font());
    createPicture();
    createOverlays();
}

void Form3::createPicture()
{
    controls_.Picture1 = newPictureBox(this, "Picture1");
    controls_.Picture1->setScale(displayUnitsWide, displayUnitsHigh);
}

void Form3::createOverlays()
{
    QtCanvas *picture = controls_.Picture1;
    controls_.Text17 = newTextBox(picture, "Text17", "");
    controls_.Text14 = newTextBox(picture, "Text14", "");
    controls_.Text15 = newTextBox(picture, "Text15", "");
    controls_.Text16 = newTextBox(picture, "Text16", "");
    for (QLineEdit *overlay : {controls_.Text14, controls_.Text15, controls_.Text16, controls_.Text17})
        overlay->setFrame(false);
    controls_.label16 = newPictureBox(picture, "label16");
    controls_.Label1 = newLabel(picture, "Label1", "(mean  +/-  1 sd)");
}

void Form3::placePicture(QSize displayPixels, double zoomFactor, double text17Height)
{
    QtCanvas *picture = controls_.Picture1;
    // A display of 800 x 185 pixels at zoom 2 gives a 1600 x 370 picture.
    picture->setGeometry(QRect(QPoint(0, 0), displayPixels * zoomFactor));
    // The unit mapping is set again after the resize, so the overlays placed below use the new
    // size.
    picture->setScale(displayUnitsWide, displayUnitsHigh);
    // The caller supplies the advice text's height in display units.
    controls_.Text17->setGeometry(picture->pixelRect(4045, 200, 6000, text17Height));
    placeAt(picture, controls_.Text14, 11216, 617, priceLabelWidth, priceLabelHeight);
    placeAt(picture, controls_.Text15, 11216, 1192, priceLabelWidth, priceLabelHeight);
    placeAt(picture, controls_.Text16, 11216, 1767, priceLabelWidth, priceLabelHeight);
    // The one-unit width only serves to find the strip's corner and height; its width becomes
    // legendWidth twips.
    const QRect strip = picture->pixelRect(1500, displayUnitsHigh - 320, 1, 200);
    controls_.label16->setGeometry(QRect(strip.topLeft(), QSize(twips::toPixelsX(legendWidth), strip.height())));
    // The legend's left edge belongs to the chart drawing, which keeps it beside the price labels.
    const QPoint legend(controls_.Label1->x(), int(picture->toPixels(0, 2105).y()));
    controls_.Label1->setGeometry(
        QRect(legend, QSize(twips::toPixelsX(legendWidth), twips::toPixelsY(legendHeight))));
}
