/*
 * Decides whether output files named on the command line would overwrite the quote file or each
 * other. It answers with the message to print, or an empty text when there is no clash.
 */
#include "outputclash.h"

#include "core/linktarget.h"

#include <QFile>

#include <sys/stat.h>

namespace {

// Two names of one existing file, or one name twice once links are followed.
bool sameFile(const std::string &a, const std::string &b)
{
    struct stat first {};
    struct stat second {};
    // When both names exist, device and inode decide, so hard links and symbolic links to one file
    // match.
    if (::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    // Otherwise at least one name does not exist. The two match only when followLinks gives the
    // same nonempty path for both.
    const std::string target = followLinks(a).path;
    return !target.empty() && target == followLinks(b).path;
}

} // namespace

std::string outputClash(const WalkForwardOptions &walk, const std::string &quoteFile)
{
    const std::string csv = QFile::encodeName(walk.csvFile).toStdString();
    const std::string plot = QFile::encodeName(walk.plotFile).toStdString();
    // The checks run in order and return at the first clash, so only one message is ever given.
    if (!csv.empty() && sameFile(csv, quoteFile))
        return "--csv names the quote file";
    if (!plot.empty() && sameFile(plot, quoteFile))
        return "--plot names the quote file";
    if (!csv.empty() && !plot.empty() && sameFile(csv, plot))
        return "--csv and --plot name the same file";
    return {};
}

std::string networkOutputClash(const NetworkFileOptions &network, const std::string &quoteFile)
{
    const std::string save = QFile::encodeName(network.saveFile).toStdString();
    if (!save.empty() && sameFile(save, quoteFile))
        return "--save-net names the quote file";
    return {};
}
