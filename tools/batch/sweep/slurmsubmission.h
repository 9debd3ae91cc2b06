#pragma once

#include "sweep/sweepfolder.h"
#include "sweep/sweepoptions.h"
#include "sweep/sweepplan.h"

#include <QString>

// A sweep as Slurm jobs: DIR/sweep.sbatch, a job array whose tasks each run a contiguous range
// of cells (never more tasks than the cluster's MaxArraySize), and DIR/collect.sbatch, which
// collects once the array has ended however it ended. Logs go to DIR/logs. The results folder
// must be one the nodes share, and its path one the scripts' header can carry (logFolderRefusal(),
// which the flags check): the header quotes it for sbatch and the commands quote it for sh.
class SlurmSubmission {
public:
    SlurmSubmission(const SweepPlan &plan, const SweepFolder &folder, const SweepOptions &options);

    // Writes both scripts and, when asked, submits them and prints their job ids. The exit
    // status.
    [[nodiscard]] int run() const;

    // The cluster's MaxArraySize from `scontrol show config`, 1001 when it cannot be read.
    [[nodiscard]] static int maxArraySize();
    // The array script for `tasks` tasks of `cellsPerTask` cells.
    [[nodiscard]] QString arrayScript(int tasks, int cellsPerTask) const;
    [[nodiscard]] QString collectScript() const;

private:
    [[nodiscard]] QString header(const QString &name, const QString &log) const;
    [[nodiscard]] QString command(const QString &step) const;
    [[nodiscard]] int submit() const;

    const SweepPlan &plan_;
    const SweepFolder &folder_;
    const SweepOptions &options_;
};
