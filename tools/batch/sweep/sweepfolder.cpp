#include "sweep/sweepfolder.h"

#include "terminaltext.h"

#include "core/fileaccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr int notWritable = 3;
constexpr int wrongPlan = 1;

std::string local(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

SweepFolder::SweepFolder(const QString &path) : path_(QFileInfo(path).absoluteFilePath())
{
}

SweepFolder::~SweepFolder()
{
    if (lockDescriptor_ >= 0)
        ::close(lockDescriptor_);
}

std::optional<int> SweepFolder::prepare(const QByteArray &planHash)
{
    const QFileInfo info(path_);
    if ((info.exists() && !info.isDir()) || !QDir().mkpath(path_ + "/cells") || !QDir().mkpath(path_ + "/logs") ||
        ::access(local(path_).c_str(), W_OK | X_OK) != 0 ||
        ::access(local(path_ + "/cells").c_str(), W_OK | X_OK) != 0) {
        printError("orvenix-batch: the results folder " + local(path_) + " is not a folder that can be written");
        return notWritable;
    }
    QFile recorded(path_ + "/plan.sha256");
    if (recorded.open(QIODevice::ReadOnly)) {
        if (recorded.read(256).trimmed() == planHash)
            return std::nullopt;
        printError("orvenix-batch: the results folder " + local(path_) +
                   " holds another plan's results; give another folder or empty this one");
        return wrongPlan;
    }
    if (!writeFile("plan.sha256", (planHash + '\n').toStdString()))
        return notWritable;
    return std::nullopt;
}

bool SweepFolder::lock(bool alone)
{
    lockDescriptor_ = ::open(local(path_ + "/sweep.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockDescriptor_ >= 0 && ::flock(lockDescriptor_, (alone ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0)
        return true;
    if (lockDescriptor_ < 0 || errno != EWOULDBLOCK)
        printError("orvenix-batch: cannot lock " + local(path_ + "/sweep.lock") + ": " + std::strerror(errno));
    else
        printError("orvenix-batch: another sweep is running on " + local(path_) + "; wait for it to end");
    return false;
}

QString SweepFolder::cellPath(int index) const
{
    return path_ + "/cells/" + QString::number(index) + ".txt";
}

bool SweepFolder::hasCell(int index) const
{
    return QFileInfo(cellPath(index)).isFile();
}

bool SweepFolder::writeCell(int index, std::string_view bytes) const
{
    return writeFile("cells/" + QString::number(index) + ".txt", bytes);
}

bool SweepFolder::writeFile(const QString &name, std::string_view bytes) const
{
    FileReplacement replacement(local(path_ + '/' + name));
    replacement.write(bytes);
    if (replacement.commit() == ErrorNumber::none)
        return true;
    printError("orvenix-batch: could not write " + local(path_ + '/' + name) + ": " + replacement.failureReason());
    return false;
}
