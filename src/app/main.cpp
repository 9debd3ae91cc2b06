#include "ui/data/dataside.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/platform/guardedapplication.h"
#include "ui/platform/installedsamples.h"
#include "ui/platform/programicon.h"
#include "ui/platform/programidentity.h"
#include "ui/platform/qtfilechooser.h"
#include "ui/platform/qtmessagesink.h"

#include "orvenixversion.h"

#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

constexpr char helpText[] = R"(Usage: orvenix [QUOTE-FILE]
Trains a small neural network on the daily quotes of a related group of tickers and draws,
live, its prediction of how far one ticker's close will move.

Options:
  -h, --help     Print this help and exit.
  --version      Print the version and exit.

Arguments:
  QUOTE-FILE     A quote text file, loaded at start as if chosen with
                 " Browse for new file".
)";

// --help and --version are answered before the application connects to a display, so they work
// without one; the exit status, when the text was printed or not.
std::optional<int> printedInformation(int argc, char **argv)
{
    if (argc != 2)
        return std::nullopt;
    const std::string_view argument = argv[1];
    const char *text = nullptr;
    if (argument == "-h" || argument == "--help")
        text = helpText;
    else if (argument == "--version")
        text = "orvenix " ORVENIX_VERSION "\n";
    else
        return std::nullopt;
    const bool written = std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0;
    return written ? 0 : 1;
}

} // namespace

// orvenix [--help | --version | quote file]: the optional file is loaded at start as if chosen
// with " Browse for new file"; without it the program starts with no data.
int main(int argc, char **argv)
{
    // A file size limit then fails a write, which is reported, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    if (const auto status = printedInformation(argc, argv))
        return *status;
    GuardedApplication app(argc, argv);
    setProgramIdentity();
    QApplication::setWindowIcon(programIcon());
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 2) {
        std::fprintf(stderr, "usage: orvenix [quote file]\n");
        return 2;
    }
    QtMessageSink messages;
    QtFileChooser chooser(installedSamplesFolder(QCoreApplication::applicationDirPath()));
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
