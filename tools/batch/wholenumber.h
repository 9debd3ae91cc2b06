#pragma once

#include <QString>

#include <limits>
#include <optional>

// A flag's whole number within [low, high] (blanks around it allowed), or nothing.
[[nodiscard]] std::optional<int> wholeNumber(const QString &text, int low, int high = std::numeric_limits<int>::max());
