/*
 * Records a quote file's size, modification time and SHA-256, so a sweep can tell later whether
 * the file changed. ofFile takes a stat before reading and hashes the opened file. It accepts the
 * fingerprint only if a fresh stat still matches. unchanged compares size and nanosecond
 * modification time with a new stat. sameData compares size and hash against a record in the form
 * text writes.
 */
#include "sweep/datafingerprint.h"

#include "core/fileaccess.h"
#include "core/loadmessages.h"

#include <QCryptographicHash>
#include <QFile>
#include <QList>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <sys/stat.h>

namespace {

// The hash reads 1 MiB at a time, so memory stays bounded whatever the file's size.
constexpr std::size_t pieceBytes = std::size_t{1} << 20;

std::optional<struct stat> status(const QString &path)
{
    struct stat found {};
    if (::stat(QFile::encodeName(path).constData(), &found) != 0)
        return std::nullopt;
    return found;
}

bool sameTime(const timespec &a, const timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// The SHA-256 of the opened file's bytes, read piece by piece; empty when a read failed.
QByteArray sha256(const OpenedFile &file, ErrorNumber &error)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    std::vector<char> piece(pieceBytes);
    for (std::size_t offset = 0; offset < file.size();) {
        std::size_t count = std::min(pieceBytes, file.size() - offset);
        error = file.readAt(offset, piece.data(), count);
        // A read returning zero bytes before the end would never advance the offset, so it is
        // turned into a device I/O error.
        if (error != ErrorNumber::none || count == 0) {
            error = error == ErrorNumber::none ? ErrorNumber::deviceIO : error;
            return {};
        }
        hash.addData(QByteArrayView(piece.data(), static_cast<qsizetype>(count)));
        offset += count;
    }
    return hash.result().toHex();
}

// The value of `key=` among the record's words, empty when it has none.
QByteArray field(const QByteArray &record, const QByteArray &key)
{
    for (const QByteArray &word : record.split(' ')) {
        // The key is matched together with its '=', so "size" does not match a word such as
        // "sizes=3".
        if (word.startsWith(key + '='))
            return word.mid(key.size() + 1);
    }
    return {};
}

} // namespace

std::optional<DataFingerprint> DataFingerprint::ofFile(const QString &path, std::string &error)
{
    const std::string name = QFile::encodeName(path).toStdString();
    // The stat comes before the open and the hash, so a write during either shows up as a changed
    // size or time in the check below.
    const std::optional<struct stat> before = status(path);
    const OpenedFile file(name, maxReadBytes, false);
    ErrorNumber failure = file.errorNumber();
    DataFingerprint fingerprint;
    if (failure == ErrorNumber::none && before) {
        fingerprint.path_ = path;
        fingerprint.size_ = static_cast<long long>(file.size());
        fingerprint.modified_ = before->st_mtim;
        fingerprint.sha256_ = sha256(file, failure);
    }
    // unchanged() stats the file again. A file written while it was hashed fails here and gets the
    // "changed while it was read" message.
    if (failure == ErrorNumber::none && before && fingerprint.unchanged())
        return fingerprint;
    // A missing stat is reported as a missing file even when the open succeeded.
    if (failure == ErrorNumber::fileNotFound || !before)
        error = "the quote file " + name + " does not exist";
    else if (failure == ErrorNumber::none)
        error = "the quote file " + name + " changed while it was read; try again";
    else
        error = LoadMessages::fileFailure(failure, name, false);
    return std::nullopt;
}

std::string DataFingerprint::text() const
{
    tm utc{};
    ::gmtime_r(&modified_.tv_sec, &utc);
    char modified[64];
    const std::size_t length = std::strftime(modified, sizeof modified, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(modified + length, sizeof modified - length, ".%09ldZ", static_cast<long>(modified_.tv_nsec));
    return "size=" + std::to_string(size_) + " modified=" + modified + " sha256=" + sha256_.toStdString();
}

bool DataFingerprint::sameData(std::string_view record) const
{
    const QByteArray bytes(record.data(), static_cast<qsizetype>(record.size()));
    // The time is not compared, so a file touched without its bytes changing still counts as the
    // same data.
    return field(bytes, "size") == QByteArray::number(size_) && field(bytes, "sha256") == sha256_;
}

bool DataFingerprint::unchanged() const
{
    const std::optional<struct stat> now = status(path_);
    // A file that can no longer be statted, for example one removed, counts as changed.
    return now && now->st_size == size_ && sameTime(now->st_mtim, modified_);
}
