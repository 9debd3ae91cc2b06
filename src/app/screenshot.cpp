// Renders the program's windows to PNG files for a human look:
//   orvenix-screenshot OUTDIR                                         the windows after start-up
//   orvenix-screenshot OUTDIR --load FILE --ticker NAME --passes N    the main window and the
//     magnifier after loading FILE through the window's own load path, choosing NAME once the
//     run has started and running until the last day of the N-th pass, pauses taking no time.
//   --size WxH (with either form)    the main window resized to W x H pixels once shown.
//   --evaluate FIRST:STEP (with --load)    then the out-of-sample evaluation window beside the
//     main window, after evaluating the test days FIRST, FIRST + STEP, ... of the run's data.
// Runs on any Qt platform; scripts/screenshot uses the offscreen one. The program's settings
// live in a temporary data folder, so the user's own are never touched.
#include "core/messagesink.h"
#include "net/runloop.h"
#include "ui/data/dataside.h"
#include "ui/data/downloaderwindow.h"
#include "ui/display/magnifierlens.h"
#include "ui/display/magnifierwindow.h"
#include "ui/evaluation/evaluationwindow.h"
#include "ui/mainwindow/evaluationlauncher.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/platform/filechooser.h"
#include "ui/platform/latin1.h"
#include "ui/platform/repaintthrottle.h"
#include "ui/run/windowrunhost.h"
#include "ui/widgets/qtcanvas.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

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
    std::optional<std::string> chooseSaveFile(QWidget *, const std::string &, const std::string &, const std::string &,
                                              const std::string &) override
    {
        return std::nullopt;
    }
    std::optional<std::string> chooseFolder(QWidget *, const std::string &, const std::string &) override
    {
        return std::nullopt;
    }
};

// Events run for a few frames, so repaints the run held back (RepaintThrottle) have been made
// and every picture is complete before it is grabbed.
void settle()
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 4 * RepaintThrottle::frameMilliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, RepaintThrottle::frameMilliseconds);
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
// picture only, the magnifier at the standard place the layout gave it.
bool grabWindows(MainWindow &mainWindow, const QDir &outDir)
{
    MagnifierWindow &magnifier = mainWindow.magnifier();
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

struct EvaluateRequest {
    int firstDay = 2;
    int step = 1;
};

struct Request {
    std::optional<RunRequest> run;
    std::optional<QSize> size;
    std::optional<EvaluateRequest> evaluate;
};

std::optional<QSize> sizeOption(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    bool wide = false, high = false;
    const QSize size = parts.size() == 2 ? QSize(parts.at(0).toInt(&wide), parts.at(1).toInt(&high)) : QSize();
    if (!wide || !high || size.isEmpty())
        return std::nullopt;
    return size;
}

std::optional<EvaluateRequest> evaluateOption(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    bool first = false, step = false;
    const EvaluateRequest answer = parts.size() == 2
                                       ? EvaluateRequest{parts.at(0).toInt(&first), parts.at(1).toInt(&step)}
                                       : EvaluateRequest{};
    if (!first || !step)
        return std::nullopt;
    return answer;
}

// The options after OUTDIR, in pairs: --load, --ticker and --passes together or not at all,
// --size alone or with them, --evaluate only with them.
std::optional<Request> request(const QStringList &arguments)
{
    if (arguments.size() % 2 != 0)
        return std::nullopt;
    QHash<QString, QString> options;
    for (int i = 2; i + 1 < arguments.size(); i += 2)
        options.insert(arguments.at(i), arguments.at(i + 1));
    Request answer;
    if (options.contains(QStringLiteral("--size")) &&
        !(answer.size = sizeOption(options.take(QStringLiteral("--size")))))
        return std::nullopt;
    if (options.contains(QStringLiteral("--evaluate")) &&
        !(answer.evaluate = evaluateOption(options.take(QStringLiteral("--evaluate")))))
        return std::nullopt;
    if (options.isEmpty())
        return answer.evaluate ? std::nullopt : std::optional<Request>(answer);
    bool number = false;
    const int passes = options.value(QStringLiteral("--passes")).toInt(&number);
    const QString file = options.value(QStringLiteral("--load"));
    const QString ticker = options.value(QStringLiteral("--ticker"));
    if (options.size() != 3 || !number || passes < 1 || file.isEmpty() || ticker.isEmpty())
        return std::nullopt;
    answer.run = RunRequest{QFileInfo(file).absoluteFilePath(), ticker, passes};
    return answer;
}

// The ticker is chosen from the list at the first pause of the running loop; the run stops at
// the pause that ends the last day of the requested pass.
bool runAfterLoad(MainWindow &mainWindow, const RunRequest &request)
{
    RunLoop &loop = mainWindow.runLoop();
    QComboBox *list = mainWindow.dataControls().tickerChooser;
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
    mainWindow.dataControls().quoteFileBox->setText(request.file);
    mainWindow.dataSide().loader().loadQuotes();
    return chosen && loop.net().iterationCount >= request.passes;
}

// The main window after the run, and the magnifier held over the right part of the display.
bool grabRun(MainWindow &mainWindow, const QDir &outDir)
{
    MagnifierWindow &magnifier = mainWindow.magnifier();
    const QWidget *display = mainWindow.chart().display;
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

// The evaluation window beside the main window after its evaluation has ended.
// It is opened as the File: menu's entry opens it, on the run the main window has made.
bool grabEvaluation(MainWindow &mainWindow, const EvaluateRequest &request, const QDir &outDir)
{
    mainWindow.evaluation().open();
    if (mainWindow.evaluation().window() == nullptr) {
        QTextStream(stderr) << "the evaluation window did not open\n";
        return false;
    }
    EvaluationWindow &window = *mainWindow.evaluation().window();
    window.controls().firstDayBox->setText(QString::number(request.firstDay));
    window.controls().stepBox->setText(QString::number(request.step));
    QEventLoop waiting;
    QObject::connect(&window, &EvaluationWindow::evaluationEnded, &waiting, &QEventLoop::quit);
    QTimer::singleShot(600000, &waiting, &QEventLoop::quit);
    window.evaluate();
    if (window.running())
        waiting.exec();
    if (window.days().empty()) {
        QTextStream(stderr) << "the evaluation did not end with test days\n";
        return false;
    }
    settle();
    return save(window, outDir, "evaluation.png");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const std::optional<Request> options = arguments.size() >= 2 ? request(arguments) : std::nullopt;
    if (!options) {
        QTextStream(stderr) << "usage: orvenix-screenshot OUTDIR [--load FILE --ticker NAME --passes N "
                               "[--evaluate FIRST:STEP]] [--size WxH]\n";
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
    if (options->size)
        mainWindow.resize(*options->size);
    settle();
    if (!options->run)
        return grabWindows(mainWindow, outDir) ? 0 : 1;
    if (!runAfterLoad(mainWindow, *options->run)) {
        QTextStream(stderr) << "the run did not reach pass " << options->run->passes << " with " << options->run->ticker
                            << "\n";
        return 1;
    }
    if (!grabRun(mainWindow, outDir))
        return 1;
    if (options->evaluate && !grabEvaluation(mainWindow, *options->evaluate, outDir))
        return 1;
    return 0;
}
