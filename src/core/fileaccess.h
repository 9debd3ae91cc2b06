#pragma once

#include "core/errornumbers.h"

#include <cstddef>
#include <string>
#include <string_view>

// True when the length of the named file can be read: an existing regular file the program may
// look at. Never reports an error.
bool fileExists(const std::string &sTestFile);

// The content of a file, or the error number of the failure and no bytes.
struct FileContent {
    std::string bytes;
    ErrorNumber errorNumber = ErrorNumber::none;
};

// The largest quote file read: a store full to its capacity comes from far less.
inline constexpr std::size_t maxReadBytes = std::size_t{512} << 20;

// The whole file as it was when opened: a regular file of at most maxBytes (more fails with
// fileTooLarge), opened without blocking (a pipe or a device fails with notRegularFile instead of
// waiting), read up to the size it had then, so a file that grows meanwhile is not chased.
[[nodiscard]] FileContent readWholeFile(const std::string &path, std::size_t maxBytes = maxReadBytes);
// The first bytes of a regular file, at most maxBytes of them.
[[nodiscard]] FileContent readFileStart(const std::string &path, std::size_t maxBytes);

// A file opened for reading as readWholeFile opens it, closed when destroyed.
class OpenedFile {
public:
    // A file over maxBytes fails with fileTooLarge unless only its start is wanted.
    OpenedFile(const std::string &path, std::size_t maxBytes, bool startOnly);
    ~OpenedFile();
    OpenedFile(const OpenedFile &) = delete;
    OpenedFile &operator=(const OpenedFile &) = delete;

    // none when the file is open and may be read.
    ErrorNumber errorNumber() const { return error_; }
    // The file's size when opened, at most maxBytes.
    std::size_t size() const { return size_; }
    // Reads up to `count` bytes from `offset` on into `bytes`; fewer when the file ended sooner,
    // `count` then telling how many. The error number, none on success.
    [[nodiscard]] ErrorNumber readAt(std::size_t offset, char *bytes, std::size_t &count) const;

private:
    int descriptor_ = -1;
    std::size_t size_ = 0;
    ErrorNumber error_ = ErrorNumber::none;
};

// Creates an empty file when nothing of that name exists; never opens, or waits on, what does.
void createFileIfMissing(const std::string &path);

// Replaces a file whole: the bytes go to a new file beside it, which is synced to the disk and
// renamed over the old one only when all of it was written. Until commit() succeeds the old
// file stays as it was; a replacement never committed is removed (also when the program ends
// normally before it is done; see pendingreplacements.h).
// - A symbolic link is followed: its final target is replaced and the link stays, for every file
//   the program replaces alike.
// - The new file gets the old one's mode, and its owner and group where the system allows.
// - A file the user could not open for writing is refused as that open would be (a read-only
//   mode: permissionDenied), and so is one whose folder cannot take the new file beside it.
// - A character device or a named pipe (with a reader) is written directly, never renamed over;
//   a folder, a block device or a socket is refused with notRegularFile.
// - The file, pipe or device behind this process's standard output or standard error (the same
//   device and inode, so also /dev/stdout) is written through that descriptor, after what the
//   process buffered for it and appending when it appends.
class FileReplacement {
public:
    explicit FileReplacement(const std::string &path);
    ~FileReplacement();
    FileReplacement(const FileReplacement &) = delete;
    FileReplacement &operator=(const FileReplacement &) = delete;

    // Appends the bytes; a failure is kept and returned by commit().
    void write(std::string_view bytes);
    // True once making the temporary file or a write has failed; commit() then fails too.
    bool failed() const { return error_ != ErrorNumber::none; }
    // The error number of the first failure, none when the file is now in place.
    [[nodiscard]] ErrorNumber commit();
    // Why the first failure happened, in the system's words ("No such file or directory"); empty
    // while nothing failed.
    std::string failureReason() const;

private:
    void replace(const std::string &path, const struct stat &existing, bool exists);
    bool mayOpenForWriting(const std::string &path);
    void openBeside(const struct stat &existing, bool exists);
    void openDirectly(const std::string &path);
    void writeToStream(int stream);
    void fail(int systemError);
    void refuse();
    void discard();

    std::string path_; // the file replaced: a link's final target
    std::string temporaryPath_;
    int descriptor_ = -1;
    bool direct_ = false;        // writes go straight to a device, a pipe or a standard stream
    int stream_ = -1;            // the standard stream written through, -1 when none
    bool folderRefused_ = false; // the file could be written, its folder took no new one
    ErrorNumber error_ = ErrorNumber::none;
    int systemError_ = 0; // errno of the first failure, 0 when it had none
};

// Creates or replaces the file with the bytes, as FileReplacement does; the error number, none on
// success.
[[nodiscard]] ErrorNumber writeWholeFile(const std::string &path, std::string_view bytes);
