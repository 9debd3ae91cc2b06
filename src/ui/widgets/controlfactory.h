#pragma once

class QLabel;
class QLineEdit;
class QPushButton;
class QString;
class QWidget;
class QtCanvas;

// Creation of the plain controls of the windows, each named as the program names it. Captions
// are given as Latin-1 text; a label is transparent unless it is given a background colour.
namespace controlfactory {

QLabel *newLabel(QWidget *parent, const char *name, const char *caption);
QPushButton *newButton(QWidget *parent, const char *name, const char *caption);
QLineEdit *newTextBox(QWidget *parent, const char *name, const char *text);
QtCanvas *newPictureBox(QWidget *parent, const char *name);

} // namespace controlfactory
