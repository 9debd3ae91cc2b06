#pragma once

#include <string>

// How one request ended.
enum class FetchResult {
    saved,      // the whole reply is in the file
    failed,     // no usable reply: network error, HTTP status 400 or more, time or size limit
    fileFailed, // the file could not be created or written
};

// Fetches one URL into a local file, which it creates or empties first. Waits for the end of the
// transfer; pending window events run meanwhile.
class Fetcher {
public:
    virtual ~Fetcher() = default;
    virtual FetchResult fetch(const std::string &url, const std::string &file) = 0;
};
