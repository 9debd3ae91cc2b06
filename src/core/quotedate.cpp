/*
 * Checks the two fixed-width layouts by position, reads each digit group with from_chars and
 * leaves impossible days, such as February 29 of a non-leap year, to year_month_day::ok.
 */
#include "core/quotedate.h"

#include <algorithm>
#include <charconv>

namespace {

std::optional<int> digitsAt(std::string_view text, std::size_t start, std::size_t count)
{
    const std::string_view digits = text.substr(start, count);
    // from_chars for int accepts a leading minus, so every character must be a digit first.
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    const char *first = digits.data();
    const auto [end, error] = std::from_chars(first, first + count, value);
    if (error != std::errc() || end != first + count)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<std::chrono::year_month_day> quoteDate(std::string_view text)
{
    using namespace std::chrono;
    const bool separated = text.size() == 10;
    if (!separated && text.size() != 8)
        return std::nullopt;
    const char separator = separated ? text[4] : '\0';
    // The characters at offsets 4 and 7 must match and not be digits, so ten digits in a row are
    // rejected.
    if (separated && (text[7] != separator || (separator >= '0' && separator <= '9')))
        return std::nullopt;
    const std::size_t monthAt = separated ? 5 : 4, dayAt = separated ? 8 : 6;
    const auto yearValue = digitsAt(text, 0, 4), monthValue = digitsAt(text, monthAt, 2),
               dayValue = digitsAt(text, dayAt, 2);
    if (!yearValue || !monthValue || !dayValue)
        return std::nullopt;
    // A month 13 or a day 00 fails ok() here.
    const year_month_day date{year{*yearValue}, month{unsigned(*monthValue)}, day{unsigned(*dayValue)}};
    if (!date.ok())
        return std::nullopt;
    return date;
}
