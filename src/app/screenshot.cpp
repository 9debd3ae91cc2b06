// Renders the program's windows to PNG files for a human look:
//   orvenix-screenshot OUTDIR                                         the windows after start-up
//   orvenix-screenshot OUTDIR --load FILE --ticker NAME --passes N    the main window and the
//     magnifier after loading FILE through the window's own load path, choosing NAME once the
//     run has started and running until the last day of the N-th pass, pauses taking no time.
// Runs on any Qt platform; scripts/screenshot uses the offscreen one. The program's settings
// live in a temporary data folder, so the user's own are never touched.
#include "core/messagesink.h"
#include "net/runloop.h"
#include "ui/data/dataside.h"
#include "ui/data/downloaderwindow.h"
#include "ui/display/magnifierlens.h"
#include "ui/display/magnifierwindow.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/platform/filechooser.h"
#include "ui/platform/latin1.h"
#include "ui/run/windowrunhost.h"
#include "ui/widgets/qtcanvas.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

// Messages go to the error stream instead of a modal box.
class PrintedMessages : public MessageSink {
public:
    void showMessage(const std::string &text) override { std::fprintf(stderr, "message: %s\n", text.c_str()); }
};

// Every dialog is cancelled.
class NoChoices : public FileChooser {
public:
    std::optional<std::string> chooseFile(QWidget *, const std::string &, const std::string &,
                                          const std::string &) override
    {
        return std::nullopt;
    }
    std::optional<std::string> chooseFolder(QWidget *, const std::string &, const std::string &) override
    {
        return std::nullopt;
    }
};

void settle()
{
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
}

bool save(QWidget &window, const QDir &outDir, const QString &name)
{
    const QString path = outDir.filePath(name);
    if (window.grab().save(path))
        return true;
    QTextStream(stderr) << "cannot write " << path << "\n";
    return false;
}

// Each window as the user would see it right after start-up; hidden windows are shown for the
// picture only.
bool grabWindows(MainWindow &mainWindow, const QDir &outDir)
{
    MagnifierWindow &magnifier = mainWindow.magnifier();
    magnifier.resize(int(mainWindow.width() * 0.35), int(mainWindow.height() * 0.47));
    magnifier.show();
    DownloaderWindow &downloader = mainWindow.dataSide().downloader().window();
    downloader.show();
    settle();
    return save(mainWindow, outDir, "mainwindow.png") && save(magnifier, outDir, "magnifier.png") &&
           save(downloader, outDir, "downloader.png");
}

struct RunRequest {
    QString file;
    QString ticker;
    int passes = 0;
};

// The options after OUTDIR; none for a start-up picture.
std::optional<RunRequest> runRequest(const QStringList &arguments)
{
    if (arguments.size() != 8 || arguments.at(2) != QLatin1String("--load") ||
        arguments.at(4) != QLatin1String("--ticker") || arguments.at(6) != QLatin1String("--passes"))
        return std::nullopt;
    bool number = false;
    const int passes = arguments.at(7).toInt(&number);
    if (!number || passes < 1)
        return std::nullopt;
    return RunRequest{QFileInfo(arguments.at(3)).absoluteFilePath(), arguments.at(5), passes};
}

// The ticker is chosen from the list at the first pause of the running loop; the run stops at
// the pause that ends the last day of the requested pass.
bool runAfterLoad(MainWindow &mainWindow, const RunRequest &request)
{
    RunLoop &loop = mainWindow.runLoop();
    QComboBox *list = mainWindow.controls().tickerChooser;
    bool chosen = false;
    mainWindow.runHost().setPause([&](int) {
        if (!chosen && loop.active()) {
            chosen = true;
            list->setCurrentIndex(list->findText(request.ticker));
            emit list->activated(list->currentIndex());
        }
        if (chosen && loop.net().iterationCount >= request.passes && loop.state().currentDay == loop.store().dayCount)
            loop.pause();
    });
    mainWindow.controls().quoteFileBox->setText(request.file);
    mainWindow.dataSide().loader().loadQuotes();
    return chosen && loop.net().iterationCount >= request.passes;
}

// The main window after the run, and the magnifier held over the right part of the display.
bool grabRun(MainWindow &mainWindow, const QDir &outDir)
{
    MagnifierWindow &magnifier = mainWindow.magnifier();
    const QWidget *display = mainWindow.controls().display;
    const QSize size(int(mainWindow.width() * 0.35), int(mainWindow.height() * 0.47));
    const QPoint lens = mainWindow.pos() + display->geometry().topLeft() +
                        QPoint(int(display->width() * 0.75), display->height() / 2);
    magnifier.setGeometry(QRect(lens - QPoint(size.width() / 2, int(size.height() / 1.7)), size));
    magnifier.show();
    settle();
    mainWindow.runHost().lens().align();
    settle();
    return save(mainWindow, outDir, "mainwindow.png") && save(magnifier, outDir, "magnifier.png");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const std::optional<RunRequest> run = runRequest(arguments);
    if (arguments.size() != 2 && !run) {
        QTextStream(stderr) << "usage: orvenix-screenshot OUTDIR [--load FILE --ticker NAME --passes N]\n";
        return 2;
    }
    const QDir outDir(arguments.at(1));
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    PrintedMessages messages;
    NoChoices chooser;
    MainWindow mainWindow(messages, chooser, [] {});
    mainWindow.startUp();
    mainWindow.show();
    settle();
    if (!run)
        return grabWindows(mainWindow, outDir) ? 0 : 1;
    if (!runAfterLoad(mainWindow, *run)) {
        QTextStream(stderr) << "the run did not reach pass " << run->passes << " with " << run->ticker << "\n";
        return 1;
    }
    return grabRun(mainWindow, outDir) ? 0 : 1;
}
