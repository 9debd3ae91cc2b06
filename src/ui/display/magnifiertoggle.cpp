#include "ui/display/magnifiertoggle.h"

#include "ui/display/magnifierwindow.h"
#include "ui/platform/designscale.h"
#include "ui/platform/twips.h"
#include "ui/widgets/shapewidget.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>

#include <algorithm>
#include <cmath>

MagnifierToggle::MagnifierToggle(const QWidget &window, QLabel &button, ShapeWidget &face, MagnifierWindow &magnifier)
    : window_(window), button_(button), face_(face), magnifier_(magnifier)
{
    button_.installEventFilter(this);
}

void MagnifierToggle::press()
{
    placeFace(6208, 728);
    magnifier_.placeOver(window_);
}

void MagnifierToggle::release()
{
    placeFace(6200, 720);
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

// The button moves with the face, pixel for pixel, so its "+" stays centred on it.
void MagnifierToggle::placeFace(double left, double top)
{
    const QRectF outer = twips::outerRectOf(window_);
    const DesignScale scale{outer.width(), outer.height()};
    const QPoint faceAt(twips::toPixelsX(scale.X(left)), twips::toPixelsY(scale.Y(top)));
    button_.move(button_.pos() + faceAt - face_.pos());
    face_.move(faceAt);
}

// The label centres the line of its text (its advance wide, ascent and descent high) in its
// contents; margins on one side move that centre, by half their width, so the ink's centre meets
// the face's.
void MagnifierToggle::centreGlyph()
{
    const QFontMetricsF metrics(button_.font());
    const QString text = button_.text();
    const QRectF ink = metrics.tightBoundingRect(text);
    const QPointF faceCentre = QRectF(face_.geometry()).center() - QPointF(button_.pos());
    const QPointF inkCentreInLine(ink.center().x(), metrics.ascent() + ink.center().y());
    const QPointF shift = 2 * (faceCentre - inkCentreInLine) +
                          QPointF(metrics.horizontalAdvance(text), metrics.height()) -
                          QPointF(button_.width(), button_.height());
    const int dx = int(std::lround(shift.x())), dy = int(std::lround(shift.y()));
    button_.setContentsMargins(std::max(dx, 0), std::max(dy, 0), std::max(-dx, 0), std::max(-dy, 0));
}
