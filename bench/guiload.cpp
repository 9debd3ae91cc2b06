// The whole load through the main window on the offscreen platform (or QT_QPA_PLATFORM's):
// - guiLoad: the file read, the scan with its event pump and progress strip after every line, the
//   preparation and the window's finish, for the 125,000-line generated quote file with the default
//   group of 4 tickers and with 24. The pause and Run/Pause that end a user's load request are not
//   part of it.
// - launchToDisplayOn: from launch to the display coming on, as `orvenix FILE` starts: a new
//   window, the start file opened from the event queue, the load, the end of the request and the
//   display's fade to white; for the bundled sample and for a file ordered by day of 24 tickers
//   over 2,000 days (48,000 lines) loaded as a group of all 24, where the status text changes at
//   every line. The second should take at most a second longer than the first. The GUI thread's
//   processor time is shown beside it (steadier on a busy machine; it leaves out the pauses).
#include "display/displaypower.h"
#include "net/runloop.h"
#include "ui/data/dataside.h"
#include "ui/data/datasource.h"
#include "ui/data/loadcontroller.h"
#include "ui/platform/latin1.h"
#include "ui/run/windowrunhost.h"
#include "ui/widgets/qtcanvas.h"

#include "benchwindow.h"
#include "tools/quotegenerator.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

namespace {

constexpr int dayOrderedTickers = 24;
constexpr int dayOrderedDays = 2000;

struct Window : BenchWindow {
    QString quoteFile;
    QString dayOrderedFile;
};

Window *window = nullptr;

void guiLoad(benchmark::State &state)
{
    MainWindow &mainWindow = *window->mainWindow;
    mainWindow.dataControls().quoteFileBox->setText(window->quoteFile);
    mainWindow.dataControls().tickerGroupBox->setText(fromLatin1(quotegenerator::groupOf(int(state.range(0)))));
    for (auto _ : state) {
        const bool loaded = mainWindow.dataSide().loader().load() == LoadController::LoadResult::loaded;
        if (!loaded || mainWindow.store().dayCount != quotegenerator::dayCount || window->messages.count != 0)
            state.SkipWithError("the load did not yield the generated data");
    }
}

struct Launch {
    QString file;
    QString tickerGroup; // empty: the window's default group
    int dayCount;        // 0: any number of days
};

// Seconds from creating the window to its display turning white, or a negative value when the
// display stayed off for a minute or the load did not yield the file's days.
double launchOnce(const Launch &launch)
{
    QElapsedTimer clock;
    clock.start();
    BenchWindow launched;
    launched.start();
    MainWindow &mainWindow = *launched.mainWindow;
    if (!launch.tickerGroup.isEmpty())
        mainWindow.dataControls().tickerGroupBox->setText(launch.tickerGroup);
    QTimer::singleShot(0, &mainWindow,
                       [&mainWindow, &launch] { mainWindow.dataSide().dataSource().openStartFile(launch.file); });
    double seconds = -1;
    QEventLoop events;
    QTimer watch;
    watch.setInterval(1);
    // The fade ends by starting the run; it is paused at once, then the window closes.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const bool on = mainWindow.runHost().power().on();
        if (on && seconds < 0)
            seconds = double(clock.nsecsElapsed()) / 1e9;
        if (on || clock.elapsed() > 60000) {
            mainWindow.runLoop().pause();
            events.quit();
        }
    });
    watch.start();
    events.exec();
    const int days = mainWindow.store().dayCount;
    const bool loaded = days > 0 && (launch.dayCount == 0 || days == launch.dayCount) && launched.messages.count == 0;
    return loaded ? seconds : -1;
}

void launchToDisplayOn(benchmark::State &state)
{
    const Launch launch = state.range(0) == 0
                              ? Launch{QStringLiteral(ORVENIX_SOURCE_DIR "/samples/quotes.txt"), QString(), 0}
                              : Launch{window->dayOrderedFile, fromLatin1(quotegenerator::groupOf(dayOrderedTickers)),
                                       dayOrderedDays};
    double cpuSeconds = 0;
    for (auto _ : state) {
        const double cpuStart = threadCpuSeconds();
        const double seconds = launchOnce(launch);
        cpuSeconds += threadCpuSeconds() - cpuStart;
        if (seconds < 0) {
            state.SkipWithError("the display did not come on with the file's data");
            break;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["cpu_seconds"] = benchmark::Counter(cpuSeconds, benchmark::Counter::kAvgIterations);
}

bool writeFile(const QString &path, const std::string &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.data(), qint64(text.size())) == qint64(text.size());
}

} // namespace

BENCHMARK(guiLoad)->Arg(4)->Arg(24)->Unit(benchmark::kSecond)->UseRealTime()->MinTime(3);
BENCHMARK(launchToDisplayOn)
    ->ArgName("day_ordered_24x2000")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kSecond)
    ->UseManualTime()
    ->Iterations(3);

int main(int argc, char **argv)
{
    BenchPlatform platform;
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Window shown;
    shown.quoteFile = platform.dataHome.filePath(QStringLiteral("quotes.txt"));
    shown.dayOrderedFile = platform.dataHome.filePath(QStringLiteral("dayordered.txt"));
    if (!writeFile(shown.quoteFile, quotegenerator::makeQuotes()) ||
        !writeFile(shown.dayOrderedFile, quotegenerator::makeQuotes(dayOrderedTickers, dayOrderedDays)))
        return 1;
    shown.start();
    window = &shown;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
