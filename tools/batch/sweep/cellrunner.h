#pragma once

#include "sweep/datafingerprint.h"
#include "sweep/sweepfolder.h"
#include "sweep/sweepplan.h"

#include <vector>

// Runs a sweep's cells: each is `orvenix-batch --walk-forward` with the cell's flags, run as a
// child of this program, so a cell's result is what that command prints, by the same code. Its
// standard output becomes the cell's file, put in place only once the walk-forward ended, with
// the data's fingerprint. Once the quote file changed, no cell result is written and no cell
// starts: the cells are left for a rerun on the new data.
class CellRunner {
public:
    CellRunner(const SweepPlan &plan, const SweepFolder &folder, const DataFingerprint &data)
        : plan_(plan), folder_(folder), data_(data)
    {
    }

    // Runs the cells on `workers` threads, each walk-forward with `jobs` threads; progress on
    // standard error when it is a terminal. The number of cells left without a result (a
    // killed or failed walk-forward, a result that could not be written, a change of the quote
    // file), each said on standard error.
    [[nodiscard]] int run(const std::vector<int> &cells, int workers, int jobs) const; // cells by index

private:
    // False when the cell is left without a result.
    [[nodiscard]] bool runCell(const SweepCell &cell, int jobs) const;

    const SweepPlan &plan_;
    const SweepFolder &folder_;
    const DataFingerprint &data_;
};
