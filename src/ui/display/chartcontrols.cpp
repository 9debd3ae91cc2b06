/*
 * Builds the chart picture box with its frameless overlay boxes and week legend strip, all as
 * children of the display. create sets the display's scale. placeOverlays then positions each
 * child in those scale units through the display, using the sizes passed in.
 */
#include "ui/display/chartcontrols.h"

#include "core/displayunits.h"
#include "ui/platform/twips.h"
#include "ui/widgets/controlfactory.h"
#include "ui/widgets/qtcanvas.h"

#include <QLineEdit>

using controlfactory::newPictureBox;
using controlfactory::newTextBox;

namespace {

QLineEdit *newOverlay(QtCanvas *display, const char *name)
{
    QLineEdit *overlay = newTextBox(display, name, "");
    // Without a frame, only the text shows over the chart.
    overlay->setFrame(false);
    return overlay;
}

} // namespace

namespace chartcontrols {

ChartControls create(QWidget *parent)
{
    ChartControls chart;
    chart.display = newPictureBox(parent, "Picture1");
    chart.display->setScale(displayunits::width, displayunits::height);
    chart.adviceBox = newOverlay(chart.display, "Text17");
    // The advice box starts hidden; placing it does not show it.
    chart.adviceBox->hide();
    chart.lowerPriceLabel = newOverlay(chart.display, "Text16");
    chart.meanPriceLabel = newOverlay(chart.display, "Text15");
    chart.upperPriceLabel = newOverlay(chart.display, "Text14");
    chart.weekLegendStrip = newPictureBox(chart.display, "label16");
    return chart;
}

void placeOverlays(const ChartControls &chart, const OverlaySizes &sizes)
{
    QtCanvas *display = chart.display;
    chart.adviceBox->setGeometry(display->pixelRect(4045, 200, 6000, sizes.adviceHeight));
    // The three price labels share the column at x 11216 and sit 575 units apart: upper at 617,
    // mean at 1192, lower at 1767.
    display->placeChild(chart.lowerPriceLabel, 11216, 1767, sizes.priceLabelWidth, sizes.priceLabelHeight);
    display->placeChild(chart.meanPriceLabel, 11216, 1192, sizes.priceLabelWidth, sizes.priceLabelHeight);
    display->placeChild(chart.upperPriceLabel, 11216, 617, sizes.priceLabelWidth, sizes.priceLabelHeight);
    // Only the top-left and height of this rectangle are used; the strip's width comes from
    // legendWidth, converted from twips.
    const QRect strip = display->pixelRect(1500, displayunits::height - 320, 1, sizes.weekStripHeight);
    chart.weekLegendStrip->setGeometry(
        QRect(strip.topLeft(), QSize(twips::toPixelsX(sizes.legendWidth), strip.height())));
}

} // namespace chartcontrols
