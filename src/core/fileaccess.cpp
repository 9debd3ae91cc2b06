#include "core/fileaccess.h"

#include "core/errornumbers.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

ErrorNumber errorNumberOf(int systemError)
{
    switch (systemError) {
    case ENOENT:
        return ErrorNumber::fileNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return ErrorNumber::permissionDenied;
    case EISDIR:
    case ENXIO:
        return ErrorNumber::notRegularFile;
    case ENOSPC:
    case EDQUOT:
        return ErrorNumber::diskFull;
    case EIO:
    case EFBIG:
        return ErrorNumber::deviceIO;
    case ENOMEM:
        return ErrorNumber::fileTooLarge;
    default:
        return ErrorNumber::pathFileAccess;
    }
}

bool validPath(const std::string &path)
{
    return path.find('\0') == std::string::npos;
}

// Closes the descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

// At most maxBytes of the file; a longer file fails with fileTooLarge unless only its start is wanted.
FileContent readRegularFile(const std::string &path, std::size_t maxBytes, bool startOnly)
{
    FileContent content;
    const OpenedFile file(path, maxBytes, startOnly);
    content.errorNumber = file.errorNumber();
    if (content.errorNumber != ErrorNumber::none)
        return content;
    try {
        content.bytes.resize(file.size());
    } catch (const std::bad_alloc &) {
        content.errorNumber = ErrorNumber::fileTooLarge;
        return content;
    }
    std::size_t count = content.bytes.size();
    content.errorNumber = file.readAt(0, content.bytes.data(), count);
    content.bytes.resize(content.errorNumber != ErrorNumber::none ? 0 : count);
    return content;
}

ErrorNumber writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return count < 0 ? errorNumberOf(errno) : ErrorNumber::deviceIO;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return ErrorNumber::none;
}

} // namespace

bool fileExists(const std::string &sTestFile)
{
    struct stat status {};
    return validPath(sTestFile) && ::stat(sTestFile.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

OpenedFile::OpenedFile(const std::string &path, std::size_t maxBytes, bool startOnly)
{
    if (!validPath(path)) {
        error_ = ErrorNumber::pathFileAccess;
        return;
    }
    descriptor_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat status {};
    if (descriptor_ < 0 || ::fstat(descriptor_, &status) != 0) {
        error_ = errorNumberOf(errno);
        return;
    }
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (!S_ISREG(status.st_mode))
        error_ = ErrorNumber::notRegularFile;
    else if (size > maxBytes && !startOnly)
        error_ = ErrorNumber::fileTooLarge;
    else
        size_ = static_cast<std::size_t>(std::min<std::uintmax_t>(size, maxBytes));
}

OpenedFile::~OpenedFile()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

ErrorNumber OpenedFile::readAt(std::size_t offset, char *bytes, std::size_t &count) const
{
    std::size_t filled = 0;
    while (filled < count) {
        const ssize_t read = ::pread(descriptor_, bytes + filled, count - filled, static_cast<off_t>(offset + filled));
        if (read == 0)
            break;
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return errorNumberOf(errno);
        filled += static_cast<std::size_t>(read);
    }
    count = filled;
    return ErrorNumber::none;
}

FileContent readWholeFile(const std::string &path)
{
    return readRegularFile(path, maxReadBytes, false);
}

FileContent readFileStart(const std::string &path, std::size_t maxBytes)
{
    return readRegularFile(path, maxBytes, true);
}

void createFileIfMissing(const std::string &path)
{
    if (!validPath(path))
        return;
    const Descriptor created(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
}

FileReplacement::FileReplacement(std::string path) : path_(std::move(path))
{
    if (path_.empty() || !validPath(path_)) {
        error_ = path_.empty() ? ErrorNumber::fileNotFound : ErrorNumber::pathFileAccess;
        return;
    }
    // A folder in the file's place could never be replaced: fail before anything is written.
    if (struct stat status{}; ::stat(path_.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
        error_ = ErrorNumber::notRegularFile;
        return;
    }
    // A name of its own for each attempt, so two programs saving at once never share one.
    for (int attempt = 0; descriptor_ < 0 && attempt < 100; ++attempt) {
        temporaryPath_ = path_ + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
        descriptor_ = ::open(temporaryPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor_ < 0 && errno != EEXIST)
            break;
    }
    if (descriptor_ < 0)
        error_ = errorNumberOf(errno);
}

FileReplacement::~FileReplacement()
{
    discard();
}

void FileReplacement::write(std::string_view bytes)
{
    if (error_ == ErrorNumber::none)
        error_ = writeAll(descriptor_, bytes);
}

ErrorNumber FileReplacement::commit()
{
    if (error_ == ErrorNumber::none && ::fsync(descriptor_) != 0)
        error_ = errorNumberOf(errno);
    if (error_ == ErrorNumber::none) {
        const int closed = ::close(descriptor_);
        descriptor_ = -1;
        if (closed != 0 || ::rename(temporaryPath_.c_str(), path_.c_str()) != 0)
            error_ = errorNumberOf(errno);
        else
            temporaryPath_.clear();
    }
    discard();
    return error_;
}

void FileReplacement::discard()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
    descriptor_ = -1;
    if (!temporaryPath_.empty())
        ::unlink(temporaryPath_.c_str());
    temporaryPath_.clear();
}

ErrorNumber writeWholeFile(const std::string &path, std::string_view bytes)
{
    FileReplacement replacement(path);
    replacement.write(bytes);
    return replacement.commit();
}
