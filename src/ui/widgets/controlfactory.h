#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class QtCanvas;

// Creation of the plain controls of the windows, each named as the program names it. Captions
// are given as Latin-1 text; a label is transparent unless it is given a background colour.
namespace controlfactory {

// The control (or timer) carrying the program's name for it as its object name.
template <typename Control> Control *named(Control *control, const char *name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QLabel *newLabel(QWidget *parent, const char *name, const char *caption);
QPushButton *newButton(QWidget *parent, const char *name, const char *caption);
QLineEdit *newTextBox(QWidget *parent, const char *name, const char *text);
QtCanvas *newPictureBox(QWidget *parent, const char *name);

} // namespace controlfactory
