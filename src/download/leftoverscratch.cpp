#include "download/leftoverscratch.h"

#include "core/datafolder.h"

#include <sys/stat.h>
#include <unistd.h>

void removeLeftoverScratchFile(const std::string &appDataPath)
{
    const std::string path = datafolder::filePath(appDataPath, "temporaryfile.tmp");
    struct stat status {};
    // unlink removes a name, never what a link points to, and opens nothing.
    if (!path.empty() && ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode))
        ::unlink(path.c_str());
}
