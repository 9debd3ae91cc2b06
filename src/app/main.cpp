#include "ui/data/dataside.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/platform/guardedapplication.h"
#include "ui/platform/qtfilechooser.h"
#include "ui/platform/qtmessagesink.h"

#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>

// orvenix [quote file]: the optional file is loaded at start as if chosen with " Browse for new
// file"; without it the program starts with no data.
int main(int argc, char **argv)
{
    // A file size limit then fails a write, which is reported, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    GuardedApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 2) {
        std::fprintf(stderr, "usage: orvenix [quote file]\n");
        return 2;
    }
    QtMessageSink messages;
    QtFileChooser chooser;
    // Closing the main window ends the program at once, even inside a running loop's event pump.
    MainWindow mainWindow(messages, chooser, [] {
        std::fflush(nullptr);
        std::quick_exit(0);
    });
    messages.setOwner(&mainWindow);
    app.setMessages(&messages);
    mainWindow.startUp();
    mainWindow.show();
    if (arguments.size() == 2)
        QTimer::singleShot(0, &mainWindow, [&mainWindow, file = arguments.at(1)] {
            mainWindow.dataSide().dataSource().openStartFile(file);
        });
    return app.exec();
}
