#include "sweep/sweepcommand.h"

#include "exitstatus.h"
#include "sweep/cellrunner.h"
#include "sweep/slurmsubmission.h"
#include "sweep/sweepcollection.h"
#include "sweep/sweepfolder.h"
#include "sweep/sweepplan.h"
#include "terminaltext.h"

#include "net/kernelteam.h"

#include <QString>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// One line a cell, made as it is written. The names are the quote file's Latin-1 bytes: the
// terminal gets them in UTF-8, as the plan wrote them.
void listCells(const SweepPlan &plan)
{
    for (long long index = 1; index <= plan.cellCount(); ++index) {
        const SweepCell cell = plan.cell(static_cast<int>(index));
        const std::string line = std::to_string(cell.index) + " group=" + std::to_string(cell.group) + " tickers=\"" +
                                 cell.tickers + "\" target=" + cell.target + " days=" + std::to_string(cell.days) +
                                 " horizon=" + std::to_string(cell.horizon()) + " shape=" + cell.shape +
                                 " schedule=" + cell.schedule + '\n';
        const QByteArray shown = QString::fromLatin1(terminalText(line)).toUtf8();
        std::fwrite(shown.constData(), 1, static_cast<std::size_t>(shown.size()), stdout);
    }
}

std::vector<int> cellsToRun(const SweepFolder &folder, int first, int last)
{
    std::vector<int> cells;
    for (long long k = first; k <= last; ++k) {
        if (!folder.hasCell(static_cast<int>(k)))
            cells.push_back(static_cast<int>(k));
    }
    return cells;
}

// A cluster task's walk-forward takes the CPUs Slurm gave it.
int taskJobs(const SweepOptions &options)
{
    if (options.jobs > 0)
        return options.jobs;
    const int cpus = qEnvironmentVariableIntValue("SLURM_CPUS_PER_TASK");
    return cpus > 0 ? cpus : processorCores();
}

int runHere(const SweepPlan &plan, const SweepFolder &folder, const SweepOptions &options)
{
    const std::vector<int> cells = cellsToRun(folder, 1, plan.cellCount());
    const int workers = options.jobs > 0 ? options.jobs : processorCores();
    const int running = std::max(1, std::min(workers, static_cast<int>(cells.size())));
    static_cast<void>(CellRunner(plan, folder).run(cells, workers, std::max(1, workers / running)));
    return collectSweep(plan, folder);
}

int runRange(const SweepPlan &plan, const SweepFolder &folder, const SweepOptions &options)
{
    if (options.lastCell > plan.cellCount()) {
        printError("orvenix-batch: the plan has " + std::to_string(plan.cellCount()) + " cells, not " +
                   std::to_string(options.lastCell));
        return exitStatus::usage;
    }
    const auto cells = cellsToRun(folder, options.firstCell, options.lastCell);
    return CellRunner(plan, folder).run(cells, 1, taskJobs(options)) == 0 ? 0 : exitStatus::someCells;
}

int runStep(const SweepPlan &plan, SweepFolder &folder, const SweepOptions &options)
{
    using Step = SweepOptions::Step;
    if (options.step == Step::slurm)
        return SlurmSubmission(plan, folder, options).run();
    if (!folder.lock(options.step == Step::runAndCollect))
        return exitStatus::usage;
    switch (options.step) {
    case Step::runCells:
        return runRange(plan, folder, options);
    case Step::collect:
        return collectSweep(plan, folder);
    default:
        return runHere(plan, folder, options);
    }
}

} // namespace

int runSweep(const SweepOptions &options)
{
    const SweepPlanReading reading = readSweepPlan(options.plan);
    if (!reading.plan) {
        printError("orvenix-batch: " + reading.error);
        return exitStatus::usage;
    }
    if (options.step == SweepOptions::Step::list) {
        listCells(*reading.plan);
        return 0;
    }
    SweepFolder folder(options.results);
    if (const auto refused = folder.prepare(reading.plan->hash))
        return *refused;
    return runStep(*reading.plan, folder, options);
}
