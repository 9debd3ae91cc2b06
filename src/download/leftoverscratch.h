#pragma once

#include <string>

// Earlier versions downloaded every reply into "temporaryfile.tmp" in the data folder and never
// deleted it; replies now stay in memory. Removes that file when it is a regular file; whatever
// else stands there (a link, a pipe, a folder) is left alone, never followed or opened.
void removeLeftoverScratchFile(const std::string &appDataPath);
