#pragma once

#include "walkforwardoptions.h"

#include "core/fileaccess.h"

#include <QString>

#include <optional>
#include <string_view>

// A file a walk-forward writes (its table or its plot): opened before the run, so one that cannot
// be written fails at once rather than after hours, and filled after it. It is put in place as
// every replaced file is (FileReplacement: a link's target replaced, its mode kept, a device
// written directly), and what failed is named on standard error with the system's reason.
class OutputFile {
public:
    // No output when the name is empty.
    explicit OutputFile(const QString &name);

    // False, with "cannot write NAME: REASON" on standard error, when the file cannot be made.
    bool open();
    // Writes the bytes and puts the file in place; false, with "could not write NAME: REASON" on
    // standard error, when that failed. Does nothing when there is no output.
    bool write(std::string_view bytes);
    bool wanted() const { return !name_.isEmpty(); }

private:
    QString name_;
    std::optional<FileReplacement> replacement_;
};

// The table and the plot of a walk-forward.
struct WalkForwardOutputs {
    explicit WalkForwardOutputs(const WalkForwardOptions &walk) : csv(walk.csvFile), plot(walk.plotFile) {}
    // Both opened; false at the first that cannot be, named on standard error.
    bool open() { return csv.open() && plot.open(); }

    OutputFile csv;
    OutputFile plot;
};
