#pragma once

#include "core/errornumbers.h"
#include "core/loadobserver.h"

#include <string>

// What an import reads from the window.
struct ImportRequest {
    std::string tickerList; // related group of tickers
    std::string csvFolder;  // the folder of the per-ticker files, IBM.csv for IBM
    std::string dataFolder; // where Combined.txt is written; empty when there is none
};

struct ImportOutcome {
    ErrorNumber errorNumber = ErrorNumber::none;
    std::string failureMessage; // worded as the loader's failure for Combined.txt
    bool foundAnyFile = false;

    bool failed() const { return errorNumber != ErrorNumber::none; }
};

// The folder import: merges the per-ticker files of a folder into Combined.txt in the data
// folder, inserting the ticker as field 2 of every line. The window asks for the folder, sets
// quoteFileBox and the bookkeeping, and runs the loader on Combined.txt after a successful import.
// Combined.txt is built beside the old one and replaces it only when the import succeeded. A list
// of more than 50 names or with a name listed twice, a line of more than 50 fields, an input file
// that cannot be read or a Combined.txt that cannot be written fail the import with an error
// number and message instead, leaving the old Combined.txt as it was; the window then shows the
// message and loads nothing. Names with control characters are skipped like missing files.
class FolderImport {
public:
    static const std::string positionMessage;

    // Importing needs the ticker in position 2 (tickerPositionBox) and no other position
    // (datePositionBox..volumePositionBox) at 2, the values read as the leading numbers of the boxes.
    static bool positionsAllowImport(const std::string &tickerPosition, const std::string &datePosition,
                                     const std::string &closePosition, const std::string &volumePosition);

    // The prompt above the folder browser's tree: the columns looked for in the per-ticker files, then the
    // positions they get in Combined.txt.
    static std::string folderPrompt(const std::string &tickerPosition, const std::string &datePosition,
                                    const std::string &closePosition, const std::string &volumePosition);

    [[nodiscard]] static ImportOutcome runFolderImport(const ImportRequest &request, LoadObserver &observer);
};
