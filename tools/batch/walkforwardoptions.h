#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>

#include <optional>

// What a walk-forward evaluation does besides the flags of a plain run.
struct WalkForwardOptions {
    int firstDay = 2;
    int step = 1;
    int jobs = 0;     // worker threads; 0: one for each core
    QString csvFile;  // empty: no table
    QString plotFile; // empty: no plot
};

// The walk-forward flags of the command line.
struct WalkForwardFlags {
    QCommandLineOption walkForward{"walk-forward",
                                   "Walk-forward evaluation: a complete run on the data as of each test day "
                                   "FIRST, FIRST + STEP, ... up to N - h (STEP default 1).",
                                   "FIRST[:STEP]"};
    QCommandLineOption jobs{"jobs", "Walk-forward and sweep: worker threads (default: one for each core).", "N"};
    QCommandLineOption csv{"csv", "Walk-forward: write the table of test days to FILE.", "FILE"};
    QCommandLineOption plot{"plot", "Walk-forward: draw predicted against actual change into a PNG file.", "FILE.png"};

    QList<QCommandLineOption> all() const { return {walkForward, jobs, csv, plot}; }

    // Reads the flags of a parse that succeeded; an empty text when they are valid.
    [[nodiscard]] QString read(const QCommandLineParser &parser, std::optional<WalkForwardOptions> &options) const;
};
