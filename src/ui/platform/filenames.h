#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string>

// Paths go between Qt and the file system in the file system's own encoding, so any name the
// system can hold is found; only the texts the settings record stores are single-byte.
inline std::string toFileName(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

inline QString fromFileName(const std::string &path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}
