#include "core/seriestable.h"

#include <algorithm>
#include <utility>

namespace {

// Days are added by doubling from a few, so a load of a few lines stays small (a fuzz run makes
// millions of them) and a column written day after day is copied about ten times on its way to
// the store's 2,000 values.
constexpr int fewestDays = 4;

} // namespace

void SeriesTable::swap(SeriesTable &other) noexcept
{
    values_.swap(other.values_);
    std::swap(columns_, other.columns_);
    std::swap(days_, other.days_);
}

bool operator==(const SeriesTable &a, const SeriesTable &b)
{
    const int columns = std::max(a.columns_, b.columns_);
    const int days = std::max(a.days_, b.days_);
    for (int c = 0; c < columns; ++c)
        for (int d = 0; d < days; ++d)
            if (a.at(c, d) != b.at(c, d))
                return false;
    return true;
}

void SeriesTable::grow(int column, int day)
{
    const int columns = std::max(columns_, column + 1);
    if (day < days_) {
        // New columns go after the last one: the vector grows in place, its capacity by doubling.
        values_.resize(static_cast<std::size_t>(columns) * static_cast<std::size_t>(days_));
        columns_ = columns;
        return;
    }
    const int days = std::max({day + 1, 2 * days_, fewestDays});
    std::vector<double> values(static_cast<std::size_t>(columns) * static_cast<std::size_t>(days), 0.0);
    for (int c = 0; c < columns_; ++c)
        std::copy_n(values_.begin() + static_cast<std::ptrdiff_t>(index(c, 0)), days_,
                    values.begin() + static_cast<std::ptrdiff_t>(c) * days);
    values_.swap(values);
    columns_ = columns;
    days_ = days;
}
