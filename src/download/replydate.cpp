/*
 * Reads a service's date text by trying four layouts in turn and turns the first that matches into
 * a day count through std::chrono, which also rejects days the calendar lacks. Texts are split on
 * '-' or '/' into views of the original, and digit runs are checked by length before being summed
 * into ints.
 */
#include "download/replydate.h"

#include "download/dateparts.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

bool isDigits(std::string_view text, std::size_t minLength, std::size_t maxLength)
{
    return text.size() >= minLength && text.size() <= maxLength &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Digits already checked, at most eight of them.
int valueOf(std::string_view digits)
{
    int value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

std::optional<int> dayOf(int year, int month, int day)
{
    using namespace std::chrono;
    const year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                              std::chrono::day(unsigned(day))};
    if (!date.ok())
        return std::nullopt;
    // sys_days counts from 1970-01-01, so 2024-01-02 gives 19724.
    return int(sys_days(date).time_since_epoch().count());
}

std::vector<std::string_view> partsOf(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(separator, from);
        // Once no separator remains, at is npos and at - from wraps around, so substr takes the
        // rest of the text; "a--b" yields three parts with an empty middle.
        parts.push_back(text.substr(from, at - from));
        if (at == std::string_view::npos)
            return parts;
        from = at + 1;
    }
}

int monthNamed(std::string_view name)
{
    for (int month = 1; month <= 12; ++month)
        if (std::equal(name.begin(), name.end(), monthAbbreviation(month).begin(), monthAbbreviation(month).end(),
                       [](char a, char b) { return (a | 0x20) == (b | 0x20); }))
            return month;
    // Zero is no valid month, so dayOf rejects the date and an unknown month name gives none.
    return 0;
}

int fullYear(std::string_view digits)
{
    const int year = valueOf(digits);
    // Two digits pivot at 69: "68" gives 2068 and "69" gives 1969.
    return digits.size() == 4 ? year : year + (year >= 69 ? 1900 : 2000);
}

} // namespace

std::optional<int> replyDay(std::string_view date)
{
    if (isDigits(date, 8, 8))
        return dayOf(valueOf(date.substr(0, 4)), valueOf(date.substr(4, 2)), valueOf(date.substr(6, 2)));
    const std::vector<std::string_view> dashed = partsOf(date, '-');
    if (dashed.size() == 3 && isDigits(dashed[0], 4, 4) && isDigits(dashed[1], 1, 2) && isDigits(dashed[2], 1, 2))
        return dayOf(valueOf(dashed[0]), valueOf(dashed[1]), valueOf(dashed[2]));
    // The size check leaves out three-digit years, so only two or four digits pass.
    if (dashed.size() == 3 && isDigits(dashed[0], 1, 2) && dashed[1].size() == 3 && isDigits(dashed[2], 2, 4) &&
        dashed[2].size() != 3)
        return dayOf(fullYear(dashed[2]), monthNamed(dashed[1]), valueOf(dashed[0]));
    if (const auto us = partsOf(date, '/');
        us.size() == 3 && isDigits(us[0], 1, 2) && isDigits(us[1], 1, 2) && isDigits(us[2], 4, 4))
        return dayOf(valueOf(us[2]), valueOf(us[0]), valueOf(us[1]));
    return std::nullopt;
}
