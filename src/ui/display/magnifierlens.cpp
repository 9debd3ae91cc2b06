/*
 * Shifts the magnifier's enlarged picture so the part of the main display under the magnifier
 * appears centred in it. Every position is first turned into twips, the offset is worked out
 * there, and the result is turned back into pixels. The zoom factor and the display state are read
 * at each call, so align must be called again after either window moves or the zoom changes.
 */
#include "ui/display/magnifierlens.h"

#include "ui/display/magnifierwindow.h"
#include "ui/platform/twips.h"
#include "ui/widgets/qtcanvas.h"

MagnifierLens::MagnifierLens(const QWidget &window, const QtCanvas &display, MagnifierWindow &magnifier,
                             const double &zoomFactor, std::function<bool()> displayOn)
    : window_(window), display_(display), magnifier_(magnifier), zoomFactor_(zoomFactor),
      displayOn_(std::move(displayOn))
{
}

void MagnifierLens::align() const
{
    QtCanvas *picture = magnifier_.chart().display;
    if (!displayOn_()) {
        picture->move(0, 0);
        return;
    }
    const QPoint outer = window_.frameGeometry().topLeft();
    const double l = twips::fromPixelsX(outer.x()), t = twips::fromPixelsY(outer.y());
    const double dl = twips::fromPixelsX(display_.x()), dt = twips::fromPixelsY(display_.y());
    const QPoint lens = magnifier_.frameGeometry().topLeft();
    const double ml = twips::fromPixelsX(lens.x()), mt = twips::fromPixelsY(lens.y());
    const double msw = twips::fromPixelsX(magnifier_.width()), msh = twips::fromPixelsY(magnifier_.height());
    // ml - l - dl is the magnifier's left measured from the display's left; scaled by the zoom it
    // gives that point's place in the picture. With msw 4000, that distance 1000 and zoom 2: 2000
    // - 2 * 3000 = -4000.
    const float left = float(msw / 2 - zoomFactor_ * (msw / 2 + ml - l - dl));
    const float top = float(msh / 2 - zoomFactor_ * (msh / 1.7 + mt - t - dt));
    picture->move(twips::toPixelsX(left), twips::toPixelsY(top));
}
