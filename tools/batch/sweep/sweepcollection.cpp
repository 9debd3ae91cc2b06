#include "sweep/sweepcollection.h"

#include "exitstatus.h"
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

constexpr qint64 maxCellBytes = 64 * 1024 * 1024;
// The rows are gathered into writes of about this size.
constexpr std::size_t summaryWrite = 1 << 16;

// A cell's result as its file tells it; missing when it has none.
CellResult cellResult(const SweepFolder &folder, int index)
{
    QFile file(folder.cellPath(index));
    return file.open(QIODevice::ReadOnly) ? CellResult::read(file.read(maxCellBytes)) : CellResult();
}

// The cells missing or failed: the first few named, the rest counted.
class UnfinishedCells {
public:
    void add(int index)
    {
        if (named_.size() < namedCells)
            named_.push_back(index);
        else
            ++more_;
    }
    [[nodiscard]] bool empty() const { return named_.empty(); }
    // "1, 2, 3, 4, 5 and 999995 more"
    [[nodiscard]] std::string text() const
    {
        std::string text;
        for (const int index : named_)
            text += (text.empty() ? "" : ", ") + std::to_string(index);
        return more_ == 0 ? text : text + " and " + std::to_string(more_) + " more";
    }

private:
    static constexpr std::size_t namedCells = 5;
    std::vector<int> named_;
    long long more_ = 0;
};

// summary.csv written beside the old one and put in place whole.
class SummaryFile {
public:
    explicit SummaryFile(const SweepFolder &folder)
        : path_(QFile::encodeName(folder.path() + "/summary.csv").toStdString()), replacement_(path_),
          pending_(sweepSummaryHeader())
    {
    }

    void add(const SweepCell &cell, const CellResult &result)
    {
        pending_ += sweepSummaryRow(cell, result);
        if (pending_.size() >= summaryWrite)
            flush();
    }

    // False, said on standard error, when the file could not be written.
    [[nodiscard]] bool commit()
    {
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

int collectSweep(const SweepPlan &plan, const SweepFolder &folder)
{
    const std::string refusal = SweepHeatMap::refusal(plan);
    std::optional<SweepHeatMap> map;
    if (refusal.empty())
        map.emplace(plan);
    SummaryFile summary(folder);
    UnfinishedCells unfinished;
    for (long long index = 1; index <= plan.cellCount(); ++index) {
        const SweepCell cell = plan.cell(static_cast<int>(index));
        const CellResult result = cellResult(folder, cell.index);
        summary.add(cell, result);
        if (map)
            map->add(cell, result);
        if (result.status != CellResult::Status::done)
            unfinished.add(cell.index);
    }
    if (!summary.commit() || !writeHeatMap(map, refusal, folder))
        return exitStatus::notWritten;
    if (unfinished.empty())
        return 0;
    printError("orvenix-batch: cells missing or failed: " + unfinished.text());
    return exitStatus::someCells;
}
