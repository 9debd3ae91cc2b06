#pragma once

#include <cstddef>
#include <vector>

// A store's values by column and day, holding only the columns and days written so far: every
// other place reads as 0, as in a table of them all, so that a store that loads a few days (or
// none) neither fills nor maps a table of the store's whole capacity.
class SeriesTable {
public:
    double at(int column, int day) const { return holds(column, day) ? values_[index(column, day)] : 0.0; }
    // Grows the table to the place when it lies beyond it; the new places hold 0.
    double &at(int column, int day)
    {
        if (!holds(column, day))
            grow(column, day);
        return values_[index(column, day)];
    }

    // The places the table holds.
    std::size_t size() const { return values_.size(); }

    void swap(SeriesTable &other) noexcept;

    // Equal when every place reads the same in both, however far each has grown.
    friend bool operator==(const SeriesTable &a, const SeriesTable &b);

private:
    bool holds(int column, int day) const
    {
        return static_cast<unsigned>(column) < static_cast<unsigned>(columns_) &&
               static_cast<unsigned>(day) < static_cast<unsigned>(days_);
    }
    std::size_t index(int column, int day) const
    {
        return static_cast<std::size_t>(column) * static_cast<std::size_t>(days_) + static_cast<std::size_t>(day);
    }
    void grow(int column, int day);

    std::vector<double> values_; // column c's days 0..days_-1, then column c+1's
    int columns_ = 0;
    int days_ = 0;
};
