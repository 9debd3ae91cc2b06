/*
 * Fills a fixed grid of table cells from a walk-forward summary and writes the same figures as
 * plain text lines. The Column and Row enums index both the table cells and rowNames, so create,
 * show, clear and lines all agree on where each figure sits. create must run first: it sizes the
 * table and gives every cell an item, which show and clear then replace. Every figure passes
 * through figure or percent, so a value reads the same in the table and in the lines.
 */
#include "ui/evaluation/summarytable.h"

#include "core/numberformat.h"

#include <QHeaderView>
#include <QTableWidget>

#include <cmath>

namespace summarytable {

namespace {

// The enumerator values are the cell indices and the counts are the sizes. A new column or row
// goes before its count, and the header labels and rowNames must grow with it.
enum Column { days, mae, rmse, sameSign, columnCount };
enum Row { network, noChange, drift, green, other, ratio, rowCount };

// Four significant digits: enough to tell the rows apart, short enough to read.
QString figure(double value)
{
    // A non-finite value, such as a mean over zero days, shows as a dash instead of a number.
    return std::isfinite(value) ? QString::fromStdString(significantDigits(value, 4)) : QStringLiteral("\u2013");
}

// share is a fraction with no decimals kept: 0.537 becomes "54 %". A non-finite share shows as a
// dash.
QString percent(double share)
{
    return std::isfinite(share) ? QString::fromStdString(fixedDecimals(share * 100, 0)) + QStringLiteral(" %")
                                : QStringLiteral("\u2013");
}

// A new item is made on each call. The table owns it and deletes any item already in the cell, so
// repeated show and clear calls do not pile up items. The flags leave out ItemIsEditable, so the
// cell stays read-only.
void setCell(QTableWidget *table, int row, int column, const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    table->setItem(row, column, item);
}

// With signs false the same-sign cell is blank. The no-change and drift rows use this.
void setFigures(QTableWidget *table, int row, const ErrorFigures &figures, bool signs)
{
    setCell(table, row, days, QString::number(figures.days));
    setCell(table, row, mae, figure(figures.meanAbsoluteError));
    setCell(table, row, rmse, figure(figures.rootMeanSquareError));
    setCell(table, row, sameSign, signs ? percent(figures.sameSignShare) : QString());
}

// This is indexed by Row, so the order must match the enum.
const char *const rowNames[rowCount] = {"network", "no change", "drift", "green days", "other days", "RMSE ratio"};

// For example: "network: 250 days, MAE 1.234, RMSE 1.567, same sign 54 %". The same-sign part is
// left out when signs is false.
QString figuresLine(int row, const ErrorFigures &figures, bool signs)
{
    QString line = QString::fromLatin1(rowNames[row]) + QStringLiteral(": ") + QString::number(figures.days) +
                   QStringLiteral(" days, MAE ") + figure(figures.meanAbsoluteError) + QStringLiteral(", RMSE ") +
                   figure(figures.rootMeanSquareError);
    if (signs)
        line += QStringLiteral(", same sign ") + percent(figures.sameSignShare);
    return line;
}

} // namespace

// The parent owns the table. Rows are the font height plus 8 pixels, columns stretch, and scroll
// bars are off, so all six rows show at once. clear runs last so every cell holds an item before
// the first show.
QTableWidget *create(QWidget *parent)
{
    auto *table = new QTableWidget(rowCount, columnCount, parent);
    table->setObjectName(QStringLiteral("summaryTable"));
    table->setHorizontalHeaderLabels(
        {QStringLiteral("days"), QStringLiteral("MAE"), QStringLiteral("RMSE"), QStringLiteral("same sign")});
    QStringList names;
    for (const char *name : rowNames)
        names << QString::fromLatin1(name);
    table->setVerticalHeaderLabels(names);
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

// The ratio row fills only its RMSE cell. Its other cells keep the blanks that clear put there.
void show(QTableWidget *table, const WalkForwardSummary &summary)
{
    setFigures(table, network, summary.network, true);
    setFigures(table, noChange, summary.noChange, false);
    setFigures(table, drift, summary.drift, false);
    setFigures(table, green, summary.green, true);
    setFigures(table, other, summary.other, true);
    setCell(table, ratio, rmse, figure(summary.rmseRatio));
}

// Every cell gets a fresh empty item, including the three unused cells of the ratio row.
void clear(QTableWidget *table)
{
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column)
            setCell(table, row, column, QString());
    }
}

// The last line has no days or MAE, only the name and the ratio, for example "RMSE ratio 0.9876".
QStringList lines(const WalkForwardSummary &summary)
{
    return {figuresLine(network, summary.network, true),
            figuresLine(noChange, summary.noChange, false),
            figuresLine(drift, summary.drift, false),
            figuresLine(green, summary.green, true),
            figuresLine(other, summary.other, true),
            QString::fromLatin1(rowNames[ratio]) + QStringLiteral(" ") + figure(summary.rmseRatio)};
}

} // namespace summarytable
