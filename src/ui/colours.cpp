/*
 * Converts between Rgb and QColor and reads or sets a control's back and fore colour through its
 * palette. The role is chosen by the control's kind: text boxes and combo boxes use Base and Text,
 * buttons use Button and ButtonText, and any other widget uses Window and WindowText. Each getter
 * reads the same role its setter writes, so a colour that is set and read back comes back the
 * same.
 */
#include "ui/colours.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace colours {

namespace {

// The palette role a control paints its background with. Only that role is set, so a window's
// colour does not reach the text boxes and buttons inside it.
QPalette::ColorRole backRole(const QWidget *control)
{
    if (qobject_cast<const QLineEdit *>(control) != nullptr || qobject_cast<const QComboBox *>(control) != nullptr)
        return QPalette::Base;
    if (qobject_cast<const QAbstractButton *>(control) != nullptr)
        return QPalette::Button;
    return QPalette::Window;
}

// Checks the same kinds in the same order as backRole, so each control's text role matches its
// background role.
QPalette::ColorRole foreRole(const QWidget *control)
{
    if (qobject_cast<const QLineEdit *>(control) != nullptr || qobject_cast<const QComboBox *>(control) != nullptr)
        return QPalette::Text;
    if (qobject_cast<const QAbstractButton *>(control) != nullptr)
        return QPalette::ButtonText;
    return QPalette::WindowText;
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
    palette.setColor(backRole(control), toQColor(colour));
    control->setPalette(palette);
    // Only a Window-role widget needs auto-fill to paint its background. Text boxes and buttons
    // paint their Base or Button role themselves, so auto-fill is turned off for them.
    control->setAutoFillBackground(backRole(control) == QPalette::Window);
}

Rgb backColor(const QWidget *control)
{
    return toRgb(control->palette().color(backRole(control)));
}

void setForeColor(QWidget *control, Rgb colour)
{
    QPalette palette = control->palette();
    palette.setColor(foreRole(control), toQColor(colour));
    control->setPalette(palette);
}

Rgb foreColor(const QWidget *control)
{
    return toRgb(control->palette().color(foreRole(control)));
}

} // namespace colours
