/*
 * Builds the paths of the program's data folder and its files, creates that folder, and clears
 * leftovers of interrupted replacements. basePath picks an absolute XDG_DATA_HOME, else HOME plus
 * "/.local/share"; the other functions take that result as appDataPath and treat an empty one as
 * no folder.
 */
#include "core/datafolder.h"

#include "core/pendingreplacements.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace datafolder {

namespace {

bool isAbsolute(const char *path)
{
    // An unset variable (null) and an empty one both fail here.
    return path != nullptr && path[0] == '/';
}

} // namespace

std::optional<std::string> basePath(const char *xdgDataHome, const char *home)
{
    if (isAbsolute(xdgDataHome))
        return xdgDataHome;
    if (isAbsolute(home))
        return std::string(home) + "/.local/share";
    return std::nullopt;
}

std::optional<std::string> basePath()
{
    return basePath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::string folderPath(const std::string &appDataPath)
{
    if (appDataPath.empty())
        return {};
    const bool endsInSeparator = !appDataPath.empty() && appDataPath.back() == '/';
    // "/data/" and "/data" both give "/data/Orvenix".
    return appDataPath + (endsInSeparator ? "" : "/") + "Orvenix";
}

std::string filePath(const std::string &appDataPath, const std::string &fileName)
{
    if (appDataPath.empty())
        return {};
    return folderPath(appDataPath) + "/" + fileName;
}

bool ensureFolder(const std::string &appDataPath)
{
    if (appDataPath.empty())
        return false;
    std::error_code error;
    std::filesystem::create_directories(folderPath(appDataPath), error);
    // The creation error is not checked; this test decides, so an already existing folder also
    // gives true.
    return std::filesystem::is_directory(folderPath(appDataPath), error);
}

void removeStaleReplacements(const std::string &appDataPath)
{
    if (appDataPath.empty())
        return;
    for (const char *name : {"orvenix.ini", "Combined.txt", "Internet.txt"})
        pendingreplacements::removeStale(filePath(appDataPath, name));
}

} // namespace datafolder
