#pragma once

#include "net/walkforward.h"

#include <string>
#include <vector>

// The test days as a table with the header row day,date,predicted,actual,shape1,shape4,advice
// (numbers %.9g, the lamps' colours as "R G B"). The date, text from the quote file, is written
// as a spreadsheet cannot take it for a formula: see textCell.
std::string walkForwardCsv(const std::vector<TestDay> &days);

// A text cell by the usual rules: an apostrophe before a text starting with =, +, - or @ (a
// spreadsheet would run it as a formula), then quotes around it when it holds a comma, a quote
// (doubled), a line feed or a carriage return.
std::string textCell(const std::string &text);
