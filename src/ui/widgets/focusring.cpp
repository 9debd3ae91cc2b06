/*
 * Draws a highlight-coloured frame around whichever control in a fixed list has the keyboard
 * focus. The application's focusChanged signal chooses the control through follow(). An event
 * filter on every listed control calls surround() again when the followed control moves, resizes,
 * shows or hides. surround() places the ring ringWidth pixels beyond the control on each side, in
 * the window's coordinates, or hides it.
 */
#include "ui/widgets/focusring.h"

#include <QApplication>
#include <QPainter>

namespace {

// The ring's width, drawn just outside its control so it covers none of it.
constexpr int ringWidth = 2;

} // namespace

FocusRing::FocusRing(QWidget &window, QList<QWidget *> controls) : QWidget(&window), controls_(std::move(controls))
{
    setObjectName(QStringLiteral("focusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    for (QWidget *control : controls_)
        control->installEventFilter(this);
    // The ring is the connection's context, so the connection is dropped when the ring is
    // destroyed.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
}

void FocusRing::follow(QWidget *focused)
{
    // Focus on a widget outside the list, or no focus at all (null), clears around_, and
    // surround() then hides the ring.
    around_ = controls_.contains(focused) ? focused : nullptr;
    surround();
}

void FocusRing::surround()
{
    if (around_ == nullptr || !around_->isVisible()) {
        hide();
        return;
    }
    // The control may sit inside nested widgets, so its corner is mapped into the window, the
    // ring's parent, before the ring is placed.
    const QRect place(around_->mapTo(parentWidget(), QPoint(0, 0)), around_->size());
    setGeometry(place.adjusted(-ringWidth, -ringWidth, ringWidth, ringWidth));
    // Raising keeps the ring above sibling controls created after it.
    raise();
    show();
    update();
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == around_ &&
        (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide))
        surround();
    // Returning false lets the control go on to handle every event it gets.
    return false;
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), ringWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the rectangle is inset by half the pen width to keep the
    // stroke inside the widget. For a 2-pixel ring the inset is 1 pixel, and the stroke covers
    // exactly the 2-pixel margin around the control.
    painter.drawRect(QRectF(rect()).adjusted(ringWidth / 2.0, ringWidth / 2.0, -ringWidth / 2.0, -ringWidth / 2.0));
}
