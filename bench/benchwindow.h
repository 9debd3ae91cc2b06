#pragma once

#include "core/messagesink.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/platform/qtfilechooser.h"

#include <QTemporaryDir>

#include <memory>
#include <string>

// The offscreen platform and a fresh data folder, set up before the application object.
struct BenchPlatform {
    QTemporaryDir dataHome;

    BenchPlatform()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    }
};

// A main window for the benchmarks: its messages counted instead of shown.
class CountedMessages : public MessageSink {
public:
    void showMessage(const std::string &) override { ++count; }
    int count = 0;
};

struct BenchWindow {
    CountedMessages messages;
    QtFileChooser chooser; // never asked: the benchmarks open no dialog
    std::unique_ptr<MainWindow> mainWindow;

    // The window created, started and shown.
    void start()
    {
        mainWindow = std::make_unique<MainWindow>(messages, chooser, [] {});
        mainWindow->startUp();
        mainWindow->show();
    }
};
