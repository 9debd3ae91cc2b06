#include "sweep/cellrunner.h"

#include "exitstatus.h"
#include "terminaltext.h"

#include "core/numberformat.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// Cells done and left and an estimate of the time left, rewritten in place on one line.
class CellProgress {
public:
    explicit CellProgress(int total) : total_(total), shown_(isatty(fileno(stderr)) != 0) {}

    void cellEnded()
    {
        const std::lock_guard guard(mutex_);
        ++done_;
        if (!shown_)
            return;
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start_;
        const std::string line = "\rcells done " + std::to_string(done_) + ", left " + std::to_string(total_ - done_) +
                                 ", about " + fixedDecimals(spent.count() / done_ * (total_ - done_), 0) +
                                 " s left   " + (done_ == total_ ? "\n" : "");
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
    }

private:
    std::mutex mutex_;
    int done_ = 0;
    int total_;
    bool shown_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// The walk-forward's own reason, one line, for the cell's error result; the program's name that
// starts it is dropped, as the sweep's own messages name the program already.
std::string reason(const QByteArray &errors)
{
    static const QByteArray program = "orvenix-batch: ";
    QByteArray line = errors.trimmed().split('\n').constFirst();
    if (line.startsWith(program))
        line = line.mid(program.size());
    return terminalText(line.isEmpty() ? "no reason given" : line.toStdString());
}

// A walk-forward refused for its data or flags gives the same answer every time: the cell's
// result says so. Anything else (a kill, too little memory, an unwritten output) may pass.
bool lastingFailure(int status)
{
    return status == exitStatus::usage || status == exitStatus::noData;
}

} // namespace

bool CellRunner::runCell(const SweepCell &cell, int jobs) const
{
    QProcess process;
    // A cell's walk-forward ends with the sweep that started it.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process.start(QCoreApplication::applicationFilePath(), plan_.walkForwardArguments(cell, jobs));
    process.closeWriteChannel();
    const bool ended = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit;
    const QByteArray output = process.readAllStandardOutput();
    const QByteArray errors = process.readAllStandardError();
    const std::string name = "orvenix-batch: cell " + std::to_string(cell.index);
    if (!data_.unchanged())
        return false;
    if (ended && process.exitCode() == 0)
        return folder_.writeCell(cell.index, output.toStdString(), data_);
    if (ended && lastingFailure(process.exitCode())) {
        printError(name + " failed: " + reason(errors));
        return folder_.writeCell(cell.index, "error=" + reason(errors) + '\n', data_);
    }
    printError(name + " did not finish" + (ended ? ": " + reason(errors) : std::string(", so it is left for a rerun")));
    return false;
}

int CellRunner::run(const std::vector<int> &cells, int workers, int jobs) const
{
    std::atomic<std::size_t> next = 0;
    std::atomic<int> left = 0;
    CellProgress progress(static_cast<int>(cells.size()));
    auto work = [&] {
        for (std::size_t i = next++; i < cells.size(); i = next++) {
            if (!data_.unchanged() || !runCell(plan_.cell(cells[i]), jobs))
                ++left;
            progress.cellEnded();
        }
    };
    std::vector<std::jthread> threads;
    for (int w = 1; w < workers && static_cast<std::size_t>(w) < cells.size(); ++w)
        threads.emplace_back(work);
    work();
    threads.clear();
    if (!data_.unchanged())
        printError("orvenix-batch: " + QFile::encodeName(data_.path()).toStdString() +
                   " changed during the sweep; the cells not done before are left for a rerun");
    return left;
}
