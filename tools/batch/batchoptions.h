#pragma once

#include "fetchoptions.h"
#include "networkoptions.h"
#include "sweep/sweepoptions.h"
#include "walkforwardoptions.h"

#include "net/runrecipe.h"

#include <QStringList>

#include <array>
#include <optional>
#include <string>
#include <vector>

// What one headless run does; every member starts at the program's default.
struct BatchOptions : RunRecipe {
    std::string file;
    std::string tickers = "INTC, CSCO, AMD, QQQQ";
    std::array<std::string, 4> positions{"2", "1", "6", "7"}; // ticker, date, close, volume
    std::optional<std::string> ticker;                        // none: the first of the group
    std::optional<WalkForwardOptions> walkForward;            // none: a plain run
    NetworkFileOptions network;                               // --load-net and --save-net
    std::optional<FetchOptions> fetch;                        // a fetch instead of a run; no other flag counts
    std::optional<SweepOptions> sweep;                        // a sweep instead of a run; its own flags and --jobs
};

struct BatchCommandLine {
    enum class Outcome { run, help, usageError };
    Outcome outcome = Outcome::run;
    BatchOptions options;
    std::string message; // the usage error, or the help or version text
};

// arguments[0] is the program's name.
[[nodiscard]] BatchCommandLine parseBatchCommandLine(const QStringList &arguments);
