#include "ui/platform/colours.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace colours {

namespace {

struct Roles {
    QPalette::ColorRole back;
    QPalette::ColorRole fore;
};

// The palette roles a control paints its background and text with. Only these are set, so a
// window's colour does not reach the text boxes and buttons inside it.
Roles rolesOf(const QWidget *control)
{
    if (qobject_cast<const QLineEdit *>(control) != nullptr || qobject_cast<const QComboBox *>(control) != nullptr)
        return {QPalette::Base, QPalette::Text};
    if (qobject_cast<const QAbstractButton *>(control) != nullptr)
        return {QPalette::Button, QPalette::ButtonText};
    return {QPalette::Window, QPalette::WindowText};
}

} // namespace

QColor toQColor(Rgb colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

Rgb toRgb(const QColor &colour)
{
    return {colour.red(), colour.green(), colour.blue()};
}

void setBackColor(QWidget *control, Rgb colour)
{
    QPalette palette = control->palette();
    palette.setColor(rolesOf(control).back, toQColor(colour));
    control->setPalette(palette);
    control->setAutoFillBackground(rolesOf(control).back == QPalette::Window);
}

Rgb backColor(const QWidget *control)
{
    return toRgb(control->palette().color(rolesOf(control).back));
}

void setForeColor(QWidget *control, Rgb colour)
{
    QPalette palette = control->palette();
    palette.setColor(rolesOf(control).fore, toQColor(colour));
    control->setPalette(palette);
}

Rgb foreColor(const QWidget *control)
{
    return toRgb(control->palette().color(rolesOf(control).fore));
}

} // namespace colours
