#include "batchapplication.h"

#include <QGuiApplication>

#include <string_view>

namespace {

bool asksForPlot(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--plot" || argument.starts_with("--plot="))
            return true;
    }
    return false;
}

} // namespace

std::unique_ptr<QCoreApplication> batchApplication(int &argc, char **argv)
{
    if (!asksForPlot(argc, argv))
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}
