/*
 * Derives the magnifier's standard outer rectangle in twips from fixed fractions of the main
 * window's client size; the top offset grows with that client height.
 */
#include "ui/display/magnifierplace.h"

namespace magnifierplace {

namespace {

constexpr double designHeight = 10785;

} // namespace

QRectF standardPlace(const QRectF &mainOuter, const QSizeF &mainClient)
{
    const double left = mainOuter.left() + 0.6 * mainClient.width();
    const double height = 0.47 * mainClient.height();
    const double width = 0.35 * mainClient.width();
    const double top = mainOuter.top() + mainClient.height() * 200 / designHeight;
    return {left, top, width, height};
}

} // namespace magnifierplace
