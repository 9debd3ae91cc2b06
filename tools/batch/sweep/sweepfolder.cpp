/*
 * Implements the results folder. prepare() runs makeFolders(), lock() and checkPlan() in that
 * order, and the flock taken on sweep.lock lasts as long as the object, released when the
 * destructor closes its descriptor. Cell files are read whole with a 64 MB bound and split by
 * readCell() into the walk-forward's output and a last `data=` line checked against the
 * fingerprint; writeCell() appends that line. Every file is written through FileReplacement, so
 * readers see either the old file or the new one.
 */
#include "sweep/sweepfolder.h"

#include "terminaltext.h"

#include "core/fileaccess.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// These two values are returned as the exit status by prepare().
constexpr int notWritable = 3;
constexpr int refusedFolder = 1;
// 64 << 20 bytes, which readFailure() reports as 64 MB by shifting back by 20.
constexpr std::size_t maxCellBytes = std::size_t{64} << 20;
// plan.sha256 is read only up to this many bytes.
constexpr std::size_t maxPlanRecordBytes = 256;

std::string local(const QString &path)
{
    // encodeName gives the path in the file system's local encoding, as the POSIX calls here need
    // it.
    return QFile::encodeName(path).toStdString();
}

// Why a file of the folder cannot be read, in a few words.
std::string readFailure(ErrorNumber error)
{
    switch (error) {
    case ErrorNumber::notRegularFile:
        return "not a regular file";
    case ErrorNumber::fileTooLarge:
        return "larger than " + std::to_string(maxCellBytes >> 20) + " MB";
    case ErrorNumber::permissionDenied:
        return "permission denied";
    case ErrorNumber::fileNotFound:
        return "no such file";
    default:
        return "a read error occurred";
    }
}

} // namespace

// The path is made absolute once, so the scripts and the later file calls all use the same
// absolute folder.
SweepFolder::SweepFolder(const QString &path) : path_(QFileInfo(path).absoluteFilePath())
{
}

SweepFolder::~SweepFolder()
{
    // Closing the descriptor also releases the flock held on it.
    if (lockDescriptor_ >= 0)
        ::close(lockDescriptor_);
}

std::optional<int> SweepFolder::prepare(const QByteArray &planHash, bool alone)
{
    if (!makeFolders())
        return notWritable;
    struct stat status {};
    // Only a failure with ENOENT counts as unrecorded; any other lstat failure leaves it false, so
    // checkPlan() then refuses rather than records. lstat does not follow a link, so a dangling
    // link counts as a record.
    const bool unrecorded = ::lstat(local(path_ + "/plan.sha256").c_str(), &status) != 0 && errno == ENOENT;
    // A folder without a record is locked alone even for a shared step, so only one sweep at a
    // time can record its plan there.
    if (!lock(alone || unrecorded))
        return refusedFolder;
    if (const auto refused = checkPlan(planHash, alone || unrecorded))
        return refused;
    // Once the plan is recorded, a shared step turns its exclusive lock back into a shared one,
    // letting the other array tasks and the collect in.
    if (!alone && unrecorded && !lock(false))
        return refusedFolder;
    return std::nullopt;
}

bool SweepFolder::makeFolders() const
{
    const QFileInfo info(path_);
    // Refused when the path is something other than a folder, a folder cannot be made, or this
    // process lacks write and search rights on the folder or its cells folder.
    if ((info.exists() && !info.isDir()) || !QDir().mkpath(path_ + "/cells") || !QDir().mkpath(path_ + "/logs") ||
        ::access(local(path_).c_str(), W_OK | X_OK) != 0 ||
        ::access(local(path_ + "/cells").c_str(), W_OK | X_OK) != 0) {
        printError("orvenix-batch: the results folder " + local(path_) + " is not a folder that can be written");
        return false;
    }
    return true;
}

