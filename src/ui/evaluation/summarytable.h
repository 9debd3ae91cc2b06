#pragma once

#include "net/walkforwardstatistics.h"

#include <QStringList>

class QTableWidget;
class QWidget;

// The summary of an evaluation as a table: a row each for the network, no change, the drift,
// the network on green days and on the other days (days, MAE, RMSE and, for the network's rows,
// the share of days with the actual change's sign), and a last row with the RMSE ratio.
namespace summarytable {

[[nodiscard]] QTableWidget *create(QWidget *parent);
void show(QTableWidget *table, const WalkForwardSummary &summary);
// Every figure blank.
void clear(QTableWidget *table);
// The same rows as lines of text, the figures written as the table writes them.
[[nodiscard]] QStringList lines(const WalkForwardSummary &summary);

} // namespace summarytable
