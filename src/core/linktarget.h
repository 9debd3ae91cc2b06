#pragma once

#include <string>

// The file a path finally names: its symbolic links followed one by one (a relative link from the
// link's own folder), the last one possibly naming nothing yet.
struct LinkTarget {
    std::string path;    // the final name; empty on failure
    int systemError = 0; // errno of the failure (ELOOP after 40 links), 0 on success
};

[[nodiscard]] LinkTarget followLinks(const std::string &path);
