#include "ui/display/magnifiertoggle.h"

#include "ui/display/magnifierwindow.h"
#include "ui/platform/designscale.h"
#include "ui/platform/twips.h"
#include "ui/widgets/shapewidget.h"

#include <QEvent>
#include <QLabel>

MagnifierToggle::MagnifierToggle(const QWidget &window, QLabel &button, ShapeWidget &face, MagnifierWindow &magnifier)
    : window_(window), button_(button), face_(face), magnifier_(magnifier)
{
    button_.installEventFilter(this);
}

void MagnifierToggle::press()
{
    placeButton(6248, 660, 6208, 728);
    magnifier_.placeOver(window_);
}

void MagnifierToggle::release()
{
    placeButton(6240, 652, 6200, 720);
    magnifier_.setVisible(!magnifier_.isVisible());
}

bool MagnifierToggle::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        press();
    else if (event->type() == QEvent::MouseButtonRelease)
        release();
    return false;
}

void MagnifierToggle::placeButton(double left, double top, double faceLeft, double faceTop)
{
    const QRectF outer = twips::outerRectOf(window_);
    const DesignScale scale{outer.width(), outer.height()};
    button_.move(twips::toPixelsX(scale.X(left)), twips::toPixelsY(scale.Y(top)));
    face_.move(twips::toPixelsX(scale.X(faceLeft)), twips::toPixelsY(scale.Y(faceTop)));
}
