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

// A window's outer rectangle on the screen (its frame included) and its client size.
QRectF outerRectOf(const QWidget &window);
QSizeF clientSizeOf(const QWidget &window);

} // namespace twips
