#pragma once

#include <QString>

#include <limits>
#include <optional>

// A flag's whole number within [low, high] (blanks around it allowed), or nothing.
[[nodiscard]] std::optional<int> wholeNumber(const QString &text, int low, int high = std::numeric_limits<int>::max());

// --jobs TEXT into `jobs`: a whole number from 1 to 1024 (more would only take memory). The
// error's text, empty when it was read.
[[nodiscard]] QString readJobs(const QString &text, int &jobs);
