/*
 * Reads the walk-forward flags of a parsed command line into WalkForwardOptions, or returns an
 * error text when a value is malformed or when --jobs, --csv or --plot appear without
 * --walk-forward.
 */
#include "walkforwardoptions.h"

#include "wholenumber.h"

#include <QStringList>

namespace {

[[nodiscard]] bool readDays(const QString &text, WalkForwardOptions &options)
{
    // "5:3" gives first day 5 and step 3, "5" gives step 1, and "5:3:1" fails the size check.
    const QStringList parts = text.split(':');
    if (parts.size() > 2)
        return false;
    // FIRST must be at least 2 and STEP at least 1, each up to the int maximum; empty or
    // non-numeric parts fail.
    const auto first = wholeNumber(parts[0], 2);
    const auto step = parts.size() == 2 ? wholeNumber(parts[1], 1) : std::optional<int>(1);
    if (!first || !step)
        return false;
    options.firstDay = *first;
    options.step = *step;
    return true;
}

} // namespace

QString WalkForwardFlags::read(const QCommandLineParser &parser, std::optional<WalkForwardOptions> &options) const
{
    if (!parser.isSet(walkForward)) {
        if (parser.isSet(jobs) || parser.isSet(csv) || parser.isSet(plot))
            return "--jobs, --csv and --plot need --walk-forward";
        return {};
    }
    // Filled in a local and assigned to options only at the end, so any error leaves options
    // unchanged.
    WalkForwardOptions read;
    if (!readDays(parser.value(walkForward), read))
        return "--walk-forward needs FIRST[:STEP], whole numbers, FIRST at least 2 and STEP at least 1";
    // Without --jobs the field keeps 0, which means one worker per core.
    if (parser.isSet(jobs)) {
        if (const QString error = readJobs(parser.value(jobs), read.jobs); !error.isEmpty())
            return error;
    }
    read.csvFile = parser.value(csv);
    read.plotFile = parser.value(plot);
    // value() of an unset flag is empty as well, so only a flag that was given with an empty name
    // is an error.
    if ((parser.isSet(csv) && read.csvFile.isEmpty()) || (parser.isSet(plot) && read.plotFile.isEmpty()))
        return "--csv and --plot need a file name";
    options = read;
    return {};
}
