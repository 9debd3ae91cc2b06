#pragma once

// orvenix-batch's exit statuses besides 0 after a run.
namespace exitStatus {
inline constexpr int usage = 1;       // a missing or malformed flag, a ticker outside the loaded group
inline constexpr int noData = 2;      // the load yields no data, a fetch finds no ticker
inline constexpr int notWritten = 3;  // the output, a walk-forward's table or plot, the saved network not written
inline constexpr int someTickers = 4; // a fetch found some of its tickers, not all (nothing written)
inline constexpr int someCells = 4;   // a sweep's cells are missing or failed
inline constexpr int outOfMemory = 5; // too little memory for the run, or for a walk-forward's one worker
inline constexpr int failed = 6;      // an unforeseen failure, its reason on standard error
inline constexpr int badNetwork = 7;  // --load-net's file cannot be read or is not a network file, or
                                      // its quote file is not found
} // namespace exitStatus
