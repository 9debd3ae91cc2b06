#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

// Points HOME and XDG_CONFIG_HOME at a fresh folder until the end of the scope, as Qt's file
// dialog keeps its history in the user's configuration.
class TemporaryHome {
public:
    TemporaryHome() : userHome_(qgetenv("HOME")), userConfig_(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", home_.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home_.path().toLocal8Bit());
    }
    ~TemporaryHome()
    {
        qputenv("HOME", userHome_);
        qputenv("XDG_CONFIG_HOME", userConfig_);
    }
    TemporaryHome(const TemporaryHome &) = delete;
    TemporaryHome &operator=(const TemporaryHome &) = delete;

private:
    QTemporaryDir home_;
    QByteArray userHome_, userConfig_;
};
