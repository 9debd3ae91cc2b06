#include "ui/platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace twips {

namespace {

constexpr double twipsPerInch = 1440;
constexpr double fallbackDpi = 96;

double screenDpi(bool horizontal)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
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

QRectF outerRectOf(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    return {fromPixelsX(frame.x()), fromPixelsY(frame.y()), fromPixelsX(frame.width()), fromPixelsY(frame.height())};
}

QSizeF clientSizeOf(const QWidget &window)
{
    return {fromPixelsX(window.width()), fromPixelsY(window.height())};
}

} // namespace twips
