#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

#include <ctime>

// The quote file a sweep's cells are made from, as it was when the sweep began: its size, its
// modification time and the SHA-256 of its bytes. Each cell records it, so a cell made from other
// data is told apart from the cells of this data.
class DataFingerprint {
public:
    // The file's fingerprint, read once and bounded as a quote file is (never waiting on a pipe);
    // nothing when it cannot be read, `error` then saying why.
    [[nodiscard]] static std::optional<DataFingerprint> ofFile(const QString &path, std::string &error);

    [[nodiscard]] QString path() const { return path_; }
    // "size=N modified=YYYY-MM-DDTHH:MM:SS.NNNNNNNNNZ sha256=HEX", as a cell records it.
    [[nodiscard]] std::string text() const;
    // True when a cell's record names the same bytes: the same size and SHA-256. A copy of the
    // file, or a fetch that brought the same bytes, keeps its cells.
    [[nodiscard]] bool sameData(std::string_view record) const;
    // True while the file has the size and modification time it had when it was read, so a cell
    // that ran meanwhile ran on these bytes.
    [[nodiscard]] bool unchanged() const;

private:
    QString path_;
    long long size_ = 0;
    timespec modified_{};
    QByteArray sha256_; // hex
};
