#include "core/businessdays.h"

#include "core/quotedate.h"

#include <algorithm>
#include <chrono>

namespace {

// About 4000 years of business days: far beyond any horizon, well within the calendar's range.
constexpr int maxDays = 1'000'000;

std::string padded(unsigned value, std::size_t width)
{
    std::string digits = std::to_string(value);
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

} // namespace

std::optional<std::string> businessDaysAfter(std::string_view date, int days)
{
    using namespace std::chrono;
    const std::optional<year_month_day> start = quoteDate(date);
    if (!start)
        return std::nullopt;
    if (days < 0 || days > maxDays)
        return std::nullopt;
    // Every 5 business days are 7 calendar days, whatever day they start on.
    sys_days at = sys_days{*start} + std::chrono::days{7 * (days / 5)};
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
