/*
 * Builds the window's plain Qt controls under a parent, each with its object name set through
 * named() and its caption or text read as Latin-1.
 */
#include "ui/widgets/controlfactory.h"

#include "ui/widgets/qtcanvas.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace controlfactory {

QLabel *newLabel(QWidget *parent, const char *name, const char *caption)
{
    return named(new QLabel(QString::fromLatin1(caption), parent), name);
}

QPushButton *newButton(QWidget *parent, const char *name, const char *caption)
{
    QPushButton *button = named(new QPushButton(QString::fromLatin1(caption), parent), name);
    // Keeps a button from becoming a dialog's default when it gets the focus, so Enter pressed
    // while it has the focus does not press it.
    button->setAutoDefault(false);
    return button;
}

QLineEdit *newTextBox(QWidget *parent, const char *name, const char *text)
{
    return named(new QLineEdit(QString::fromLatin1(text), parent), name);
}

QtCanvas *newPictureBox(QWidget *parent, const char *name)
{
    return named(new QtCanvas(parent), name);
}

} // namespace controlfactory
