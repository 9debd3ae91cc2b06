#include "core/datafolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace datafolder {

std::string basePath(const char *xdgDataHome, const char *home)
{
    if (xdgDataHome != nullptr && *xdgDataHome != '\0')
        return xdgDataHome;
    return std::string(home != nullptr ? home : "") + "/.local/share";
}

std::string basePath()
{
    return basePath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::string folderPath(const std::string &appDataPath)
{
    const bool endsInSeparator = !appDataPath.empty() && appDataPath.back() == '/';
    return appDataPath + (endsInSeparator ? "" : "/") + "Orvenix";
}

std::string filePath(const std::string &appDataPath, const std::string &fileName)
{
    return folderPath(appDataPath) + "/" + fileName;
}

bool ensureFolder(const std::string &appDataPath)
{
    std::error_code error;
    std::filesystem::create_directories(folderPath(appDataPath), error);
    return std::filesystem::is_directory(folderPath(appDataPath), error);
}

} // namespace datafolder
