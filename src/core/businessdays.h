#pragma once

#include <optional>
#include <string>
#include <string_view>

// The date that lies the given number of business days (Monday to Friday; holidays are not
// known) after a quote file's date, written as the date was: YYYYMMDD or YYYY-MM-DD (any one
// separator). Nothing when the date is in neither form, is no calendar day or the days are
// negative or beyond any horizon.
std::optional<std::string> businessDaysAfter(std::string_view date, int days);
