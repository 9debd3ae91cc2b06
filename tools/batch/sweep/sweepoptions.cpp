/*
 * Turns the sweep flags of a parsed command line into SweepOptions, or into the text of the first
 * error found. read() checks --sweep, --results and --jobs first. It then hands over to
 * readStep(), which allows at most one step flag, and for --slurm readSlurm() checks the texts
 * that the job scripts must carry. The caller's options are filled only after every check passes;
 * an error leaves them as they were.
 */
#include "sweep/sweepoptions.h"

#include "sweep/sbatchtext.h"
#include "wholenumber.h"

#include <QFileInfo>
#include <QStringList>

namespace {

[[nodiscard]] bool readRange(const QString &text, SweepOptions &options)
{
    // Only exactly two parts are accepted: "3:7" gives cells 3 to 7, "7:3" is refused, and "3:4:5"
    // splits into three parts and is refused. The options are written only after both numbers
    // pass, so a refusal leaves them untouched.
    const QStringList parts = text.split(':');
    if (parts.size() != 2)
        return false;
    const auto first = wholeNumber(parts[0], 1);
    const auto last = wholeNumber(parts[1], 1);
    if (!first || !last || *last < *first)
        return false;
    options.firstCell = *first;
    options.lastCell = *last;
    return true;
}

} // namespace

QString SweepFlags::readStep(const QCommandLineParser &parser, SweepOptions &options) const
{
    // Each flag counts as 0 or 1, so any two step flags together are refused. At most one branch
    // below then sets the step, and with none set the step stays runAndCollect.
    const int steps = int(parser.isSet(cells)) + int(parser.isSet(cell)) + int(parser.isSet(cellRange)) +
                      int(parser.isSet(collect)) + int(parser.isSet(slurm));
    if (steps > 1)
        return "--cells, --cell, --cell-range, --collect and --slurm exclude each other";
    if (parser.isSet(cells))
        options.step = SweepOptions::Step::list;
    if (parser.isSet(collect))
        options.step = SweepOptions::Step::collect;
    if (parser.isSet(slurm))
        options.step = SweepOptions::Step::slurm;
    if (parser.isSet(cell)) {
        const auto k = wholeNumber(parser.value(cell), 1);
        if (!k)
            return "--cell needs a whole number of at least 1";
        options.step = SweepOptions::Step::runCells;
        options.firstCell = options.lastCell = *k;
    }
    if (parser.isSet(cellRange)) {
        if (!readRange(parser.value(cellRange), options))
            return "--cell-range needs A:B, whole numbers from 1 with A at most B";
        options.step = SweepOptions::Step::runCells;
    }
    // This check comes after the step flags, so two step flags are reported before a misplaced
    // --slurm-args.
    if ((parser.isSet(slurmArgs) || parser.isSet(noSubmit)) && !parser.isSet(slurm))
        return "--slurm-args and --no-submit need --slurm";
    return parser.isSet(slurm) ? readSlurm(parser, options) : QString();
}

// Refused before anything is written: what the job scripts could not carry exactly.
QString SweepFlags::readSlurm(const QCommandLineParser &parser, SweepOptions &options) const
{
    // Both fields are set before the checks, but read() copies the options out only when this
    // returns empty.
    options.slurmArguments = parser.value(slurmArgs);
    options.submit = !parser.isSet(noSubmit);
    if (const QString lineBreak = lineBreakIn(options.slurmArguments); !lineBreak.isEmpty())
        return "--slurm-args cannot hold " + lineBreak + ", which would end its line of the job scripts";
    // The folder is made absolute against the current directory, because that full path is what
    // the job scripts would carry.
    const QString held = logFolderRefusal(QFileInfo(options.results).absoluteFilePath());
    if (!held.isEmpty())
        return "--slurm: the results folder's path holds " + held +
               ", which Slurm's job scripts cannot carry; choose another folder";
    return {};
}

QString SweepFlags::read(const QCommandLineParser &parser, const QCommandLineOption &jobs,
                         std::optional<SweepOptions> &options) const
{
    if (!parser.isSet(sweep)) {
        // Every sweep flag without --sweep is an error. --jobs is not in all(), so it stays valid
        // on its own for the walk-forward.
        for (const QCommandLineOption &option : all()) {
            if (parser.isSet(option))
                return "--" + option.names().first() + " needs --sweep";
        }
        return {};
    }
    SweepOptions read;
    read.plan = parser.value(sweep);
    read.results = parser.value(results);
    if (read.plan.isEmpty() || read.results.isEmpty())
        return "--sweep needs a plan file and --results a folder";
    if (parser.isSet(jobs)) {
        if (const QString error = readJobs(parser.value(jobs), read.jobs); !error.isEmpty())
            return error;
    }
    if (const QString error = readStep(parser, read); !error.isEmpty())
        return error;
    // The caller's options are assigned only here, after every check has passed.
    options = read;
    return {};
}
