#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>
#include <string>

// What a headless fetch does: the tickers' quotes, as the window's Load fetches them, into a file.
struct FetchOptions {
    std::string tickers; // as typed into the downloader's ticker list
    QDate until;         // the period's last day
    QString out;         // the quote file written
};

// The fetch flags of the command line.
struct FetchFlags {
    QCommandLineOption fetch{"fetch",
                             "Fetch two years of daily quotes of each ticker as the window's Load does, write "
                             "them to --out and exit: 0 when every ticker came, 4 when some did, 2 when none did; "
                             "the file is written only when every ticker came. A run gives up on a host that lets "
                             "a request run out of time (20 s) and ends after 10 minutes.",
                             "LIST"};
    QCommandLineOption until{"until", "Fetch: the period's last day (default today).", "YYYYMMDD"};
    QCommandLineOption out{"out", "Fetch: the quote file written (required).", "FILE"};

    QList<QCommandLineOption> all() const { return {fetch, until, out}; }

    // Reads the flags of a parse that succeeded, options left empty without --fetch; an empty
    // text when they are valid.
    [[nodiscard]] QString read(const QCommandLineParser &parser, std::optional<FetchOptions> &options) const;
};
