/*
 * Formats summary.csv as a fixed header, then one row per cell. Each row gives the cell's plan
 * fields, the result's eleven figures and a status column, with text fields passed through
 * textCell().
 */
#include "sweep/sweepsummary.h"

#include "core/numberformat.h"
#include "net/walkforwardcsv.h"

namespace {

std::string number(double value)
{
    // Nine significant digits are kept for every floating figure.
    return significantDigits(value, 9);
}

std::string status(const CellResult &result)
{
    switch (result.status) {
    case CellResult::Status::missing:
        return "missing";
    case CellResult::Status::failed:
        // The error is free text, so the whole status goes through textCell().
        return textCell("failed: " + result.error);
    case CellResult::Status::done:
        break;
    }
    return "done";
}

std::string figures(const CellResult &r)
{
    if (r.status != CellResult::Status::done)
        return std::string(11, ',');
    return std::to_string(r.testDays) + ',' + number(r.networkMae) + ',' + number(r.networkRmse) + ',' +
           number(r.networkSameSign) + ',' + number(r.noChangeMae) + ',' + number(r.noChangeRmse) + ',' +
           number(r.driftMae) + ',' + number(r.driftRmse) + ',' + number(r.rmseRatio) + ',' +
           std::to_string(r.greenDays) + ',' + number(r.greenSameSign) + ',';
}

} // namespace

std::string sweepSummaryHeader()
{
    return "index,group,target,days,horizon,levels,sizes,schedule,test_days,network_mae,network_rmse,"
           "network_same_sign,no_change_mae,no_change_rmse,drift_mae,drift_rmse,rmse_ratio,green_days,"
           "green_same_sign,status\n";
}

std::string sweepSummaryRow(const SweepCell &cell, const CellResult &result)
{
    // The shape splits at its first colon: "3:8,8,4,2" gives levels "3" and sizes "8,8,4,2", while
    // "default" leaves both empty.
    const std::string levels = cell.defaultShape() ? "" : cell.shape.substr(0, cell.shape.find(':'));
    const std::string sizes = cell.defaultShape() ? "" : cell.shape.substr(cell.shape.find(':') + 1);
    return std::to_string(cell.index) + ',' + textCell(cell.tickers) + ',' + textCell(cell.target) + ',' +
           std::to_string(cell.days) + ',' + std::to_string(cell.horizon()) + ',' + textCell(levels) + ',' +
           textCell(sizes) + ',' + textCell(cell.schedule) + ',' + figures(result) + status(result) + '\n';
}
