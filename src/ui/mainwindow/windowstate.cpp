#include "ui/mainwindow/windowstate.h"

#include "core/datafolder.h"
#include "ui/platform/filenames.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <algorithm>

namespace windowstate {

namespace {

// Far more than the few lines written; a larger file is not read into memory.
constexpr qint64 largestFile = 64 * 1024;
// Beyond any screen, and small enough that no sum of them overflows.
constexpr int largestCoordinate = 1 << 20;

QString statePath(const std::string &appDataPath)
{
    return fromFileName(datafolder::filePath(appDataPath, "window.ini"));
}

// A missing file, or a small regular one: anything else (a folder, a pipe that would block,
// a device, a large file) is neither read nor replaced.
bool usable(const QString &path)
{
    const QFileInfo file(path);
    return !file.exists() || (file.isFile() && file.size() <= largestFile);
}

std::optional<int> number(const QSettings &settings, const char *key)
{
    bool ok = false;
    const int value = settings.value(QLatin1String(key)).toString().toInt(&ok);
    if (!ok || value < -largestCoordinate || value > largestCoordinate)
        return std::nullopt;
    return value;
}

bool onOneScreen(const QRect &geometry)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [&geometry](const QScreen *screen) { return screen->availableGeometry().contains(geometry); });
}

std::optional<QRect> geometryIn(const QSettings &settings)
{
    const auto x = number(settings, "MainWindow/x"), y = number(settings, "MainWindow/y");
    const auto width = number(settings, "MainWindow/width"), height = number(settings, "MainWindow/height");
    if (!x || !y || !width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    const QRect geometry(*x, *y, *width, *height);
    return onOneScreen(geometry) ? std::optional(geometry) : std::nullopt;
}

} // namespace

Remembered read(const std::string &appDataPath)
{
    if (appDataPath.empty())
        return {};
    const QString path = statePath(appDataPath);
    if (!usable(path) || !QFileInfo::exists(path))
        return {};
    const QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return {};
    return {geometryIn(settings), settings.value(QStringLiteral("Magnifier/shown")).toString() == "true"};
}

bool write(const std::string &appDataPath, const Remembered &state)
{
    if (appDataPath.empty())
        return false;
    const QString path = statePath(appDataPath);
    if (!usable(path))
        return false;
    QSettings settings(path, QSettings::IniFormat);
    settings.clear();
    if (state.geometry) {
        settings.setValue(QStringLiteral("MainWindow/x"), state.geometry->x());
        settings.setValue(QStringLiteral("MainWindow/y"), state.geometry->y());
        settings.setValue(QStringLiteral("MainWindow/width"), state.geometry->width());
        settings.setValue(QStringLiteral("MainWindow/height"), state.geometry->height());
    }
    settings.setValue(QStringLiteral("Magnifier/shown"), state.magnifierShown);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace windowstate
