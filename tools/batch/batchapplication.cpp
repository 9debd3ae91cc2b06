#include "batchapplication.h"

#include <QGuiApplication>

#include <string_view>

namespace {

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
    return std::make_unique<QGuiApplication>(argc, argv);
}
