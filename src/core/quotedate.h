#pragma once

#include <chrono>
#include <optional>
#include <string_view>

// A quote file's date as a calendar day: YYYYMMDD or YYYY-MM-DD (any one separator that is not
// a digit). Nothing when the text is in neither form or names no calendar day.
[[nodiscard]] std::optional<std::chrono::year_month_day> quoteDate(std::string_view text);
