#pragma once

#include "core/errornumbers.h"

#include <string>

// True when the length of the named file can be read: an existing regular file the program may
// look at. Never reports an error.
bool fileExists(const std::string &sTestFile);

// The whole content of a file, or the error number of the failure and no bytes.
struct FileContent {
    std::string bytes;
    ErrorNumber errorNumber = ErrorNumber::none;
};
[[nodiscard]] FileContent readWholeFile(const std::string &path);

// Creates or empties the file and writes the bytes; the error number, none on success.
[[nodiscard]] ErrorNumber writeWholeFile(const std::string &path, const std::string &bytes);
