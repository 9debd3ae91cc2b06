#pragma once

#include "fetchoptions.h"
#include "sweep/sweepoptions.h"
#include "walkforwardoptions.h"

#include "net/sensitivity.h"

#include <QStringList>

#include <array>
#include <optional>
#include <string>
#include <vector>

// The sensitivity scroll bar's value held for a number of passes.
struct ScheduleStep {
    int sensitivity = sensitivity::design;
    int passes = 10;
};

// What one headless run does; every member starts at the program's default.
struct BatchOptions {
    std::string file;
    std::string tickers = "INTC, CSCO, AMD, QQQQ";
    std::array<std::string, 4> positions{"2", "1", "6", "7"}; // ticker, date, close, volume
    std::optional<std::string> ticker;                        // none: the first of the group
    int sliderDays = 21;
    std::optional<std::string> levels; // typed into levelCountBox
    std::optional<std::array<std::string, 4>>
        sizes; // typed into level1SizeBox, level2SizeBox, level3SizeBox, level4SizeBox
    std::vector<ScheduleStep> schedule{ScheduleStep{}};
    std::optional<WalkForwardOptions> walkForward; // none: a plain run
    std::optional<FetchOptions> fetch;             // a fetch instead of a run; no other flag counts
    std::optional<SweepOptions> sweep;             // a sweep instead of a run; its own flags and --jobs

    bool reshapes() const { return levels.has_value() || sizes.has_value(); }
};

struct BatchCommandLine {
    enum class Outcome { run, help, usageError };
    Outcome outcome = Outcome::run;
    BatchOptions options;
    std::string message; // the usage error, or the help or version text
};

// arguments[0] is the program's name.
[[nodiscard]] BatchCommandLine parseBatchCommandLine(const QStringList &arguments);
