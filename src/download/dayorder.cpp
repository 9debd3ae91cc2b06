/*
 * Orders a ticker's rows oldest day first, dropping repeated days and the oldest days beyond those
 * kept.
 */
#include "download/dayorder.h"

#include "download/replydate.h"

#include <algorithm>
#include <limits>
#include <utility>

DayOrder orderByDay(std::vector<QuoteRow> &rows, std::size_t keptDays)
{
    std::vector<std::pair<int, std::size_t>> days; // each row's day and its place in the reply
    days.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        days.emplace_back(replyDay(rows[i].date).value_or(std::numeric_limits<int>::min()), i);
    // Pairs sort by day and then by place, so the last of a day's rows in the reply ends its run
    // and is the one kept.
    std::sort(days.begin(), days.end());
    std::vector<QuoteRow> ordered;
    ordered.reserve(days.size());
    for (std::size_t i = 0; i < days.size(); ++i)
        if (i + 1 == days.size() || days[i + 1].first != days[i].first)
            ordered.push_back(std::move(rows[days[i].second]));
    DayOrder order;
    order.repeated = rows.size() - ordered.size();
    if (ordered.size() > keptDays) {
        order.older = ordered.size() - keptDays;
        ordered.erase(ordered.begin(), ordered.begin() + std::ptrdiff_t(order.older));
    }
    rows = std::move(ordered);
    return order;
}
