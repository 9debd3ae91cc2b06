// Feeds arbitrary bytes to the sweep plan reader, as a plan file may hold anything. Any crash or
// sanitizer report is a finding, and so is a plan read whose cells the walk-forward's command
// line would refuse or name otherwise: every value was checked by that command line's rules, and
// a cell's ticker names are the quote file's bytes that the command line makes of them.
#include "sweep/sweepplan.h"
#include "batchoptions.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

// The plans' folder, holding the quote file "quotes.txt" that the seeds name.
QString planFolder()
{
    static QTemporaryDir folder;
    static const bool written = [] {
        QFile quotes(folder.filePath("quotes.txt"));
        return quotes.open(QIODevice::WriteOnly) &&
               quotes.write("20070102,\tINTC,\t20.45,\t20.55,\t20.21,\t20.25,\t62476416\n") > 0;
    }();
    if (!written)
        std::abort();
    return folder.path();
}

void checkCell(const SweepPlan &plan, int index)
{
    const SweepCell cell = plan.cell(index);
    if (cell.index != index || cell.group < 1 || cell.group > static_cast<int>(plan.groups.size()))
        std::abort();
    const BatchCommandLine line = parseBatchCommandLine(QStringList{"orvenix-batch"} +
                                                        plan.walkForwardArguments(cell, 1));
    if (line.outcome != BatchCommandLine::Outcome::run || line.options.tickers != cell.tickers ||
        line.options.ticker != cell.target)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(bytes), static_cast<qsizetype>(size));
    const SweepPlanReading reading = readSweepPlanText(text, planFolder());
    if (!reading.plan) {
        if (reading.error.empty())
            std::abort();
        return 0;
    }
    const SweepPlan &plan = *reading.plan;
    if (plan.cellCount() < 1 || plan.hash.size() != 64)
        std::abort();
    checkCell(plan, 1);
    checkCell(plan, plan.cellCount() / 2 + 1);
    checkCell(plan, plan.cellCount());
    return 0;
}
