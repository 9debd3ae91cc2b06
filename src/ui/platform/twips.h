#pragma once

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

} // namespace twips
