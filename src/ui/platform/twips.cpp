/*
 * Converts between twips and pixels through the primary screen's logical dots per inch, read
 * afresh at each call, with separate horizontal and vertical factors. Window geometry adds a fixed
 * frame allowance to the client size to get outer twips, and clientPixelsFor takes it off again.
 * The two directions therefore round-trip apart from pixel rounding.
 */
#include "ui/platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace twips {

namespace {

constexpr double twipsPerInch = 1440;
constexpr double fallbackDpi = 96;

double screenDpi(bool horizontal)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen, 96 dpi is assumed, which gives 15 twips per pixel.
    if (screen == nullptr)
        return fallbackDpi;
    return horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
}

} // namespace

double perPixelX()
{
    return twipsPerInch / screenDpi(true);
}

double perPixelY()
{
    return twipsPerInch / screenDpi(false);
}

int toPixelsX(double twips)
{
    return int(std::nearbyint(twips / perPixelX()));
}

int toPixelsY(double twips)
{
    return int(std::nearbyint(twips / perPixelY()));
}

double fromPixelsX(double pixels)
{
    return pixels * perPixelX();
}

double fromPixelsY(double pixels)
{
    return pixels * perPixelY();
}

void place(QWidget *control, double left, double top, double width, double height)
{
    const int x = toPixelsX(left), y = toPixelsY(top);
    // At 15 twips per pixel, left 100 and width 100 give x 7 and a right edge of 13, so a width of
    // 6. A neighbour placed at 200 starts at pixel 13.
    control->setGeometry(x, y, toPixelsX(left + width) - x, toPixelsY(top + height) - y);
}

double leftOf(const QWidget *control)
{
    return fromPixelsX(control->x());
}

double topOf(const QWidget *control)
{
    return fromPixelsY(control->y());
}

double widthOf(const QWidget *control)
{
    return fromPixelsX(control->width());
}

double heightOf(const QWidget *control)
{
    return fromPixelsY(control->height());
}

QSizeF frameAllowance()
{
    // Built from the fixed 96 dpi, so the allowance is 120 x 510 twips on any screen.
    return {8 * twipsPerInch / fallbackDpi, 34 * twipsPerInch / fallbackDpi};
}

QRectF outerRectOf(const QWidget &window)
{
    const QWindow *native = window.windowHandle();
    const QPoint corner = native != nullptr ? native->framePosition() : window.frameGeometry().topLeft();
    return outerRect(corner, window.size());
}

QRectF outerRect(QPoint frameTopLeft, QSize clientPixels)
{
    const QSizeF allowance = frameAllowance();
    return {fromPixelsX(frameTopLeft.x()), fromPixelsY(frameTopLeft.y()),
            fromPixelsX(clientPixels.width()) + allowance.width(),
            fromPixelsY(clientPixels.height()) + allowance.height()};
}

QSize clientPixelsFor(QSizeF outerTwips)
{
    const QSizeF allowance = frameAllowance();
    return {toPixelsX(outerTwips.width() - allowance.width()), toPixelsY(outerTwips.height() - allowance.height())};
}

QSizeF clientSizeOf(const QWidget &window)
{
    return {fromPixelsX(window.width()), fromPixelsY(window.height())};
}

QSize clientPixelsForOuterPixels(QSize outerPixels)
{
    // Outer pixels go to twips first, so the allowance, which is kept in twips, can be taken off.
    return clientPixelsFor(QSizeF(fromPixelsX(outerPixels.width()), fromPixelsY(outerPixels.height())));
}

} // namespace twips
