#include "sweep/sweepsummary.h"

#include "core/numberformat.h"
#include "net/walkforwardcsv.h"

namespace {

QByteArray textCellBytes(const std::string &text)
{
    return QByteArray::fromStdString(textCell(text));
}

QByteArray number(double value)
{
    return QByteArray::fromStdString(significantDigits(value, 9));
}

QByteArray status(const CellResult &result)
{
    switch (result.status) {
    case CellResult::Status::missing:
        return "missing";
    case CellResult::Status::failed:
        return textCellBytes("failed: " + result.error);
    case CellResult::Status::done:
        break;
    }
    return "done";
}

QByteArray figures(const CellResult &r)
{
    if (r.status != CellResult::Status::done)
        return QByteArray(",").repeated(11);
    return QByteArray::number(r.testDays) + ',' + number(r.networkMae) + ',' + number(r.networkRmse) + ',' +
           number(r.networkSameSign) + ',' + number(r.noChangeMae) + ',' + number(r.noChangeRmse) + ',' +
           number(r.driftMae) + ',' + number(r.driftRmse) + ',' + number(r.rmseRatio) + ',' +
           QByteArray::number(r.greenDays) + ',' + number(r.greenSameSign) + ',';
}

QByteArray row(const SweepCell &cell, const CellResult &result)
{
    const std::string levels = cell.defaultShape() ? "" : cell.shape.substr(0, cell.shape.find(':'));
    const std::string sizes = cell.defaultShape() ? "" : cell.shape.substr(cell.shape.find(':') + 1);
    return QByteArray::number(cell.index) + ',' + textCellBytes(cell.tickers) + ',' + textCellBytes(cell.target) + ',' +
           QByteArray::number(cell.days) + ',' + QByteArray::number(cell.horizon()) + ',' + textCellBytes(levels) +
           ',' + textCellBytes(sizes) + ',' + textCellBytes(cell.schedule) + ',' + figures(result) + status(result) +
           '\n';
}

} // namespace

QByteArray sweepSummaryCsv(const SweepPlan &plan, const std::vector<CellResult> &results)
{
    QByteArray text = "index,group,target,days,horizon,levels,sizes,schedule,test_days,network_mae,network_rmse,"
                      "network_same_sign,no_change_mae,no_change_rmse,drift_mae,drift_rmse,rmse_ratio,green_days,"
                      "green_same_sign,status\n";
    for (std::size_t i = 0; i < plan.cells.size(); ++i)
        text += row(plan.cells[i], results[i]);
    return text;
}
