#include "sweep/sweepcommand.h"

#include "exitstatus.h"
#include "sweep/cellnames.h"
#include "sweep/cellrunner.h"
#include "sweep/datafingerprint.h"
#include "sweep/slurmsubmission.h"
#include "sweep/sweepcollection.h"
#include "sweep/sweepfolder.h"
#include "sweep/sweepplan.h"
#include "terminaltext.h"

#include "net/kernelteam.h"

#include <QFile>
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

// The cells first..last without a result of this data. Those made from other data, or by a
// version that recorded none, are named and run again; a cell whose file cannot be read (a pipe,
// a folder) is named and left as it is, counted in `unreadable`.
std::vector<int> cellsToRun(const SweepFolder &folder, const DataFingerprint &data, int first, int last,
                            int &unreadable)
{
    std::vector<int> cells;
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
            cells.push_back(k);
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

int runHere(const SweepPlan &plan, const SweepFolder &folder, const DataFingerprint &data, const SweepOptions &options)
{
    int unreadable = 0;
    const std::vector<int> cells = cellsToRun(folder, data, 1, plan.cellCount(), unreadable);
    const int workers = options.jobs > 0 ? options.jobs : processorCores();
    const int running = std::max(1, std::min(workers, static_cast<int>(cells.size())));
    static_cast<void>(CellRunner(plan, folder, data).run(cells, workers, std::max(1, workers / running)));
    return collectSweep(plan, folder, data);
}

int runRange(const SweepPlan &plan, const SweepFolder &folder, const DataFingerprint &data, const SweepOptions &options)
{
    if (options.lastCell > plan.cellCount()) {
        printError("orvenix-batch: the plan has " + std::to_string(plan.cellCount()) + " cells, not " +
                   std::to_string(options.lastCell));
        return exitStatus::usage;
    }
    int unreadable = 0;
    const auto cells = cellsToRun(folder, data, options.firstCell, options.lastCell, unreadable);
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
        return collectSweep(plan, folder, *data);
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
