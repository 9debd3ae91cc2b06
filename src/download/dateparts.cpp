/*
 * Turns the three date boxes into the texts and Unix-second period a download's URLs use.
 * fromBoxes takes the leading number of each box and keeps the boxes' texts as typed. From the
 * numbers it derives the month less one, the start year, the month name and, through periodOf, the
 * period.
 */
#include "download/dateparts.h"

#include "core/numberformat.h"
#include "core/numbertext.h"

#include <array>
#include <chrono>
#include <cmath>

namespace {

const std::array<const char *, 13> monthNames = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string monthNameOf(double month)
{
    const double rounded = std::nearbyint(month);
    return rounded >= 0 && rounded <= 12 ? std::string(monthAbbreviation(int(rounded))) : "";
}

std::int64_t unixSeconds(std::chrono::sys_days day)
{
    return std::chrono::duration_cast<std::chrono::seconds>(day.time_since_epoch()).count();
}

// A day past the month's end runs on into the next month, as a calendar counts on.
std::optional<DateParts::Period> periodOf(double month, double day, double year)
{
    using namespace std::chrono;
    const double m = std::nearbyint(month), d = std::nearbyint(day), y = std::nearbyint(year);
    // A year of at least 3 keeps the start year, two earlier, at 1 or later.
    if (m < 1 || m > 12 || d < 1 || d > 31 || y < 3 || y > 9999)
        return std::nullopt;
    const auto at = [&](double inYear) {
        // Day d is the month's first plus d - 1 days, so day 30 of month 2 lands early in month 3.
        return sys_days(std::chrono::year(int(inYear)) / unsigned(m) / 1) + days(int(d) - 1);
    };
    // The end adds a day, so the whole last day lies inside the period.
    return DateParts::Period{unixSeconds(at(y - 2)), unixSeconds(at(y) + days(1))};
}

} // namespace

std::string_view monthAbbreviation(int month)
{
    return month >= 1 && month <= 12 ? monthNames[std::size_t(month)] : "";
}

DateParts DateParts::fromBoxes(std::string_view month, std::string_view day, std::string_view year)
{
    const double monthNumber = leadingNumber(month).value;
    const double yearNumber = leadingNumber(year).value;
    DateParts parts;
    const double month0 = monthNumber - 1;
    parts.month0 = (month0 >= 0 ? "0" : "") + shortestDecimal(month0);
    parts.dayText = std::string(day);
    parts.yearText = std::string(year);
    parts.startYear = shortestDecimal(yearNumber - 2);
    parts.monthText = std::string(month);
    parts.monthName = monthNameOf(monthNumber);
    parts.period = periodOf(monthNumber, leadingNumber(day).value, yearNumber);
    return parts;
}
