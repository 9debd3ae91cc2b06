#pragma once

#include <QRectF>
#include <QSizeF>

class QWidget;

// Lengths of the user interface are twips (1/1440 inch); the screen's logical dots per inch
// give the twips per pixel (15 at 96 dpi).
namespace twips {

double perPixelX();
double perPixelY();

// Rounded to whole pixels, halves to even.
int toPixelsX(double twips);
int toPixelsY(double twips);

double fromPixelsX(double pixels);
double fromPixelsY(double pixels);

// A control's geometry in twips of its container. place() rounds the edges rather than the
// size, so controls that meet in twips meet in pixels too.
void place(QWidget *control, double left, double top, double width, double height);
double leftOf(const QWidget *control);
double topOf(const QWidget *control);
double widthOf(const QWidget *control);
double heightOf(const QWidget *control);

// The frame of a window of the platform the program was designed for, 8 x 34 pixels at 96 dpi.
// Window sizes are outer sizes of such a frame, whatever frame the window manager draws (none, or
// a thinner one), so the plate always ends the same thin rim short of the client area's edges.
QSizeF frameAllowance();

// A window's outer rectangle on the screen: its frame's top-left corner, its client size plus the
// frame allowance. The native window's geometry is used when there is one: it is already the new
// one while the widget still reports the old position during a resize.
QRectF outerRectOf(const QWidget &window);
// The same from a frame's top-left corner and a client size in pixels.
QRectF outerRect(QPoint frameTopLeft, QSize clientPixels);
QSizeF clientSizeOf(const QWidget &window);
// The client size, in pixels, of a window of the given outer size in twips, or in pixels.
QSize clientPixelsFor(QSizeF outerTwips);
QSize clientPixelsForOuterPixels(QSize outerPixels);

} // namespace twips
