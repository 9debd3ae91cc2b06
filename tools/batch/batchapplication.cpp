#include "batchapplication.h"

#include <QGuiApplication>
#include <QtGlobal>

#include <string_view>

namespace {

QtMessageHandler qtMessageHandler = nullptr;

// Without XDG_RUNTIME_DIR (cron, Slurm) Qt Gui warns on every drawing run, then falls back to a
// folder of its own that it makes with mode 0700 and checks. That fallback is safe, so its note is
// only noise in a job's log: it alone is dropped. Setting a runtime folder instead would hand one
// to every child process and leave one behind at each kill.
void withoutRuntimeFolderNote(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    qtMessageHandler(type, context, message);
}

bool hasFlag(int argc, char **argv, std::string_view flag)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == flag || (argument.starts_with(flag) && argument.substr(flag.size()).starts_with('=')))
            return true;
    }
    return false;
}

// A walk-forward's plot and a sweep's heat map are drawn with Qt Gui; a sweep collects unless it
// lists, runs some cells or submits.
bool asksForPlot(int argc, char **argv)
{
    const bool sweepCollects = hasFlag(argc, argv, "--sweep") && !hasFlag(argc, argv, "--cells") &&
                               !hasFlag(argc, argv, "--cell") && !hasFlag(argc, argv, "--cell-range") &&
                               !hasFlag(argc, argv, "--slurm");
    return hasFlag(argc, argv, "--plot") || sweepCollects;
}

} // namespace

std::unique_ptr<QCoreApplication> batchApplication(int &argc, char **argv)
{
    if (!asksForPlot(argc, argv))
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qtMessageHandler = qInstallMessageHandler(withoutRuntimeFolderNote);
    return std::make_unique<QGuiApplication>(argc, argv);
}
