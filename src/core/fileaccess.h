#pragma once

#include <string>

// True when the length of the named file can be read: an existing regular file the program may
// look at. Never reports an error.
bool fileExists(const std::string &sTestFile);

// The whole content of a file, or the error number (ErrorNumber) of the failure and no bytes.
struct FileContent {
    std::string bytes;
    int errorNumber = 0;
};
FileContent readWholeFile(const std::string &path);

// Creates or empties the file and writes the bytes; the error number, 0 on success.
int writeWholeFile(const std::string &path, const std::string &bytes);
