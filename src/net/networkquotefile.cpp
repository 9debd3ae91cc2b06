#include "net/networkquotefile.h"

#include <filesystem>
#include <system_error>

namespace networkquotefile {

namespace {

namespace fs = std::filesystem;

std::string absolutePath(const fs::path &path)
{
    std::error_code error;
    const fs::path whole = fs::absolute(path, error);
    return error ? path.string() : whole.string();
}

// A folder or a missing name is no quote file; a link counts as what it leads to.
bool isFile(const fs::path &path)
{
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
}

} // namespace

std::string keptPath(const std::string &loadedPath)
{
    return absolutePath(loadedPath);
}

std::optional<std::string> find(const std::string &keptPath, const std::string &networkFile)
{
    if (isFile(keptPath))
        return absolutePath(keptPath);
    const fs::path name = fs::path(keptPath).filename();
    if (name.empty())
        return std::nullopt;
    const fs::path beside = fs::path(networkFile).parent_path() / name;
    if (isFile(beside))
        return absolutePath(beside);
    return std::nullopt;
}

} // namespace networkquotefile
