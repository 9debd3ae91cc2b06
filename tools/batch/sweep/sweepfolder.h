#pragma once

#include "sweep/cellresult.h"
#include "sweep/datafingerprint.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

// A cell's file as read: the walk-forward's output it holds, or why it is not a result of this
// sweep's data.
struct CellReading {
    enum class State { missing, present, otherData, unreadable };
    State state = State::missing;
    QByteArray output;  // present: the walk-forward's output, without the data record
    std::string reason; // otherData and unreadable: why, in a few words ("not a regular file")
};

// A sweep's results folder: the plan's hash (plan.sha256), the cell results (cells/K.txt, each
// put in place whole, the walk-forward's output and a last line `data=` recording the quote
// file it was made from), the Slurm logs (logs/) and the lock the sweeps on it share. Every file
// of it is read without waiting on a pipe and only when it is a regular file of bounded size.
class SweepFolder {
public:
    explicit SweepFolder(const QString &path);
    SweepFolder(const SweepFolder &) = delete;
    SweepFolder &operator=(const SweepFolder &) = delete;
    ~SweepFolder();

    // Makes the folders, takes the lock, then checks the plan's hash against the one recorded or
    // records it. A whole sweep (`alone`) holds the lock alone, the cell runs of an array, a
    // collect and a Slurm submission share it, so a local sweep and a cluster's never write the
    // same folder at once; a plan is recorded only while the lock is held alone, so two sweeps
    // starting on a new folder cannot both record theirs. An exit status on failure, said on
    // standard error: 3 when the folder cannot be written; 1 for another plan's folder, cells
    // without a recorded plan, a plan record that cannot be read, or the lock taken.
    [[nodiscard]] std::optional<int> prepare(const QByteArray &planHash, bool alone);

    [[nodiscard]] QString path() const { return path_; }
    [[nodiscard]] QString cellPath(int index) const;
    [[nodiscard]] CellReading readCell(int index, const DataFingerprint &data) const;
    // The cell's result for the summary: missing, failed with the reading's reason, or what the
    // walk-forward's output says.
    [[nodiscard]] CellResult cellResult(int index, const DataFingerprint &data) const;
    // The cell's result with the data's record put in place whole; false, said on standard
    // error, when it failed.
    [[nodiscard]] bool writeCell(int index, std::string_view bytes, const DataFingerprint &data) const;
    // Writes a file of the folder whole (summary.csv, the job scripts); false, said, on failure.
    [[nodiscard]] bool writeFile(const QString &name, std::string_view bytes) const;

private:
    [[nodiscard]] bool makeFolders() const;
    // Takes the lock alone or shared, or turns the lock held into that; false, said, when taken.
    [[nodiscard]] bool lock(bool alone);
    [[nodiscard]] std::optional<int> checkPlan(const QByteArray &planHash, bool mayRecord) const;
    [[nodiscard]] bool holdsCells() const;

    QString path_;
    int lockDescriptor_ = -1;
};
