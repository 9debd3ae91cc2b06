/*
 * Merges a folder of per-ticker .csv files into a new Combined.txt, inserting each ticker as field
 * 2 of every line, and reports any failure in the loader's wording for Combined.txt.
 * runFolderImport drives importTickers, which parses the ticker list, rejects a list that is too
 * long or repeats a name, then reads each existing file whole and writes its converted lines
 * straight into a FileReplacement. The replacement is committed only when no error occurred.
 * failedPath carries the last .csv file attempted to failureMessage, which uses it to choose
 * between a read-failure text and a write-failure text. positionsAllowImport and folderPrompt
 * check and describe the position boxes before an import runs.
 */
#include "core/folderimport.h"

#include "core/fileaccess.h"
#include "core/loadmessages.h"
#include "core/numberformat.h"
#include "core/numbertext.h"
#include "core/quotescanner.h"
#include "core/textutil.h"
#include "core/tickerlist.h"

namespace {

// Reads a position box as the number leadingNumber finds at the start of its text.
double boxValue(const std::string &text)
{
    return leadingNumber(text).value;
}

// The column a position has in the per-ticker files; "1" stays 1, and an optional field at 0
// names no column.
std::string fileColumn(double position, bool optional)
{
    // Column 1 lies before the inserted ticker column, so it keeps its number in the per-ticker
    // files.
    if (position == 1)
        return "1";
    // An empty result makes the prompt show "date:(optional)" with no column.
    if (optional && position == 0)
        return {};
    // Positions after the inserted column 2 come from one column earlier; for example, a close at
    // 5 in Combined.txt is looked for at "4" in the per-ticker file.
    return shortestDecimal(position - 1);
}

// Appends the file's lines with the ticker inserted as field 2; the error number of a failure.
ErrorNumber appendTickerLines(std::string_view text, const std::string &ticker, std::string &output,
                              LoadObserver &observer)
{
    // The lambda itself never fails, so the result is whatever forEachLine itself reports.
    return QuoteScanner::forEachLine(text, [&](const QuoteScanner &scanner) {
        // Field 1 is kept first and the ticker follows it, so the file's old field 2 becomes field
        // 3.
        output += scanner.field(1);
        output += ",\t";
        output += ticker;
        for (int k = 2; k <= scanner.fieldCount(); ++k) {
            output += ",\t";
            output += scanner.field(k);
        }
        // Every output line ends with CR LF, whatever line ends the input had.
        output += "\r\n";
        // The percentage is measured against this file only; for example, a line ending at byte
        // 500 of 2000 reports 25.
        observer.lineRead(100.0 * static_cast<double>(scanner.lineEnd()) / static_cast<double>(scanner.length()));
        return ErrorNumber::none;
    });
}

// Each ticker's lines go to Combined.txt's replacement as soon as they are made; the failed
// file's path is left in failedPath.
ErrorNumber importTickers(const ImportRequest &request, FileReplacement &combined, bool &foundAnyFile,
                          std::string &failedPath, LoadObserver &observer)
{
    const TickerList list = TickerList::parse(request.tickerList);
    // Both list checks run before any file is read, so a rejected list writes nothing into the
    // replacement.
    if (list.tooMany)
        return ErrorNumber::subscriptOutOfRange;
    if (list.repeatedName() != nullptr)
        return ErrorNumber::tickerListedTwice;
    // Files are taken in list order, so Combined.txt groups its lines by ticker in that order.
    for (const std::string &ticker : list.names) {
        // For example, the folder "/d" and the ticker X give "/d/X.csv".
        const std::string path = request.csvFolder + "/" + ticker + ".csv";
        // A name with a control character would split Combined.txt's lines: skipped as if it had no file.
        if (hasControlCharacter(ticker) || !fileExists(path))
            continue;
        FileContent content = readWholeFile(path);
        // The path is set before the read is checked, so a read failure or a later scanning
        // failure both name this file.
        failedPath = path;
        if (content.errorNumber != ErrorNumber::none)
            return content.errorNumber;
        // The status text has no space between "importing" and the ticker.
        observer.statusChanged("importing" + ticker);
        // Appending a line feed ensures the last line is terminated; an empty file becomes a
        // single "\n".
        if (content.bytes.empty() || content.bytes.back() != '\n')
            content.bytes += '\n';
        std::string output;
        if (const ErrorNumber error = appendTickerLines(content.bytes, ticker, output, observer);
            error != ErrorNumber::none)
            return error;
        // Each file's output is written as soon as it is made, so only one file's converted text
        // is held in memory at a time.
        combined.write(output);
        // Clearing the progress strip after each file lets it start from 0 for the next file.
        observer.progressCleared();
        foundAnyFile = true;
    }
    return ErrorNumber::none;
}

std::string failureMessage(ErrorNumber error, const ImportRequest &request, const std::string &failedPath,
                           const std::string &combinedPath)
{
    if (error == ErrorNumber::tickerListedTwice)
        return LoadMessages::tickerListedTwice(*TickerList::parse(request.tickerList).repeatedName());
    // With no input file named, an error that has its own text can only come from committing
    // Combined.txt, so it is worded as a write failure of combinedPath.
    if (failedPath.empty() && LoadMessages::hasOwnText(error))
        return LoadMessages::fileFailure(error, combinedPath, true);
    // Every other error gets the loader's Combined.txt wording, with failedPath naming the .csv
    // file whose read failed.
    return LoadMessages::failure(error, "Combined.txt", request.csvFolder, failedPath);
}

} // namespace

