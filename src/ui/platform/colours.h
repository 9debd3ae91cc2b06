#pragma once

#include "core/rgb.h"

#include <QColor>

class QWidget;

// Colours of controls as the program names them: the background and the text colour of a
// window, label, frame, button, text box or list.
namespace colours {

QColor toQColor(Rgb colour);
Rgb toRgb(const QColor &colour);

void setBackColor(QWidget *control, Rgb colour);
Rgb backColor(const QWidget *control);
void setForeColor(QWidget *control, Rgb colour);
Rgb foreColor(const QWidget *control);

} // namespace colours
