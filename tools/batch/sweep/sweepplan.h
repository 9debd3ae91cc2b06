#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

// One cell of a sweep: one walk-forward's flags.
struct SweepCell {
    int index = 0; // counted from 1, in the plan's order
    int group = 0; // the group's place in the plan, from 1
    std::string tickers;
    std::string target;
    int days = 0;
    std::string shape; // "default" or "L:N1,N2,N3,N4"
    std::string schedule;

    [[nodiscard]] int horizon() const;
    [[nodiscard]] bool defaultShape() const { return shape == "default"; }
};

// A sweep plan read from its JSON file. The cells are groups x targets x days x shapes x
// schedules in that order, the last varying fastest; a target outside its group is skipped.
struct SweepPlan {
    QString quoteFile; // absolute
    std::string positions = "2,1,6,7";
    std::string walkForward;
    std::vector<SweepCell> cells;
    QByteArray hash; // hex SHA-256 of the plan's contents, whatever their layout in the file

    // The command line of `orvenix-batch --walk-forward` for the cell, without the program.
    [[nodiscard]] QStringList walkForwardArguments(const SweepCell &cell, int jobs) const;
};

struct SweepPlanReading {
    std::optional<SweepPlan> plan;
    std::string error; // names the key and what is wrong
};

[[nodiscard]] SweepPlanReading readSweepPlan(const QString &path);
