#pragma once

#include "core/messagesink.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/platform/qtfilechooser.h"

#include <QTemporaryDir>

#include <ctime>
#include <memory>
#include <string>

// The calling thread's processor time: the GUI thread does the window's work, and this figure
// stays steadier than the time passed on a busy machine.
inline double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The offscreen platform (unless QT_QPA_PLATFORM names another, such as xcb to measure under X)
// and a fresh data folder, set up before the application object.
struct BenchPlatform {
    QTemporaryDir dataHome;

    BenchPlatform()
    {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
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
