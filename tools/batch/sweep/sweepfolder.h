#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string_view>

// A sweep's results folder: the plan's hash (plan.sha256), the cell results (cells/K.txt, each
// put in place whole), the Slurm logs (logs/) and the lock the sweeps on it share.
class SweepFolder {
public:
    explicit SweepFolder(const QString &path);
    SweepFolder(const SweepFolder &) = delete;
    SweepFolder &operator=(const SweepFolder &) = delete;
    ~SweepFolder();

    // Makes the folders and records the plan's hash, or checks it against the one recorded. An
    // exit status on failure, said on standard error: 3 when the folder cannot be written, 1 for
    // another plan's folder.
    [[nodiscard]] std::optional<int> prepare(const QByteArray &planHash);
    // A whole sweep takes the lock alone, the cell runs of an array share it, so a local sweep
    // and a cluster's never write the same folder at once. False, said on standard error, when
    // the lock is taken.
    [[nodiscard]] bool lock(bool alone);

    [[nodiscard]] QString path() const { return path_; }
    [[nodiscard]] QString cellPath(int index) const;
    [[nodiscard]] bool hasCell(int index) const;
    // The cell's result put in place whole; false, said on standard error, when it failed.
    [[nodiscard]] bool writeCell(int index, std::string_view bytes) const;
    // Writes a file of the folder whole (summary.csv, the job scripts); false, said, on failure.
    [[nodiscard]] bool writeFile(const QString &name, std::string_view bytes) const;

private:
    QString path_;
    int lockDescriptor_ = -1;
};
