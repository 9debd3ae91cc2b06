#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

#include <sys/stat.h>

// A path as the system calls take it.
inline QByteArray localName(const QString &path)
{
    return QFile::encodeName(path);
}

// Writes the whole file, failing the test when it cannot.
inline void writeTestFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// What the path itself is (a link is not followed); zeroes when nothing is there.
inline struct stat nodeStatus(const QString &path)
{
    struct stat status {};
    ::lstat(localName(path).constData(), &status);
    return status;
}
