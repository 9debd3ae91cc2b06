/*
 * Keeps a process-wide, mutex-guarded set of temporary paths created and not yet committed or
 * removed, and unlinks what is left in it when the process ends through exit or quick_exit; add
 * registers both handlers before its first insertion. removeStale works from the folder listing
 * instead, unlinking pattern names whose writer is not running and which this process has not
 * noted.
 */
#include "core/pendingreplacements.h"

#include "core/linktarget.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Never destroyed: the exit handlers may still read it after static objects are gone.
struct Pending {
    std::mutex mutex;
    std::set<std::string> paths;
};

Pending &pending()
{
    // Allocated once and never freed, so a handler running after static destruction still finds
    // the mutex and the set.
    static auto *const instance = new Pending;
    return *instance;
}

void removeAllPending()
{
    Pending &state = pending();
    const std::lock_guard lock(state.mutex);
    for (const std::string &path : state.paths)
        ::unlink(path.c_str());
    state.paths.clear();
}

void removeAtExit()
{
    static std::once_flag registered;
    // call_once registers the handlers a single time however many paths are added, from however
    // many threads.
    std::call_once(registered, [] {
        std::atexit(removeAllPending);
        std::at_quick_exit(removeAllPending);
    });
}

bool isPending(const std::string &path)
{
    Pending &state = pending();
    const std::lock_guard lock(state.mutex);
    return state.paths.contains(path);
}

// The process id in a name `<base>.<pid>-<n>.tmp`, 0 when the name is not one of base's.
pid_t writerOf(std::string_view name, std::string_view base)
{
    // Needs the base, a dot, at least one more character and ".tmp": with base "q.csv",
    // "q.csv.123-4.tmp" gives 123 and "q.csv.tmp" gives 0.
    if (!name.starts_with(base) || !name.ends_with(".tmp") || name.size() <= base.size() + 5 ||
        name[base.size()] != '.')
        return 0;
    name = name.substr(base.size() + 1, name.size() - base.size() - 5);
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos)
        return 0;
    const auto digits = [](std::string_view text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    pid_t pid = 0;
    const std::string_view pidText = name.substr(0, dash);
    // Both parts must be plain digits; from_chars also refuses an id too large for pid_t.
    if (!digits(pidText) || !digits(name.substr(dash + 1)) ||
        std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid).ec != std::errc())
        return 0;
    return pid;
}

bool running(pid_t pid)
{
    if (pid == ::getpid())
        return false; // this process's own are pending (checked before) or left by an earlier one
    // Signal 0 only probes: EPERM means the process exists under another user, so only ESRCH
    // counts as gone.
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

} // namespace

namespace pendingreplacements {

std::string temporaryName(const std::string &path, int attempt)
{
    return path + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
}

void add(const std::string &temporaryPath)
{
    removeAtExit();
    Pending &state = pending();
    const std::lock_guard lock(state.mutex);
    state.paths.insert(temporaryPath);
}

void remove(const std::string &temporaryPath)
{
    Pending &state = pending();
    const std::lock_guard lock(state.mutex);
    state.paths.erase(temporaryPath);
}

void removeStale(const std::string &path)
{
    // Links are followed first so the folder scanned is the one where replacements of this path
    // put their temporaries.
    const LinkTarget target = followLinks(path);
    if (target.path.empty())
        return;
    const std::size_t slash = target.path.rfind('/');
    const std::string prefix = slash == std::string::npos ? std::string() : target.path.substr(0, slash + 1);
    const std::string base = target.path.substr(prefix.size());
    DIR *const listing = base.empty() ? nullptr : ::opendir(prefix.empty() ? "." : prefix.c_str());
    if (listing == nullptr)
        return;
    const int folderDescriptor = ::dirfd(listing);
    while (const dirent *entry = ::readdir(listing)) {
        const pid_t writer = writerOf(entry->d_name, base);
        struct stat status {};
        // fstatat with AT_SYMLINK_NOFOLLOW examines a link itself, so a link named like a
        // temporary is not regular and stays.
        if (writer <= 0 || ::fstatat(folderDescriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(status.st_mode) || isPending(prefix + entry->d_name) || running(writer))
            continue;
        ::unlinkat(folderDescriptor, entry->d_name, 0);
    }
    ::closedir(listing);
}

} // namespace pendingreplacements
