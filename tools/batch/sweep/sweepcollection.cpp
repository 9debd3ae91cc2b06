/*
 * Carries out the collect step: each cell of the plan is read once, in order, and given to a
 * summary writer and, when the plan is small enough, to the heat map. SummaryFile gathers the CSV
 * rows in a buffer that it flushes into a FileReplacement, so summary.csv takes its place whole
 * only on commit. The heat map keeps one best result a square, and the exit status is chosen only
 * after both files are written.
 */
#include "sweep/sweepcollection.h"

#include "exitstatus.h"
#include "sweep/cellnames.h"
#include "sweep/cellresult.h"
#include "sweep/sweepheatmap.h"
#include "sweep/sweepsummary.h"
#include "terminaltext.h"

#include "core/fileaccess.h"

#include <QFile>

#include <optional>
#include <string>
#include <vector>

namespace {

// The rows are gathered into writes of about this size.
constexpr std::size_t summaryWrite = 1 << 16;

// summary.csv written beside the old one and put in place whole.
class SummaryFile {
public:
    // The pending text starts as the CSV header, so the header is the first thing written.
    explicit SummaryFile(const SweepFolder &folder)
        : path_(QFile::encodeName(folder.path() + "/summary.csv").toStdString()), replacement_(path_),
          pending_(sweepSummaryHeader())
    {
    }

    void add(const SweepCell &cell, const CellResult &result)
    {
        pending_ += sweepSummaryRow(cell, result);
        // Rows collect until the buffer reaches 1 << 16 = 65536 bytes, then go out in one write,
        // keeping the memory bounded whatever the cell count.
        if (pending_.size() >= summaryWrite)
            flush();
    }

    // False, said on standard error, when the file could not be written.
    [[nodiscard]] bool commit()
    {
        // The rows still pending must be written first, or the last partial buffer would be
        // missing from the file.
        flush();
        if (replacement_.commit() == ErrorNumber::none)
            return true;
        printError("orvenix-batch: could not write " + path_ + ": " + replacement_.failureReason());
        return false;
    }

private:
    void flush()
    {
        replacement_.write(pending_);
        pending_.clear();
    }

    std::string path_;
    FileReplacement replacement_;
    std::string pending_;
};

// summary.png, or why there is none; false when it could not be drawn or written.
bool writeHeatMap(const std::optional<SweepHeatMap> &map, const std::string &refusal, const SweepFolder &folder)
{
    // A plan too large for the map is reported but is not a failure: true keeps the exit status
    // from counting it as an unwritten file.
    if (!map) {
        printError("orvenix-batch: " + refusal + ", so summary.png is not written; summary.csv holds every cell");
        return true;
    }
    const std::optional<QByteArray> png = map->png();
    if (!png) {
        printError("orvenix-batch: the heat map could not be drawn");
        return false;
    }
    return folder.writeFile("summary.png", png->toStdString());
}

} // namespace

int collectSweep(const SweepPlan &plan, const SweepFolder &folder, const DataFingerprint &data)
{
    const std::string refusal = SweepHeatMap::refusal(plan);
    std::optional<SweepHeatMap> map;
    if (refusal.empty())
        map.emplace(plan);
    SummaryFile summary(folder);
    CellNames unfinished;
    for (long long index = 1; index <= plan.cellCount(); ++index) {
        const SweepCell cell = plan.cell(static_cast<int>(index));
        const CellResult result = folder.cellResult(cell.index, data);
        summary.add(cell, result);
        if (map)
            map->add(cell, result);
        // Anything but done counts as unfinished: a missing cell, a failed run, or a cell of other
        // data, which cellResult() reports as failed.
        if (result.status != CellResult::Status::done)
            unfinished.add(cell.index);
    }
    // Writing failures take precedence, so 3 is returned before 4; when summary.csv fails,
    // summary.png is not attempted.
    if (!summary.commit() || !writeHeatMap(map, refusal, folder))
        return exitStatus::notWritten;
    if (unfinished.empty())
        return 0;
    printError("orvenix-batch: cells missing or failed: " + unfinished.text());
    return exitStatus::someCells;
}
