#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>

#include <string>

// A saved network to start from and one to write after the run. A started run takes the
// network's quote file, ticker group, field positions, ticker and days slider unless their flags
// are given.
struct NetworkFileOptions {
    std::string loadFile; // empty: new weights
    QString saveFile;     // empty: nothing saved
    bool fileGiven = false;
    bool tickersGiven = false;
    bool positionsGiven = false;
    bool tickerGiven = false;
    bool daysGiven = false;
};

struct NetworkFileFlags {
    QCommandLineOption loadNet{"load-net",
                               "Start from the network saved in FILE instead of new weights; the quote file (where the "
                               "network keeps it, else beside FILE), ticker group, field positions, ticker and days "
                               "slider are the network's unless given, the group and the shape must be its own.",
                               "FILE"};
    QCommandLineOption saveNet{"save-net", "Save the trained network into FILE after the run.", "FILE"};

    QList<QCommandLineOption> all() const { return {loadNet, saveNet}; }

    // Reads the flags of a parse that succeeded; an empty text when they are valid. `walkForward`:
    // the run is a walk-forward, which trains networks of its own.
    [[nodiscard]] QString read(const QCommandLineParser &parser, bool walkForward, NetworkFileOptions &options) const;
};
