#pragma once

#include <optional>
#include <string>

// Where the program's files live: the "Orvenix" subfolder of the user's data folder
// (appDataPath), which is $XDG_DATA_HOME, else ~/.local/share.
namespace datafolder {

// The data folder from the two environment values; an unset, empty or relative XDG_DATA_HOME
// falls back to HOME's ".local/share". A relative path would follow the current folder, which
// opening a file changes. Nothing when neither names an absolute folder.
std::optional<std::string> basePath(const char *xdgDataHome, const char *home);
std::optional<std::string> basePath();

// appDataPath + "/Orvenix", with a single separator when appDataPath already ends in one; empty
// when there is no data folder (an empty appDataPath), and so are the paths of its files.
std::string folderPath(const std::string &appDataPath);
std::string filePath(const std::string &appDataPath, const std::string &fileName);

// Creates the "Orvenix" folder and its parents when missing; false when it cannot exist.
[[nodiscard]] bool ensureFolder(const std::string &appDataPath);

// Removes what killed runs left of replacing the program's files there (orvenix.ini,
// Combined.txt, Internet.txt); see pendingreplacements.h.
void removeStaleReplacements(const std::string &appDataPath);

} // namespace datafolder
