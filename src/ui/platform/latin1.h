#pragma once

#include <QString>

#include <string>

// The program's texts are single-byte Latin-1 strings; Qt's are converted at this edge.
inline QString fromLatin1(const std::string &text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

inline std::string toLatin1(const QString &text)
{
    return text.toLatin1().toStdString();
}
