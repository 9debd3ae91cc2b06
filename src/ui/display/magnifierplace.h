#pragma once

#include <QRectF>
#include <QSizeF>

// The magnifier's standard place, in twips on the screen: beside the display's right part, at
// 0.6 of the main window's client width from its outer left edge, 0.35 of that width wide and
// 0.47 of its client height high, its top 200 design twips of that height below the main
// window's outer top.
namespace magnifierplace {

// mainOuter: the main window's outer rectangle; mainClient: its client size. The answer is the
// magnifier's outer rectangle.
QRectF standardPlace(const QRectF &mainOuter, const QSizeF &mainClient);

} // namespace magnifierplace
