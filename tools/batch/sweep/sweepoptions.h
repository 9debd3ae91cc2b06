#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>

#include <optional>

// What a sweep command does: the plan, its results folder and which of the sweep's steps.
struct SweepOptions {
    enum class Step { runAndCollect, list, runCells, collect, slurm };
    QString plan;
    QString results;
    Step step = Step::runAndCollect;
    int firstCell = 0; // runCells: the cells first..last, counted from 1
    int lastCell = 0;
    int jobs = 0; // 0: the default (runCells: SLURM_CPUS_PER_TASK, else the cores)
    QString slurmArguments;
    bool submit = true;
};

// The sweep flags of the command line. --jobs is the walk-forward's flag, read here too.
struct SweepFlags {
    QCommandLineOption sweep{"sweep",
                             "Sweep: run the walk-forwards of a JSON plan's cells (groups x targets x days x shapes "
                             "x schedules) on this machine, then collect them.",
                             "PLAN"};
    QCommandLineOption results{"results", "Sweep: the results folder (required with --sweep).", "DIR"};
    QCommandLineOption cells{"cells", "Sweep: list the cells, one line each, and exit."};
    QCommandLineOption cell{"cell", "Sweep: run cell K only.", "K"};
    QCommandLineOption cellRange{"cell-range", "Sweep: run the cells A to B only.", "A:B"};
    QCommandLineOption collect{"collect", "Sweep: write summary.csv and summary.png from the cell results."};
    QCommandLineOption slurm{"slurm", "Sweep: submit the cells as a Slurm job array and a collect job."};
    QCommandLineOption slurmArgs{"slurm-args", "Sweep: sbatch options for both jobs (partition, time, ...).", "ARGS"};
    QCommandLineOption noSubmit{"no-submit", "Sweep: with --slurm, only write the job scripts."};

    QList<QCommandLineOption> all() const
    {
        return {sweep, results, cells, cell, cellRange, collect, slurm, slurmArgs, noSubmit};
    }

    // Reads the flags of a parse that succeeded, options left empty without --sweep; an empty
    // text when they are valid.
    [[nodiscard]] QString read(const QCommandLineParser &parser, const QCommandLineOption &jobs,
                               std::optional<SweepOptions> &options) const;

private:
    [[nodiscard]] QString readStep(const QCommandLineParser &parser, SweepOptions &options) const;
    [[nodiscard]] QString readSlurm(const QCommandLineParser &parser, SweepOptions &options) const;
};
