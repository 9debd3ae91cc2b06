#include "ui/platform/programicon.h"

#include <QDir>

QIcon programIcon()
{
    QIcon icon;
    const QDir folder(QStringLiteral(":/icons"));
    // Each PNG's size is read from the file itself.
    for (const QString &name : folder.entryList(QDir::Files))
        icon.addFile(folder.filePath(name));
    return icon;
}
