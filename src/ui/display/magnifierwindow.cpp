#include "ui/display/magnifierwindow.h"

#include "ui/display/magnifierplace.h"

#include "core/displayunits.h"

#include "ui/widgets/controlfactory.h"
#include "ui/widgets/qtcanvas.h"
#include "ui/platform/twips.h"

#include <QLabel>
#include <QLineEdit>

using controlfactory::newLabel;
using controlfactory::newPictureBox;
using controlfactory::newTextBox;

namespace {

// Design sizes of the overlays, in twips.
constexpr double priceLabelWidth = 1215;
constexpr double priceLabelHeight = 495;
constexpr double legendWidth = 1215;
constexpr double legendHeight = 200;
constexpr Qt::WindowFlags toolWindow = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowCloseButtonHint;

} // namespace

MagnifierWindow::MagnifierWindow(QWidget *owner) : QWidget(owner, toolWindow)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral(" Magnifier (resizeable and moveable)"));
    setFont(owner->font());
    createPicture();
    createOverlays();
}

void MagnifierWindow::createPicture()
{
    controls_.display = newPictureBox(this, "Picture1");
    controls_.display->setScale(displayunits::width, displayunits::height);
    // The overlays are text boxes; the lens only shows, so neither clicks nor the focus reach them.
    controls_.display->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MagnifierWindow::createOverlays()
{
    QtCanvas *picture = controls_.display;
    controls_.adviceBox = newTextBox(picture, "Text17", "");
    controls_.upperPriceLabel = newTextBox(picture, "Text14", "");
    controls_.meanPriceLabel = newTextBox(picture, "Text15", "");
    controls_.lowerPriceLabel = newTextBox(picture, "Text16", "");
    for (QLineEdit *overlay :
         {controls_.upperPriceLabel, controls_.meanPriceLabel, controls_.lowerPriceLabel, controls_.adviceBox}) {
        overlay->setFrame(false);
        overlay->setFocusPolicy(Qt::NoFocus);
    }
    controls_.weekLegendStrip = newPictureBox(picture, "label16");
    controls_.sdLegend = newLabel(picture, "Label1", "(mean  +/-  1 sd)");
}

void MagnifierWindow::placePicture(QSize displayPixels, double zoomFactor, double adviceBoxHeight,
                                   double weekStripHeight)
{
    QtCanvas *picture = controls_.display;
    picture->setGeometry(QRect(QPoint(0, 0), displayPixels * zoomFactor));
    picture->setScale(displayunits::width, displayunits::height);
    controls_.adviceBox->setGeometry(picture->pixelRect(4045, 200, 6000, adviceBoxHeight));
    picture->placeChild(controls_.lowerPriceLabel, 11216, 1767, priceLabelWidth, priceLabelHeight);
    picture->placeChild(controls_.meanPriceLabel, 11216, 1192, priceLabelWidth, priceLabelHeight);
    picture->placeChild(controls_.upperPriceLabel, 11216, 617, priceLabelWidth, priceLabelHeight);
    const QRect strip = picture->pixelRect(1500, displayunits::height - 320, 1, weekStripHeight);
    controls_.weekLegendStrip->setGeometry(
        QRect(strip.topLeft(), QSize(twips::toPixelsX(legendWidth), strip.height())));
    // The legend's left edge belongs to the chart drawing, which keeps it beside the price labels.
    const QPoint legend(controls_.sdLegend->x(), int(picture->toPixels(0, 2105).y()));
    controls_.sdLegend->setGeometry(
        QRect(legend, QSize(twips::toPixelsX(legendWidth), twips::toPixelsY(legendHeight))));
    controls_.sdLegend->setText(QStringLiteral("(mean  +/-  1 sd)"));
}

void MagnifierWindow::placeOver(const QWidget &mainWindow)
{
    const QRectF place = magnifierplace::standardPlace(twips::outerRectOf(mainWindow), twips::clientSizeOf(mainWindow));
    // The outer size holds the frame allowance, not the frame drawn, which is unknown before the
    // first show: so every show gives the same client size.
    move(twips::toPixelsX(place.left()), twips::toPixelsY(place.top()));
    resize(twips::clientPixelsFor(place.size()));
}
