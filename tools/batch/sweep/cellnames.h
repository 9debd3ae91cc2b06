#pragma once

#include <string>

// Cell numbers named in one line of bounded length: the first few, then how many more.
class CellNames {
public:
    void add(int index);
    [[nodiscard]] bool empty() const { return count_ == 0; }
    // "3, 5, 8" or "1, 2, 3, 4, 5 and 995 more".
    [[nodiscard]] std::string text() const;

private:
    static constexpr int shown = 5;
    std::string named_;
    long long count_ = 0;
};
