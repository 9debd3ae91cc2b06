#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A file's bytes, or "(no file)" when it cannot be read, so a comparison shows which it was.
inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}
