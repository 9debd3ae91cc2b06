#include "sweep/sweepcommand.h"

#include "exitstatus.h"
#include "sweep/cellnames.h"
#include "sweep/cellresult.h"
#include "sweep/cellrunner.h"
#include "sweep/datafingerprint.h"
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

// The cells first..last without a result of this data. Those made from other data, or by a
// version that recorded none, are named and run again; a cell whose file cannot be read (a pipe,
// a folder) is named and left as it is, counted in `unreadable`.
std::vector<const SweepCell *> cellsToRun(const SweepPlan &plan, const SweepFolder &folder, const DataFingerprint &data,
                                          int first, int last, int &unreadable)
{
    std::vector<const SweepCell *> cells;
    CellNames otherData;
    for (int k = first; k <= last; ++k) {
        const CellReading cell = folder.readCell(k, data);
        if (cell.state == CellReading::State::unreadable) {
            printError("orvenix-batch: cell " + std::to_string(k) + ": " +
                       QFile::encodeName(folder.cellPath(k)).toStdString() + ": " + cell.reason +
                       "; it is left as it is");
            ++unreadable;
            continue;
        }
        if (cell.state == CellReading::State::otherData)
            otherData.add(k);
        if (cell.state != CellReading::State::present)
            cells.push_back(&plan.cells[k - 1]);
    }
    if (!otherData.empty())
        printError("orvenix-batch: cells made from other data than " + QFile::encodeName(data.path()).toStdString() +
                   " holds now run again: " + otherData.text());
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

int collect(const SweepPlan &plan, const SweepFolder &folder, const DataFingerprint &data)
{
    std::vector<CellResult> results;
    std::string unfinished;
    for (const SweepCell &cell : plan.cells) {
        results.push_back(folder.cellResult(cell.index, data));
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

int runHere(const SweepPlan &plan, const SweepFolder &folder, const DataFingerprint &data, const SweepOptions &options)
{
    int unreadable = 0;
    const auto cells = cellsToRun(plan, folder, data, 1, static_cast<int>(plan.cells.size()), unreadable);
    const int workers = options.jobs > 0 ? options.jobs : processorCores();
    const int running = std::max(1, std::min(workers, static_cast<int>(cells.size())));
    static_cast<void>(CellRunner(plan, folder, data).run(cells, workers, std::max(1, workers / running)));
    return collect(plan, folder, data);
}

int runRange(const SweepPlan &plan, const SweepFolder &folder, const DataFingerprint &data, const SweepOptions &options)
{
    if (options.lastCell > static_cast<int>(plan.cells.size())) {
        printError("orvenix-batch: the plan has " + std::to_string(plan.cells.size()) + " cells, not " +
                   std::to_string(options.lastCell));
        return exitStatus::usage;
    }
    int unreadable = 0;
    const auto cells = cellsToRun(plan, folder, data, options.firstCell, options.lastCell, unreadable);
    const int left = CellRunner(plan, folder, data).run(cells, 1, taskJobs(options));
    return left + unreadable == 0 ? 0 : exitStatus::someCells;
}

// The steps that read the cells, each checking them against the quote file as it is now.
int runStep(const SweepPlan &plan, const SweepFolder &folder, const SweepOptions &options)
{
    std::string error;
    const std::optional<DataFingerprint> data = DataFingerprint::ofFile(plan.quoteFile, error);
    if (!data) {
        printError("orvenix-batch: " + error);
        return exitStatus::noData;
    }
    switch (options.step) {
    case SweepOptions::Step::runCells:
        return runRange(plan, folder, *data, options);
    case SweepOptions::Step::collect:
        return collect(plan, folder, *data);
    default:
        return runHere(plan, folder, *data, options);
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
    // The lock comes before the plan's record, so a sweep refused here has written nothing.
    SweepFolder folder(options.results);
    if (const auto refused = folder.prepare(reading.plan->hash, options.step == SweepOptions::Step::runAndCollect))
        return *refused;
    if (options.step == SweepOptions::Step::slurm)
        return SlurmSubmission(*reading.plan, folder, options).run();
    return runStep(*reading.plan, folder, options);
}
