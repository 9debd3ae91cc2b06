/*
 * Moves the magnifier's enlarged picture like a lens. On a white display, the picture shifts so
 * the display point under the magnifier's centre lands at that centre, scaled by zoomFactor;
 * otherwise it rests at the origin. Positions go to twips for the sums and back to pixels for the
 * move.
 */
#include "ui/magnifierlens.h"

#include "ui/form1.h"
#include "ui/form3.h"
#include "ui/qtcanvas.h"
#include "ui/twips.h"

void alignMagnifier(Form1 &form)
{
    const QtCanvas *display = form.controls().Picture1;
    Form3 &magnifier = form.form3();
    QtCanvas *picture = magnifier.controls().Picture1;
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
    // In twips, with msw 3000, zoom 2 and the magnifier 1000 right of the display's left edge:
    // left = 1500 - 2 × (1500 + 1000) = -3500.
    const float left = float(msw / 2 - zoom * (msw / 2 + ml - l - dl));
    const float top = float(msh / 2 - zoom * (msh / 1.7 + mt - t - dt));
    picture->move(twips::toPixelsX(left), twips::toPixelsY(top));
}
