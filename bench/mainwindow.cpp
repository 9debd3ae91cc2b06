// The main window's own costs on the offscreen platform:
// - one layout pass at 1.5 times the design size (alone, and with the repaint that follows it);
//   dragging a window's corner asks for one pass per mouse move, so it must take well under a
//   frame (16 ms);
// - the run at its fastest (the speed button held) on the bundled sample, charting CSCO, with
//   the magnifier hidden and shown (then every line is drawn twice): days per second, and per
//   second of the GUI thread's processor time (steadier on a busy machine; under X it leaves out
//   the server's own work).
#include "ui/mainwindow/mainwindow.h"
#include "display/displaypower.h"
#include "net/runloop.h"
#include "ui/data/dataside.h"
#include "ui/data/loadcontroller.h"
#include "ui/display/magnifierwindow.h"
#include "ui/platform/twips.h"
#include "ui/run/windowrunhost.h"
#include "ui/widgets/qtcanvas.h"

#include "benchwindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include <cstdint>

namespace {

BenchWindow *window = nullptr;

constexpr double largerSize = 1.5;

DesignScale largerScale()
{
    return DesignScale{DesignScale::designWidth * largerSize, DesignScale::designHeight * largerSize};
}

void layoutPass(benchmark::State &state)
{
    MainWindow &mainWindow = *window->mainWindow;
    for (auto _ : state)
        mainWindow.placeControls(largerScale());
}

void layoutPassAndRepaint(benchmark::State &state)
{
    MainWindow &mainWindow = *window->mainWindow;
    for (auto _ : state) {
        mainWindow.placeControls(largerScale());
        QApplication::processEvents();
    }
}

// A day's place in the run: passes counted at day N - h, so across whole seconds the difference
// is the number of days run, give or take h.
std::int64_t dayMark(const RunLoop &loop)
{
    return loop.net().iterationCount * loop.store().dayCount + loop.state().currentDay;
}

// Each iteration runs the loop for a second, then pauses it.
void runDays(benchmark::State &state)
{
    MainWindow &mainWindow = *window->mainWindow;
    RunLoop &loop = mainWindow.runLoop();
    mainWindow.magnifier().setVisible(state.range(0) != 0);
    QApplication::processEvents();
    std::int64_t days = 0;
    double cpuSeconds = 0;
    for (auto _ : state) {
        const std::int64_t start = dayMark(loop);
        const double cpuStart = threadCpuSeconds();
        QTimer::singleShot(1000, [&loop] { loop.pause(); });
        loop.toggleRun();
        days += dayMark(loop) - start;
        cpuSeconds += threadCpuSeconds() - cpuStart;
    }
    if (!mainWindow.runHost().power().on() || loop.net().iterationCount == 0)
        state.SkipWithError("the run did not chart the sample");
    state.counters["days_per_second"] = benchmark::Counter(double(days), benchmark::Counter::kIsRate);
    state.counters["days_per_cpu_second"] = cpuSeconds > 0 ? double(days) / cpuSeconds : 0;
}

bool loadSample(MainWindow &mainWindow)
{
    const DataControls &c = mainWindow.dataControls();
    c.quoteFileBox->setText(QStringLiteral(ORVENIX_SOURCE_DIR "/samples/quotes.txt"));
    if (mainWindow.dataSide().loader().load() != LoadController::LoadResult::loaded || mainWindow.store().dayCount == 0)
        return false;
    mainWindow.runHost().power().lightAtOnce();
    c.tickerChooser->setEditText(QStringLiteral("CSCO"));
    mainWindow.runLoop().holdSpeed();
    return true;
}

} // namespace

BENCHMARK(layoutPass)->Unit(benchmark::kMillisecond);
BENCHMARK(layoutPassAndRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(runDays)->ArgName("magnifier_shown")->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

int main(int argc, char **argv)
{
    BenchPlatform platform;
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchWindow shown;
    shown.start();
    MainWindow &mainWindow = *shown.mainWindow;
    const DesignScale larger = largerScale();
    mainWindow.resize(twips::toPixelsX(larger.width), twips::toPixelsY(larger.height));
    QApplication::processEvents();
    if (!loadSample(mainWindow))
        return 1;
    window = &shown;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
