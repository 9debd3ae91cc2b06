#pragma once

#include "net/sensitivity.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The sensitivity scroll bar's value held for a number of passes.
struct ScheduleStep {
    int sensitivity = sensitivity::design;
    int passes = 10;

    bool operator==(const ScheduleStep &) const = default;
};

// How a run without a window trains once its data is loaded: the days slider, the shape fields
// as typed (none: the shape the load proposes) and the scroll bar's schedule. orvenix-batch and
// the window's out-of-sample evaluation run the same recipe.
struct RunRecipe {
    int sliderDays = 21;
    std::optional<std::string> levels; // typed into levelCountBox
    std::optional<std::array<std::string, 4>>
        sizes; // typed into level1SizeBox, level2SizeBox, level3SizeBox, level4SizeBox
    std::vector<ScheduleStep> schedule{ScheduleStep{}};

    bool reshapes() const { return levels.has_value() || sizes.has_value(); }
    bool operator==(const RunRecipe &) const = default;
};
