#include "ui/mainwindow/windowstate.h"

#include "core/datafolder.h"
#include "core/fileaccess.h"
#include "core/windowstaterecord.h"
#include "ui/platform/filenames.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace windowstate {

namespace {

// Far more than the few lines written; a larger file is neither read nor replaced.
constexpr std::size_t largestFile = 64 * 1024;

// A missing file, or a small regular one: anything else (a folder, a pipe, a device, a large
// file) is left alone.
bool replaceable(const std::string &path)
{
    const QFileInfo file(fromFileName(path));
    return !file.exists() || (file.isFile() && std::size_t(file.size()) <= largestFile);
}

// The geometry when it lies wholly on one present screen's area for windows.
std::optional<QRect> onOneScreen(const std::optional<WindowStateRecord::Geometry> &read)
{
    if (!read)
        return std::nullopt;
    const QRect geometry(read->x, read->y, read->width, read->height);
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (std::none_of(screens.begin(), screens.end(),
                     [&geometry](const QScreen *screen) { return screen->availableGeometry().contains(geometry); }))
        return std::nullopt;
    return geometry;
}

std::optional<WindowStateRecord::Geometry> recorded(const std::optional<QRect> &geometry)
{
    if (!geometry)
        return std::nullopt;
    return WindowStateRecord::Geometry{geometry->x(), geometry->y(), geometry->width(), geometry->height()};
}

} // namespace

Remembered read(const std::string &appDataPath)
{
    if (appDataPath.empty())
        return {};
    // A byte beyond the largest file tells a larger one apart.
    const FileContent content = readFileStart(datafolder::filePath(appDataPath, "window.ini"), largestFile + 1);
    if (content.errorNumber != ErrorNumber::none || content.bytes.size() > largestFile)
        return {};
    const WindowStateRecord record = WindowStateRecord::decode(content.bytes);
    return {onOneScreen(record.geometry), record.magnifierShown, onOneScreen(record.evaluation)};
}

// Written beside and renamed into place, with no lock to wait on: of two programs closing at once
// each puts a whole file in place and the last one's stays, as it would after a lock.
bool write(const std::string &appDataPath, const Remembered &state)
{
    if (appDataPath.empty())
        return false;
    const std::string path = datafolder::filePath(appDataPath, "window.ini");
    if (!replaceable(path))
        return false;
    const WindowStateRecord record{recorded(state.geometry), state.magnifierShown, recorded(state.evaluationGeometry)};
    return writeWholeFile(path, record.encode()) == ErrorNumber::none;
}

} // namespace windowstate
