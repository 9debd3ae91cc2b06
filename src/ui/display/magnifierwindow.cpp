#include "ui/display/magnifierwindow.h"

#include "core/displayunits.h"
#include "ui/display/magnifierplace.h"
#include "ui/platform/twips.h"
#include "ui/widgets/controlfactory.h"
#include "ui/widgets/qtcanvas.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QWindow>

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
    createChart();
}

// The lens only shows: neither clicks nor the focus reach the picture or its text boxes.
void MagnifierWindow::createChart()
{
    chart_ = chartcontrols::create(this);
    chart_.display->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QLineEdit *overlay : {chart_.upperPriceLabel, chart_.meanPriceLabel, chart_.lowerPriceLabel, chart_.adviceBox})
        overlay->setFocusPolicy(Qt::NoFocus);
    chart_.sdLegend = controlfactory::newLabel(chart_.display, "Label1", "(mean  +/-  1 sd)");
}

void MagnifierWindow::placePicture(QSize displayPixels, double zoomFactor, double adviceBoxHeight,
                                   double weekStripHeight)
{
    QtCanvas *picture = chart_.display;
    picture->setGeometry(QRect(QPoint(0, 0), displayPixels * zoomFactor));
    picture->setScale(displayunits::width, displayunits::height);
    chartcontrols::placeOverlays(chart_,
                                 {priceLabelWidth, priceLabelHeight, adviceBoxHeight, weekStripHeight, legendWidth});
    // The legend's left edge belongs to the chart drawing, which keeps it beside the price labels.
    const QPoint legend(chart_.sdLegend->x(), int(picture->toPixels(0, 2105).y()));
    chart_.sdLegend->setGeometry(QRect(legend, QSize(twips::toPixelsX(legendWidth), twips::toPixelsY(legendHeight))));
    chart_.sdLegend->setText(QStringLiteral("(mean  +/-  1 sd)"));
}

void MagnifierWindow::placeOver(const QWidget &mainWindow)
{
    const QRectF place = magnifierplace::standardPlace(twips::outerRectOf(mainWindow), twips::clientSizeOf(mainWindow));
    // The outer size holds the frame allowance, not the frame drawn, which is unknown before the
    // first show: so every show gives the same client size.
    move(twips::toPixelsX(place.left()), twips::toPixelsY(place.top()));
    resize(twips::clientPixelsFor(place.size()));
}

void MagnifierWindow::showOnceOwnerShown()
{
    QWindow *owner = parentWidget()->windowHandle();
    if (owner == nullptr || owner->isExposed())
        show();
    else
        owner->installEventFilter(this);
}

bool MagnifierWindow::eventFilter(QObject *watched, QEvent *event)
{
    auto *owner = qobject_cast<QWindow *>(watched);
    if (owner != nullptr && event->type() == QEvent::Expose && owner->isExposed()) {
        owner->removeEventFilter(this);
        show();
    }
    return false;
}
