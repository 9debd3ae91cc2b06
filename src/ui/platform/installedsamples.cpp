/*
 * Looks for the samples folder relative to the program's folder and answers its canonical path, or
 * none when that is not a folder.
 */
#include "ui/platform/installedsamples.h"

#include <QDir>
#include <QFileInfo>

std::optional<QString> installedSamplesFolder(const QString &programFolder)
{
    const QFileInfo folder(QDir(programFolder).filePath(QStringLiteral("../share/orvenix/samples")));
    if (!folder.isDir())
        return std::nullopt;
    return folder.canonicalFilePath();
}
