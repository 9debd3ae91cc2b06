#include "ui/evaluation/summarytable.h"

#include "core/numberformat.h"

#include <QHeaderView>
#include <QTableWidget>

#include <cmath>

namespace summarytable {

namespace {

enum Column { days, mae, rmse, sameSign, columnCount };
enum Row { network, noChange, drift, green, other, ratio, rowCount };

// Four significant digits: enough to tell the rows apart, short enough to read.
QString figure(double value)
{
    return std::isfinite(value) ? QString::fromStdString(significantDigits(value, 4)) : QStringLiteral("\u2013");
}

QString percent(double share)
{
    return std::isfinite(share) ? QString::fromStdString(fixedDecimals(share * 100, 0)) + QStringLiteral(" %")
                                : QStringLiteral("\u2013");
}

void setCell(QTableWidget *table, int row, int column, const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    table->setItem(row, column, item);
}

void setFigures(QTableWidget *table, int row, const ErrorFigures &figures, bool signs)
{
    setCell(table, row, days, QString::number(figures.days));
    setCell(table, row, mae, figure(figures.meanAbsoluteError));
    setCell(table, row, rmse, figure(figures.rootMeanSquareError));
    setCell(table, row, sameSign, signs ? percent(figures.sameSignShare) : QString());
}

} // namespace

QTableWidget *create(QWidget *parent)
{
    auto *table = new QTableWidget(rowCount, columnCount, parent);
    table->setObjectName(QStringLiteral("summaryTable"));
    table->setHorizontalHeaderLabels(
        {QStringLiteral("days"), QStringLiteral("MAE"), QStringLiteral("RMSE"), QStringLiteral("same sign")});
    table->setVerticalHeaderLabels({QStringLiteral("network"), QStringLiteral("no change"), QStringLiteral("drift"),
                                    QStringLiteral("green days"), QStringLiteral("other days"),
                                    QStringLiteral("RMSE ratio")});
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::NoFocus);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    clear(table);
    return table;
}

void show(QTableWidget *table, const WalkForwardSummary &summary)
{
    setFigures(table, network, summary.network, true);
    setFigures(table, noChange, summary.noChange, false);
    setFigures(table, drift, summary.drift, false);
    setFigures(table, green, summary.green, true);
    setFigures(table, other, summary.other, true);
    setCell(table, ratio, rmse, figure(summary.rmseRatio));
}

void clear(QTableWidget *table)
{
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column)
            setCell(table, row, column, QString());
    }
}

} // namespace summarytable
