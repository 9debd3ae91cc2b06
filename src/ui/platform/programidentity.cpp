#include "ui/platform/programidentity.h"

#include <QGuiApplication>

void setProgramIdentity()
{
    // Fixed, not taken from the executable's name, so a renamed or wrapped program keeps its launcher.
    QGuiApplication::setApplicationName(QString::fromLatin1(programWindowClass));
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVENIX_APP_ID));
}