bool SweepFolder::lock(bool alone)
{
    if (lockDescriptor_ < 0)
        lockDescriptor_ = ::open(local(path_ + "/sweep.lock").c_str(),
                                 O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
    // LOCK_NB makes flock fail at once instead of waiting; EWOULDBLOCK then means another sweep
    // holds the lock.
    if (lockDescriptor_ >= 0 && ::flock(lockDescriptor_, (alone ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0)
        return true;
    if (lockDescriptor_ < 0 || errno != EWOULDBLOCK)
        printError("orvenix-batch: cannot lock " + local(path_ + "/sweep.lock") + ": " + std::strerror(errno));
    else
        printError("orvenix-batch: another sweep is running on " + local(path_) + "; wait for it to end");
    return false;
}

std::optional<int> SweepFolder::checkPlan(const QByteArray &planHash, bool mayRecord) const
{
    const std::string record = local(path_ + "/plan.sha256");
    const FileContent recorded = readFileStart(record, maxPlanRecordBytes);
    if (recorded.errorNumber == ErrorNumber::none) {
        // trimmed() drops the newline writeFile() put after the hash, so "HASH\n" compares equal
        // to HASH.
        if (QByteArray::fromStdString(recorded.bytes).trimmed() == planHash)
            return std::nullopt;
        printError("orvenix-batch: the results folder " + local(path_) +
                   " holds another plan's results; give another folder or empty this one");
        return refusedFolder;
    }
    // A record that exists but cannot be read, or is missing when this step may not record it,
    // refuses the folder.
    if (recorded.errorNumber != ErrorNumber::fileNotFound || !mayRecord) {
        printError("orvenix-batch: " + record + " cannot be read: " + readFailure(recorded.errorNumber) +
                   "; give another folder or empty this one");
        return refusedFolder;
    }
    // Cells with no record could belong to any plan, so they are not adopted under this one.
    if (holdsCells()) {
        printError("orvenix-batch: the results folder " + local(path_) +
                   " holds cells but no plan.sha256, so their plan is unknown; give another folder or empty this "
                   "one");
        return refusedFolder;
    }
    if (!writeFile("plan.sha256", (planHash + '\n').toStdString()))
        return notWritable;
    return std::nullopt;
}

bool SweepFolder::holdsCells() const
{
    // Hidden and system entries count as well, so any entry at all in cells/ makes the folder hold
    // cells.
    return QDirIterator(path_ + "/cells", QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)
        .hasNext();
}

QString SweepFolder::cellPath(int index) const
{
    return path_ + "/cells/" + QString::number(index) + ".txt";
}

CellReading SweepFolder::readCell(int index, const DataFingerprint &data) const
{
    const FileContent content = readWholeFile(local(cellPath(index)), maxCellBytes);
    if (content.errorNumber == ErrorNumber::fileNotFound)
        return {};
    if (content.errorNumber != ErrorNumber::none)
        return {CellReading::State::unreadable, {}, readFailure(content.errorNumber)};
    const QByteArray bytes = QByteArray::fromStdString(content.bytes);
    // The data record is the last line.
    const qsizetype recordStart = (bytes.endsWith('\n') ? bytes.chopped(1) : bytes).lastIndexOf('\n') + 1;
    const QByteArray record = bytes.mid(recordStart).trimmed();
    // mid(5) drops the five bytes of "data="; a file whose last line lacks that prefix or names
    // other bytes counts as other data.
    if (!record.startsWith("data=") || !data.sameData(record.mid(5).toStdString()))
        return {CellReading::State::otherData, {}, "other data"};
    // The output is every byte before the record line, with its line break.
    return {CellReading::State::present, bytes.left(recordStart), {}};
}

CellResult SweepFolder::cellResult(int index, const DataFingerprint &data) const
{
    const CellReading cell = readCell(index, data);
    if (cell.state == CellReading::State::present)
        return CellResult::read(cell.output);
    CellResult result;
    // A missing cell keeps the default result; other data and unreadable files become failed, with
    // the reading's reason as the error.
    if (cell.state != CellReading::State::missing) {
        result.status = CellResult::Status::failed;
        result.error = cell.reason;
    }
    return result;
}

bool SweepFolder::writeCell(int index, std::string_view bytes, const DataFingerprint &data) const
{
    // A line break is added when the output lacks one, so the record always starts its own line
    // and readCell() finds it as the last.
    const std::string lineEnd = bytes.empty() || bytes.back() == '\n' ? "" : "\n";
    return writeFile("cells/" + QString::number(index) + ".txt",
                     std::string(bytes) + lineEnd + "data=" + data.text() + '\n');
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
