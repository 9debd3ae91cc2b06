#include "core/fileaccess.h"

#include "core/errornumbers.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

ErrorNumber errorNumberOf(int systemError)
{
    switch (systemError) {
    case ENOENT:
        return ErrorNumber::fileNotFound;
    case EACCES:
    case EPERM:
        return ErrorNumber::permissionDenied;
    case EIO:
        return ErrorNumber::deviceIO;
    default:
        return ErrorNumber::pathFileAccess;
    }
}

struct FileCloser {
    void operator()(std::FILE *file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// The length of a regular file, or the error number that tells why it cannot be had.
ErrorNumber fileLength(const std::string &path, std::uintmax_t &length)
{
    if (path.find('\0') != std::string::npos)
        return ErrorNumber::pathFileAccess;
    std::error_code error;
    length = std::filesystem::file_size(path, error);
    return error ? errorNumberOf(error.value()) : ErrorNumber::none;
}

} // namespace

bool fileExists(const std::string &sTestFile)
{
    std::uintmax_t length = 0;
    return fileLength(sTestFile, length) == ErrorNumber::none;
}

FileContent readWholeFile(const std::string &path)
{
    FileContent content;
    std::uintmax_t length = 0;
    content.errorNumber = fileLength(path, length);
    if (content.errorNumber != ErrorNumber::none)
        return content;
    FileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        content.errorNumber = errorNumberOf(errno);
        return content;
    }
    content.bytes.resize(static_cast<std::size_t>(length) + 1);
    std::size_t filled = 0;
    for (;;) {
        filled += std::fread(content.bytes.data() + filled, 1, content.bytes.size() - filled, file.get());
        if (filled < content.bytes.size())
            break;
        content.bytes.resize(content.bytes.size() * 2);
    }
    content.bytes.resize(filled);
    if (std::ferror(file.get())) {
        content.bytes.clear();
        content.errorNumber = ErrorNumber::deviceIO;
    }
    return content;
}

ErrorNumber writeWholeFile(const std::string &path, const std::string &bytes)
{
    if (path.find('\0') != std::string::npos)
        return ErrorNumber::pathFileAccess;
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return errorNumberOf(errno);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = std::fclose(file) == 0;
    return written && closed ? ErrorNumber::none : ErrorNumber::deviceIO;
}
