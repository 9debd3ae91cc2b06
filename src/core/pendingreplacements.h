#pragma once

#include <string>

// The temporary files of replacements under way, `<file>.<pid>-<n>.tmp` beside the file they
// replace. Those still pending when the program ends normally (exit or quick_exit, as the window
// does on closing) are removed then; those a killed program left are removed by the next start.
namespace pendingreplacements {

// The temporary name of the attempt-th replacement of `path` by this process.
std::string temporaryName(const std::string &path, int attempt);

// Notes a temporary file just created, or one committed or removed.
void add(const std::string &temporaryPath);
void remove(const std::string &temporaryPath);

// Removes the temporary files of `path` (after its links, as a replacement follows them) left by
// processes that no longer run: only regular files named exactly by the pattern, never through a
// link, never one this process still writes.
void removeStale(const std::string &path);

} // namespace pendingreplacements
