#include "core/businessdays.h"

#include <algorithm>
#include <charconv>
#include <chrono>

namespace {

// About 4000 years of business days: far beyond any horizon, well within the calendar's range.
constexpr int maxDays = 1'000'000;

std::optional<int> digitsAt(std::string_view text, std::size_t start, std::size_t count)
{
    const std::string_view digits = text.substr(start, count);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    const char *first = digits.data();
    const auto [end, error] = std::from_chars(first, first + count, value);
    if (error != std::errc() || end != first + count)
        return std::nullopt;
    return value;
}

std::string padded(unsigned value, std::size_t width)
{
    std::string digits = std::to_string(value);
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

} // namespace

std::optional<std::chrono::sys_days> quoteDay(std::string_view date)
{
    using namespace std::chrono;
    const bool separated = date.size() == 10;
    if (!separated && date.size() != 8)
        return std::nullopt;
    const char separator = separated ? date[4] : '\0';
    if (separated && (date[7] != separator || (separator >= '0' && separator <= '9')))
        return std::nullopt;
    const std::size_t monthAt = separated ? 5 : 4, dayAt = separated ? 8 : 6;
    const auto yearValue = digitsAt(date, 0, 4), monthValue = digitsAt(date, monthAt, 2),
               dayValue = digitsAt(date, dayAt, 2);
    if (!yearValue || !monthValue || !dayValue)
        return std::nullopt;
    const year_month_day named{year{*yearValue}, month{unsigned(*monthValue)}, day{unsigned(*dayValue)}};
    if (!named.ok())
        return std::nullopt;
    return sys_days{named};
}

std::optional<std::string> businessDaysAfter(std::string_view date, int days)
{
    using namespace std::chrono;
    const std::optional<sys_days> start = quoteDay(date);
    if (!start || days < 0 || days > maxDays)
        return std::nullopt;
    // Every 5 business days are 7 calendar days, whatever day they start on.
    sys_days at = *start + std::chrono::days{7 * (days / 5)};
    for (int left = days % 5; left > 0;) {
        at += std::chrono::days{1};
        const weekday weekdayAt{at};
        if (weekdayAt != Saturday && weekdayAt != Sunday)
            --left;
    }
    const year_month_day end{at};
    const std::string separatorText = date.size() == 10 ? std::string(1, date[4]) : std::string();
    return padded(unsigned(int(end.year())), 4) + separatorText + padded(unsigned(end.month()), 2) + separatorText +
           padded(unsigned(end.day()), 2);
}
