#include "sweep/sweepcommand.h"

#include "exitstatus.h"
#include "sweep/cellresult.h"
#include "sweep/cellrunner.h"
#include "sweep/slurmsubmission.h"
#include "sweep/sweepfolder.h"
#include "sweep/sweepheatmap.h"
#include "sweep/sweepplan.h"
#include "sweep/sweepsummary.h"
#include "terminaltext.h"

#include "net/kernelteam.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr qint64 maxCellBytes = 64 * 1024 * 1024;

void listCells(const SweepPlan &plan)
{
    for (const SweepCell &cell : plan.cells) {
        const std::string line = std::to_string(cell.index) + " group=" + std::to_string(cell.group) + " tickers=\"" +
                                 cell.tickers + "\" target=" + cell.target + " days=" + std::to_string(cell.days) +
                                 " horizon=" + std::to_string(cell.horizon()) + " shape=" + cell.shape +
                                 " schedule=" + cell.schedule + '\n';
        const std::string shown = terminalText(line);
        std::fwrite(shown.data(), 1, shown.size(), stdout);
    }
}

std::vector<const SweepCell *> cellsToRun(const SweepPlan &plan, const SweepFolder &folder, int first, int last)
{
    std::vector<const SweepCell *> cells;
    for (int k = first; k <= last; ++k) {
        if (!folder.hasCell(k))
            cells.push_back(&plan.cells[k - 1]);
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

int collect(const SweepPlan &plan, const SweepFolder &folder)
{
    std::vector<CellResult> results;
    std::string unfinished;
    for (const SweepCell &cell : plan.cells) {
        QFile file(folder.cellPath(cell.index));
        results.push_back(file.open(QIODevice::ReadOnly) ? CellResult::read(file.read(maxCellBytes)) : CellResult());
        if (results.back().status != CellResult::Status::done)
            unfinished += (unfinished.empty() ? "" : ", ") + std::to_string(cell.index);
    }
    const QByteArray csv = sweepSummaryCsv(plan, results);
    const std::optional<QByteArray> png = SweepHeatMap(plan, results).png();
    if (!png)
        printError("orvenix-batch: the heat map could not be drawn");
    if (!folder.writeFile("summary.csv", csv.toStdString()) || !png ||
        !folder.writeFile("summary.png", png->toStdString()))
        return exitStatus::notWritten;
    if (unfinished.empty())
        return 0;
    printError("orvenix-batch: cells missing or failed: " + unfinished);
    return exitStatus::someCells;
}

int runHere(const SweepPlan &plan, const SweepFolder &folder, const SweepOptions &options)
{
    const std::vector<const SweepCell *> cells = cellsToRun(plan, folder, 1, static_cast<int>(plan.cells.size()));
    const int workers = options.jobs > 0 ? options.jobs : processorCores();
    const int running = std::max(1, std::min(workers, static_cast<int>(cells.size())));
    static_cast<void>(CellRunner(plan, folder).run(cells, workers, std::max(1, workers / running)));
    return collect(plan, folder);
}

int runRange(const SweepPlan &plan, const SweepFolder &folder, const SweepOptions &options)
{
    if (options.lastCell > static_cast<int>(plan.cells.size())) {
        printError("orvenix-batch: the plan has " + std::to_string(plan.cells.size()) + " cells, not " +
                   std::to_string(options.lastCell));
        return exitStatus::usage;
    }
    const auto cells = cellsToRun(plan, folder, options.firstCell, options.lastCell);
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
        return collect(plan, folder);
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
