#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

// One cell of a sweep: one walk-forward's flags. Ticker names are the quote file's single-byte
// (Latin-1) text, as the walk-forward matches them.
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

// A group of the plan and the targets predicted in it, in the plan's order.
struct SweepGroup {
    std::string tickers;
    std::vector<std::string> targets;
    int firstCell = 1; // the index of its first cell
};

// The largest plan file read.
inline constexpr long long maxPlanBytes = 16 * 1024 * 1024;

// A sweep plan read from its JSON file. The cells are groups x targets x days x shapes x
// schedules in that order, the last varying fastest; a target outside its group is skipped.
// Only the lists are kept: a cell is made from its index when asked for, so a plan of millions
// of cells takes no more memory than its file.
struct SweepPlan {
    // The most cells a plan may make: a cell is named by an int.
    static constexpr long long maxCells = 2'147'483'647;

    QString quoteFile; // absolute
    std::string positions = "2,1,6,7";
    std::string walkForward;
    std::vector<SweepGroup> groups;
    std::vector<int> days;
    std::vector<std::string> shapes;
    std::vector<std::string> schedules;
    QByteArray hash; // hex SHA-256 of the plan's contents, whatever their layout in the file

    [[nodiscard]] int cellCount() const;
    // The cell of that index, from 1 to cellCount().
    [[nodiscard]] SweepCell cell(int index) const;
    // The command line of `orvenix-batch --walk-forward` for the cell, without the program.
    [[nodiscard]] QStringList walkForwardArguments(const SweepCell &cell, int jobs) const;
    // Sets each group's first cell from the lists; false when the cells would be more than
    // maxCells.
    [[nodiscard]] bool numberCells();
    // days x shapes x schedules
    [[nodiscard]] long long cellsPerTarget() const;
};

struct SweepPlanReading {
    std::optional<SweepPlan> plan;
    std::string error; // names the key and what is wrong
};

// The plan file read as a regular file of at most maxPlanBytes, opened without blocking.
[[nodiscard]] SweepPlanReading readSweepPlan(const QString &path);
// A plan's contents; its quote file is found from `planFolder`.
[[nodiscard]] SweepPlanReading readSweepPlanText(const QByteArray &text, const QString &planFolder);
