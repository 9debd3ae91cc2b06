#include "ui/display/magnifierlens.h"

#include "ui/mainwindow/mainwindow.h"
#include "ui/display/magnifierwindow.h"
#include "ui/widgets/qtcanvas.h"
#include "ui/platform/twips.h"

void alignMagnifier(MainWindow &form)
{
    const QtCanvas *display = form.controls().display;
    MagnifierWindow &magnifier = form.magnifier();
    QtCanvas *picture = magnifier.controls().display;
    if (display->backColor() != colours::white) {
        picture->move(0, 0);
        return;
    }
    const QPoint outer = form.frameGeometry().topLeft();
    const double l = twips::fromPixelsX(outer.x()), t = twips::fromPixelsY(outer.y());
    const double dl = twips::fromPixelsX(display->x()), dt = twips::fromPixelsY(display->y());
    const QPoint lens = magnifier.frameGeometry().topLeft();
    const double ml = twips::fromPixelsX(lens.x()), mt = twips::fromPixelsY(lens.y());
    const double msw = twips::fromPixelsX(magnifier.width()), msh = twips::fromPixelsY(magnifier.height());
    const double zoom = form.zoomFactor;
    const float left = float(msw / 2 - zoom * (msw / 2 + ml - l - dl));
    const float top = float(msh / 2 - zoom * (msh / 1.7 + mt - t - dt));
    picture->move(twips::toPixelsX(left), twips::toPixelsY(top));
}
