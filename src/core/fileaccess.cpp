#include "core/fileaccess.h"

#include "core/errornumbers.h"
#include "core/linktarget.h"
#include "core/pendingreplacements.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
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

// The errno of a failed write (EIO when nothing could be written), 0 on success.
int writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return count < 0 ? errno : EIO;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return 0;
}

// This process's standard output or standard error (its descriptor) when the node is the file,
// pipe or device behind it, else -1.
int standardStreamOf(const struct stat &node)
{
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat behind {};
        if (::fstat(stream, &behind) == 0 && behind.st_dev == node.st_dev && behind.st_ino == node.st_ino)
            return stream;
    }
    return -1;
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

FileContent readWholeFile(const std::string &path, std::size_t maxBytes)
{
    return readRegularFile(path, maxBytes, false);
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

FileReplacement::FileReplacement(const std::string &path)
{
    if (path.empty() || !validPath(path)) {
        fail(path.empty() ? ENOENT : EINVAL);
        return;
    }
    // What the name reaches, all links followed by the system: /dev/stdout reaches a pipe through
    // a link whose text ("pipe:[N]") names no file.
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0) {
        if (errno == ENOENT)
            replace(path, named, false);
        else
            fail(errno);
    } else if (const int stream = standardStreamOf(named); stream >= 0)
        writeToStream(stream);
    else if (S_ISREG(named.st_mode))
        replace(path, named, true);
    else if (S_ISCHR(named.st_mode) || S_ISFIFO(named.st_mode))
        openDirectly(path);
    else if (S_ISDIR(named.st_mode))
        fail(EISDIR);
    else
        refuse();
}

void FileReplacement::replace(const std::string &path, const struct stat &existing, bool exists)
{
    const LinkTarget target = followLinks(path);
    if (target.path.empty()) {
        fail(target.systemError);
        return;
    }
    path_ = target.path;
    if (exists && !mayOpenForWriting(path_))
        return;
    openBeside(existing, exists);
}

// Replacing is no way around a file's own permission: what the user could not open for writing
// (a read-only mode, an immutable file, a read-only file system) is refused as the open was.
bool FileReplacement::mayOpenForWriting(const std::string &path)
{
    const Descriptor probe(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (probe.get() < 0)
        fail(errno);
    return probe.get() >= 0;
}

// A name of its own for each attempt, so two programs saving at once never share one.
void FileReplacement::openBeside(const struct stat &existing, bool exists)
{
    for (int attempt = 0; descriptor_ < 0 && attempt < 100; ++attempt) {
        temporaryPath_ = pendingreplacements::temporaryName(path_, attempt);
        descriptor_ = ::open(temporaryPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor_ < 0 && errno != EEXIST)
            break;
    }
    if (descriptor_ < 0) {
        temporaryPath_.clear();
        folderRefused_ = exists && (errno == EACCES || errno == EPERM);
        fail(errno);
        return;
    }
    pendingreplacements::add(temporaryPath_);
    if (!exists)
        return;
    // The owner first: changing it clears the set-user-ID bits the mode then restores. Only the
    // superuser may give a file away, so that failure is no failure.
    [[maybe_unused]] const int owned = ::fchown(descriptor_, existing.st_uid, existing.st_gid);
    if (::fchmod(descriptor_, existing.st_mode & 07777) != 0)
        fail(errno);
}

// Renaming over the file behind a redirection would drop what the shell's descriptor holds (a
// log's earlier lines, this run's own output); the bytes go through that descriptor instead,
// after what this process buffered for it, appending when it appends.
void FileReplacement::writeToStream(int stream)
{
    direct_ = true;
    stream_ = stream;
    const int mode = ::fcntl(stream, F_GETFL);
    if (mode < 0 || ((mode & O_ACCMODE) != O_WRONLY && (mode & O_ACCMODE) != O_RDWR)) {
        fail(EBADF);
        return;
    }
    descriptor_ = ::fcntl(stream, F_DUPFD_CLOEXEC, 0);
    if (descriptor_ < 0)
        fail(errno);
}

// Without O_NONBLOCK a pipe nobody reads would wait for ever; the writes then block as usual.
void FileReplacement::openDirectly(const std::string &path)
{
    path_ = path;
    descriptor_ = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat opened {};
    if (descriptor_ < 0 || ::fstat(descriptor_, &opened) != 0) {
        fail(errno);
        return;
    }
    direct_ = true;
    if (!S_ISCHR(opened.st_mode) && !S_ISFIFO(opened.st_mode))
        refuse(); // the name was given to something else meanwhile
    else if (::fcntl(descriptor_, F_SETFL, ::fcntl(descriptor_, F_GETFL) & ~O_NONBLOCK) != 0)
        fail(errno);
}

void FileReplacement::fail(int systemError)
{
    if (error_ != ErrorNumber::none)
        return;
    systemError_ = systemError;
    error_ = errorNumberOf(systemError);
}

// Something that is neither a file to replace nor one to write directly.
void FileReplacement::refuse()
{
    if (error_ == ErrorNumber::none)
        error_ = ErrorNumber::notRegularFile;
}

FileReplacement::~FileReplacement()
{
    discard();
}

void FileReplacement::write(std::string_view bytes)
{
    if (error_ != ErrorNumber::none)
        return;
    if (stream_ >= 0)
        std::fflush(stream_ == STDOUT_FILENO ? stdout : stderr);
    if (const int systemError = writeAll(descriptor_, bytes); systemError != 0)
        fail(systemError);
}

ErrorNumber FileReplacement::commit()
{
    // A device or pipe has nothing to sync or rename: closing it is the end.
    if (error_ == ErrorNumber::none && !direct_ && ::fsync(descriptor_) != 0)
        fail(errno);
    if (error_ == ErrorNumber::none) {
        const int closed = ::close(descriptor_);
        descriptor_ = -1;
        if (closed != 0 || (!direct_ && ::rename(temporaryPath_.c_str(), path_.c_str()) != 0))
            fail(errno);
        else if (!direct_) {
            pendingreplacements::remove(temporaryPath_);
            temporaryPath_.clear();
        }
    }
    discard();
    return error_;
}

std::string FileReplacement::failureReason() const
{
    if (folderRefused_)
        return std::string(std::strerror(systemError_)) + " (its folder takes no new file, which replacing it needs)";
    if (systemError_ != 0)
        return std::strerror(systemError_);
    return failed() ? "Not a regular file, a character device or a named pipe" : std::string();
}

void FileReplacement::discard()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
    descriptor_ = -1;
    if (!temporaryPath_.empty()) {
        ::unlink(temporaryPath_.c_str());
        pendingreplacements::remove(temporaryPath_);
    }
    temporaryPath_.clear();
}

ErrorNumber writeWholeFile(const std::string &path, std::string_view bytes)
{
    FileReplacement replacement(path);
    replacement.write(bytes);
    return replacement.commit();
}
