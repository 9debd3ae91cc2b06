// The whole load through the main window on the offscreen platform: the file read, the scan with
// its event pump and progress strip after every line, the preparation and the window's finish,
// for the 125,000-line generated quote file with the default group of 4 tickers and with 24.
// The pause and Run/Pause that end a user's load request are not part of it.
#include "ui/data/dataside.h"
#include "ui/platform/latin1.h"

#include "benchwindow.h"
#include "tools/quotegenerator.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>

namespace {

struct Window : BenchWindow {
    QString quoteFile;
};

Window *window = nullptr;

void guiLoad(benchmark::State &state)
{
    MainWindow &mainWindow = *window->mainWindow;
    mainWindow.controls().quoteFileBox->setText(window->quoteFile);
    mainWindow.controls().tickerGroupBox->setText(fromLatin1(quotegenerator::groupOf(int(state.range(0)))));
    for (auto _ : state) {
        const bool loaded = mainWindow.dataSide().loader().load();
        if (!loaded || mainWindow.store().dayCount != quotegenerator::dayCount || window->messages.count != 0)
            state.SkipWithError("the load did not yield the generated data");
    }
}

} // namespace

BENCHMARK(guiLoad)->Arg(4)->Arg(24)->Unit(benchmark::kSecond)->UseRealTime()->MinTime(3);

int main(int argc, char **argv)
{
    BenchPlatform platform;
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Window shown;
    shown.quoteFile = platform.dataHome.filePath(QStringLiteral("quotes.txt"));
    QFile file(shown.quoteFile);
    const std::string text = quotegenerator::makeQuotes();
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size()))
        return 1;
    file.close();
    shown.start();
    window = &shown;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
