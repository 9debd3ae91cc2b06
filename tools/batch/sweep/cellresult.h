#pragma once

#include <QByteArray>

#include <string>

// What a cell's file says: the walk-forward's summary figures, or why it failed.
struct CellResult {
    enum class Status { missing, failed, done };
    Status status = Status::missing;
    std::string error;
    int testDays = 0;
    double networkMae = 0, networkRmse = 0, networkSameSign = 0;
    double noChangeMae = 0, noChangeRmse = 0;
    double driftMae = 0, driftRmse = 0;
    double rmseRatio = 0;
    int greenDays = 0;
    double greenSameSign = 0;

    // A cell file's contents; a file without every summary line reads as failed.
    [[nodiscard]] static CellResult read(const QByteArray &text);
};
