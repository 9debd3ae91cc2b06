#pragma once

#include "core/errornumbers.h"
#include "core/textkind.h"

#include <cstddef>
#include <string>

// The messages of a quote load, letter for letter; a line break is a single line feed.
// quoteFile and tickerPosition are the box texts as they stand; closePos is the close position's value.
class LoadMessages {
public:
    // Where sp500hst.txt is published.
    static const std::string sp500Address;

    // A failed load, chosen by the error number and the exact file name text. The failures of
    // file access that have no numbered text (see hasOwnText) name the file at path instead.
    static std::string failure(ErrorNumber errorNumber, const std::string &quoteFile, const std::string &csvFolder,
                               const std::string &path);

    // Permission denied, a read or write error, a full disk, no regular file, too large, not text.
    static bool hasOwnText(ErrorNumber errorNumber);
    // "/q/my.txt could not be read: permission denied (error number 70)."
    static std::string fileFailure(ErrorNumber errorNumber, const std::string &path, bool writing);

    static std::string tickerListedTwice(const std::string &name);

    // A line added to the no-value message when the file's bytes tell why nothing matched;
    // empty for single-byte text.
    static std::string textKindHint(TextKind kind);
    // The same for single-byte text in which carriage returns standing alone joined lines.
    static std::string joinedLinesHint(std::size_t joinedLines);

    static std::string capacity(const std::string &name);

    // No value of any ticker: the folder form after an import, the file form otherwise.
    static std::string noValueFolder(const std::string &csvFolder, double closePos);
    static std::string noValueFile(const std::string &quoteFile, const std::string &tickerPosition,
                                   const std::string &closePosition);

    static std::string missingValues(int missing, const std::string &name, const std::string &quoteFile);

    // A ticker without any value: the folder form after an import, the file form otherwise.
    static std::string tickerNotLoadedFolder(const std::string &name, const std::string &csvFolder, double closePos);
    static std::string tickerNotLoadedFile(const std::string &name, const std::string &quoteFile,
                                           const std::string &tickerPosition);
};