const std::string FolderImport::positionMessage = "The tick number on your console should be set to 2 for importing, "
                                                  "and no other column position should be set to 2";

bool FolderImport::positionsAllowImport(const std::string &tickerPosition, const std::string &datePosition,
                                        const std::string &closePosition, const std::string &volumePosition)
{
    // For example, ticker 2, date 1, close 3 and volume 0 allow the import; a date of 2 would
    // forbid it.
    return boxValue(tickerPosition) == 2 && boxValue(datePosition) != 2 && boxValue(closePosition) != 2 &&
           boxValue(volumePosition) != 2;
}

std::string FolderImport::folderPrompt(const std::string &tickerPosition, const std::string &datePosition,
                                       const std::string &closePosition, const std::string &volumePosition)
{
    // The first line gives the per-ticker columns; for example, date 1, close 5 and volume 0 give
    // "date:1(optional), close:4, vol: (optional)". The second line gives the trimmed box texts.
    return "Looking for:    date:" + fileColumn(boxValue(datePosition), true) +
           "(optional), close:" + fileColumn(boxValue(closePosition), false) +
           ", vol:" + fileColumn(boxValue(volumePosition), true) + " (optional)\n" +
           "Create tick:" + trimBlanks(tickerPosition) + ", date:" + trimBlanks(datePosition) +
           "(optional), close: " + trimBlanks(closePosition) + ", vol: " + trimBlanks(volumePosition) + " (optional)";
}

ImportOutcome FolderImport::runFolderImport(const ImportRequest &request, LoadObserver &observer)
{
    ImportOutcome outcome;
    // An empty data folder gives an empty path rather than "/Combined.txt".
    const std::string combinedPath = request.dataFolder.empty() ? std::string() : request.dataFolder + "/Combined.txt";
    FileReplacement combined(combinedPath);
    std::string failedPath;
    // If this returns an error, the replacement is never committed.
    outcome.errorNumber = importTickers(request, combined, outcome.foundAnyFile, failedPath, observer);
    if (!outcome.failed()) {
        // Clearing failedPath means a commit failure is not blamed on the last .csv file read.
        failedPath.clear();
        if (!outcome.foundAnyFile)
            combined.write(" \r\n");
        outcome.errorNumber = combined.commit();
    }
    // The message is built for import failures and commit failures alike.
    if (outcome.failed())
        outcome.failureMessage = failureMessage(outcome.errorNumber, request, failedPath, combinedPath);
    return outcome;
}
