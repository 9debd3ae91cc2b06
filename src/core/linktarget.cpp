/*
 * Follows a path's chain of symbolic links with lstat and readlink, one link per step. A final
 * name that does not exist still counts as success. Any other lstat or readlink error returns its
 * errno with an empty path, and more than 40 links returns ELOOP.
 */
#include "core/linktarget.h"

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The limit the system itself puts on a chain of links.
constexpr int maxLinks = 40;

// The text of a link, or nothing with errno set.
bool readLink(const std::string &path, std::string &text)
{
    std::string buffer(256, '\0');
    for (;;) {
        // readlink does not terminate the text and silently truncates it, so a length equal to the
        // buffer size may be cut short and is retried with a larger buffer.
        const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (length < 0)
            return false;
        if (static_cast<std::size_t>(length) < buffer.size()) {
            text.assign(buffer.data(), static_cast<std::size_t>(length));
            return true;
        }
        // The buffer doubles from 256 up to 65536 bytes before the call gives up with
        // ENAMETOOLONG.
        if (buffer.size() >= 65536) {
            errno = ENAMETOOLONG;
            return false;
        }
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace

LinkTarget followLinks(const std::string &path)
{
    std::string current = path;
    // The loop makes up to 41 lstat calls: 40 links may be followed, and the last call must find a
    // non-link.
    for (int link = 0; link <= maxLinks; ++link) {
        struct stat status {};
        if (::lstat(current.c_str(), &status) != 0)
            return errno == ENOENT ? LinkTarget{current, 0} : LinkTarget{{}, errno};
        if (!S_ISLNK(status.st_mode))
            return LinkTarget{current, 0};
        std::string text;
        if (!readLink(current, text))
            return LinkTarget{{}, errno};
        // A relative target replaces everything after the last slash; for example, "/a/b/l"
        // pointing to "x" becomes "/a/b/x". A path without a slash takes the target as it is.
        const std::size_t slash = current.rfind('/');
        if (text.starts_with('/') || slash == std::string::npos)
            current = text;
        else
            current.replace(slash + 1, std::string::npos, text);
    }
    return LinkTarget{{}, ELOOP};
}
