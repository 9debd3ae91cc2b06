/*
 * Builds the walk-forward table as CSV bytes in memory. The output is a header row, then one row
 * per test day. Each row holds the day number, the date as an escaped text cell, the predicted and
 * actual change to nine significant digits, both lamps as space-separated R G B values, and the
 * advice as its integer.
 */
#include "walkforwardcsv.h"

#include "core/numberformat.h"

#include <QByteArray>

namespace {

QByteArray colour(const Rgb &rgb)
{
    return QByteArray::number(rgb.red) + ' ' + QByteArray::number(rgb.green) + ' ' + QByteArray::number(rgb.blue);
}

QByteArray number(double value)
{
    return QByteArray::fromStdString(significantDigits(value, 9));
}

QByteArray row(const TestDay &day)
{
    return QByteArray::number(day.day) + ',' + textCell(day.date) + ',' + number(day.end.predictedChange) + ',' +
           number(day.actual) + ',' + colour(day.end.matchLamp) + ',' + colour(day.end.sensitivityLamp) + ',' +
           QByteArray::number(static_cast<int>(day.end.advice)) + '\n';
}

} // namespace

QByteArray textCell(const std::string &text)
{
    QByteArray cell = QByteArray::fromStdString(text);
    // A leading =, +, - or @ gets an apostrophe so a spreadsheet reads the cell as text rather
    // than a formula; a date of -5 becomes '-5.
    if (!cell.isEmpty() && QByteArray("=+-@").contains(cell.front()))
        cell.prepend('\'');
    // Quoting runs after the prefix, so the apostrophe ends up inside the quotes; a"b becomes
    // "a""b", and an empty cell stays empty.
    if (cell.contains(',') || cell.contains('"') || cell.contains('\n') || cell.contains('\r'))
        cell = '"' + cell.replace("\"", "\"\"") + '"';
    return cell;
}

QByteArray walkForwardCsv(const std::vector<TestDay> &days)
{
    QByteArray text = "day,date,predicted,actual,shape1,shape4,advice\n";
    for (const TestDay &day : days)
        text += row(day);
    return text;
}
