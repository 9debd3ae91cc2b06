#pragma once

#include "core/loadrequest.h"
#include "net/runrecipe.h"

#include <string>

// What an out-of-sample evaluation runs, as plain values taken from the main window: the load
// of the data on show, the chosen ticker, the run's recipe (days slider, shape as typed,
// schedule), and the loaded day count and horizon, which give the first test day's default.
struct EvaluationSetup {
    LoadRequest request;
    std::string ticker;
    RunRecipe recipe;
    int dayCount = 0;
    int horizon = 0;

    static constexpr int defaultTestDays = 250;
    static constexpr int defaultStep = 5;

    // The first of the last defaultTestDays test days, never before day 2.
    [[nodiscard]] int defaultFirstDay() const;
    bool operator==(const EvaluationSetup &) const = default;
};

// Why test days from `firstDay` by `step` cannot be run on dayCount days with the horizon, in
// words for the user; empty when they can.
[[nodiscard]] std::string testDaysRefusal(int firstDay, int step, int dayCount, int horizon);

// The schedule in words: "sensitivity 20000 for 2 passes, then 31768 for 1 pass".
[[nodiscard]] std::string scheduleInWords(const RunRecipe &recipe);
