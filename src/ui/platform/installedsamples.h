#pragma once

#include <QString>

#include <optional>

// The sample quotes' folder installed with the program: PREFIX/share/orvenix/samples for a
// program in PREFIX/bin. None when it is missing, as for a program run from its build folder.
std::optional<QString> installedSamplesFolder(const QString &programFolder);
