#pragma once

#include "net/walkforward.h"

#include <QString>

#include <vector>

// Writes the test days as a table with the header row day,date,predicted,actual,shape1,shape4,advice
// (numbers %.9g, the lamps' colours as "R G B"), beside the file and renamed into place.
// False when it could not be written.
[[nodiscard]] bool writeWalkForwardCsv(const QString &file, const std::vector<TestDay> &days);
