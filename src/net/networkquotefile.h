#pragma once

#include <optional>
#include <string>

// The quote file a saved network names: how it is kept and where it is looked for when the
// network is opened, one rule for the window and orvenix-batch. Paths are in the file system's
// own encoding.
namespace networkquotefile {

// The path a network keeps for the quote file its run loaded: absolute, so the network opens
// from whatever folder a window or run starts in (as given when there is no current folder).
std::string keptPath(const std::string &loadedPath);

// The quote file of the network read from `networkFile`, as an absolute path: the kept path when
// a file is there (a relative one, as older networks keep, taken from the current folder), else a
// file of its last name beside the network file. Nothing when neither is there.
std::optional<std::string> find(const std::string &keptPath, const std::string &networkFile);

} // namespace networkquotefile
