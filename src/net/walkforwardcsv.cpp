/*
 * Writes the test days as comma-separated text, one row per day after the header. The date goes
 * through textCell, and the numbers are given to nine significant digits.
 */
#include "net/walkforwardcsv.h"

#include "core/numberformat.h"

#include <string_view>

namespace {

std::string colour(const Rgb &rgb)
{
    return std::to_string(rgb.red) + ' ' + std::to_string(rgb.green) + ' ' + std::to_string(rgb.blue);
}

std::string number(double value)
{
    return significantDigits(value, 9);
}

std::string row(const TestDay &day)
{
    // The advice is written as the enum's underlying integer.
    return std::to_string(day.day) + ',' + textCell(day.date) + ',' + number(day.end.predictedChange) + ',' +
           number(day.actual) + ',' + colour(day.end.matchLamp) + ',' + colour(day.end.sensitivityLamp) + ',' +
           std::to_string(static_cast<int>(day.end.advice)) + '\n';
}

} // namespace

std::string textCell(const std::string &text)
{
    std::string cell = text;
    // The apostrophe goes in before any quoting, so it ends up inside the quotes: "-1,5" becomes
    // "'-1,5" in quotes.
    if (!cell.empty() && std::string_view("=+-@").find(cell.front()) != std::string_view::npos)
        cell.insert(0, 1, '\'');
    if (cell.find_first_of(",\"\n\r") == std::string::npos)
        return cell;
    std::string quoted = "\"";
    // Each quote is doubled: a"b becomes "a""b".
    for (const char c : cell) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}

std::string walkForwardCsv(const std::vector<TestDay> &days)
{
    std::string text = "day,date,predicted,actual,shape1,shape4,advice\n";
    for (const TestDay &day : days)
        text += row(day);
    return text;
}
