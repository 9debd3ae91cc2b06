#pragma once

#include "core/canvas.h"

#include <cstdint>

// A picture the chart is drawn on: a Canvas that also tells its line width and counts the changes
// to what it shows (anything drawn, cleared or erased, a new size or scale), so the chart can leave
// alone what is still there.
class ChartCanvas : public Canvas {
public:
    virtual int drawWidth() const = 0;
    virtual std::uint64_t changeCount() const = 0;
};
