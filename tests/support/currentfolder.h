#pragma once

#include <QDir>
#include <QString>

// Runs in `folder` until the end of the scope, then goes back to the folder it started in, as a
// program started in another folder would.
class CurrentFolder {
public:
    explicit CurrentFolder(const QString &folder) : before_(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~CurrentFolder() { QDir::setCurrent(before_); }
    CurrentFolder(const CurrentFolder &) = delete;
    CurrentFolder &operator=(const CurrentFolder &) = delete;

private:
    QString before_;
};
