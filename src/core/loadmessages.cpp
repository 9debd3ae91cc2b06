/*
 * Builds the user-facing texts of a quote load or folder import. failure picks one of three forms.
 * A file-access error with its own text is worded by fileFailure and names the path. A not-found
 * or path-access error gets notFound. Any other error gets failedWhileReading. The last two choose
 * their wording by the exact quoteFile text, with separate texts for sp500hst.txt, Internet.txt
 * and Combined.txt. The remaining functions fill names, folders, positions and counts into fixed
 * texts.
 */
#include "core/loadmessages.h"

#include "core/errornumbers.h"
#include "core/fileaccess.h"
#include "core/numberformat.h"
#include "core/textutil.h"

namespace {

const std::string lf = "\n";

// The close's column in the per-ticker files, before the import inserted the ticker as column 2.
std::string perTickerCloseColumn(double closePos)
{
    // The import shifted every column after 1 up by one, so a close at 5 was at 4 in the .csv
    // files. Positions 1 and 2 are shown unchanged.
    return shortestDecimal(closePos > 2 ? closePos - 1 : closePos);
}

std::string notFound(const std::string &quoteFile)
{
    // The names are compared exactly, so any other spelling or a full path gets the generic text.
    if (quoteFile == "sp500hst.txt")
        return "The file sp500hst.txt is the Standard and Poor 500, available from " + LoadMessages::sp500Address +
               "." + lf +
               " If you do not have this particular file, use 'Load tickers from internet' or 'Browse to new file' " +
               lf + "or browse to a folder containing a .csv file named after each ticker.";
    if (quoteFile == "Internet.txt")
        return "The internet data was imported into a file called Internet.txt and for some reason "
               "the program is unable to locate this file.";
    if (quoteFile == "Combined.txt")
        return "The imported data is stored in a file called Combined.txt and for some reason "
               "the program is unable to locate this file.";
    return "You have asked to open the file " + quoteFile + lf +
           "This was not found in the location you chose. You may browse to a data file," + lf +
           "or else to a folder of .csv files named after various tickers" + lf +
           "or simply select 'Load Tickers from the Internet' ";
}

std::string failedWhileReading(ErrorNumber errorNumber, const std::string &quoteFile, const std::string &csvFolder)
{
    // The number shown is the enum's underlying integer value.
    const std::string n = std::to_string(static_cast<int>(errorNumber));
    if (quoteFile == "sp500hst.txt")
        return "The file sp500hst.txt is the Standard and Poor 500, available from " + LoadMessages::sp500Address +
               "." + lf + " An error occurred with error number " + n +
               ". A likely cause is that the file sp500hst.txt has an incorrect format for some reason.";
    if (quoteFile == "Internet.txt")
        return "The internet data was imported into a file called Internet.txt. " + lf +
               "An error occurred with error number " + n + "." + lf +
               "The most likely explanation is that the internet data is not in the correct format.";
    // Combined.txt is built from the folder's files, so its text points at csvFolder as the likely
    // cause.
    if (quoteFile == "Combined.txt")
        return "The imported data is stored in a file called Combined.txt." + lf +
               "An error occurred with error number " + n + lf +
               "The most likely explanation is that one or more of the files in the folder " + csvFolder +
               " is not in the correct format.";
    return "You have asked to open the file " + quoteFile + lf +
           "This was found in the location you chose, but an error occurred with error number " + n + lf +
           "while processing the file. The most likely explanation is that the data is not in the correct format.";
}

} // namespace

const std::string LoadMessages::sp500Address = "http://pages.swcp.com/stocks/";

std::string LoadMessages::failure(ErrorNumber errorNumber, const std::string &quoteFile, const std::string &csvFolder,
                                  const std::string &path)
{
    // The own-text check comes first, so those errors name the path whatever file name the box
    // holds.
    if (hasOwnText(errorNumber))
        return fileFailure(errorNumber, path, false);
    // A path-access error is reported the same way as a missing file.
    if (errorNumber == ErrorNumber::fileNotFound || errorNumber == ErrorNumber::pathFileAccess)
        return notFound(quoteFile);
    return failedWhileReading(errorNumber, quoteFile, csvFolder);
}

bool LoadMessages::hasOwnText(ErrorNumber errorNumber)
{
    switch (errorNumber) {
    case ErrorNumber::fileTooLarge:
    case ErrorNumber::notText:
    case ErrorNumber::notRegularFile:
    case ErrorNumber::deviceIO:
    case ErrorNumber::diskFull:
    case ErrorNumber::permissionDenied:
        return true;
    default:
        return false;
    }
}

std::string LoadMessages::fileFailure(ErrorNumber errorNumber, const std::string &path, bool writing)
{
    std::string reason;
    switch (errorNumber) {
    case ErrorNumber::fileTooLarge:
        // Shifting right by 20 gives whole megabytes, rounded down; for example, 2^26 bytes shows
        // as 64.
        reason = "it is larger than the " + std::to_string(maxReadBytes >> 20) +
                 " MB a quote file may have, or than the memory available";
        break;
    case ErrorNumber::notText:
        reason = "it is not a text file";
        break;
    case ErrorNumber::notRegularFile:
        reason = "it is not a file but a folder, a device or a pipe";
        break;
    case ErrorNumber::diskFull:
        reason = "the disk is full";
        break;
    case ErrorNumber::permissionDenied:
        reason = "permission denied";
        break;
    // deviceIO and any error without a case of its own get a wording that depends only on whether
    // the file was being read or written.
    default:
        reason = writing ? "a write error occurred" : "a read error occurred";
        break;
    }
    // For example, reading "/q/my.txt" with permissionDenied gives "/q/my.txt could not be read:
    // permission denied (error number ...)".
    return path + (writing ? " could not be written: " : " could not be read: ") + reason + " (error number " +
           std::to_string(static_cast<int>(errorNumber)) + ").";
}

std::string LoadMessages::tickerListedTwice(const std::string &name)
{
    // An empty name is listed twice when the list has two empty entries, so the message describes
    // how such entries arise.
    const std::string named = name.empty() ? "an empty name (two commas in a row, or a comma at the end)" : name;
    return "The related group of tickers lists " + named + " twice." + lf +
           "Remove one of them, then load the data again from the File: menu.";
}

std::string LoadMessages::textKindHint(TextKind kind)
{
    switch (kind) {
    case TextKind::utf16:
        return lf + "The file seems to be saved as Unicode (UTF-16) text: save it as ANSI (single-byte) text, "
                    "then load it again.";
    case TextKind::carriageReturnsOnly:
        return lf + "The file has no line feeds: its lines seem to end with a carriage return alone. Save it with "
                    "Windows or Unix line ends, then load it again.";
    // Binary and single-byte text add no hint.
    case TextKind::binary:
    case TextKind::singleByte:
        break;
    }
    return {};
}

std::string LoadMessages::joinedLinesHint(std::size_t joinedLines)
{
    // The wording follows the count: 1 gives "1 line ends", 3 gives "3 lines end".
    return lf + std::to_string(joinedLines) + (joinedLines == 1 ? " line ends" : " lines end") +
           " with a carriage return alone, which ends no line, so each was read as one with the next. Save the file "
           "with Windows or Unix line ends, then load it again.";
}

std::string LoadMessages::capacity(const std::string &name)
{
    // "2 thousand" is the store's maxValues limit of 2000.
    return "Error: More than 2 thousand values of " + name +
           " were loaded. This is the limit of the data capacity of this version." + lf +
           "Please restart the program and use it with data sets having fewer points.";
}

std::string LoadMessages::noValueFolder(const std::string &csvFolder, double closePos)
{
    // The close position is shown as the number the console holds, next to the column it had in
    // the .csv files.
    const std::string close = shortestDecimal(closePos);
    return "None of the selected data was imported from the selected folder " + csvFolder + lf +
           "If necessary, go to your control panel, and set Folder Options in your computer to display "
           "extensions for known file types." +
           lf +
           "Then make sure your file names look like IBM.csv or MSFT.csv while the tickers in the window "
           "look like IBM, MSFT." +
           lf + "On your console you have set the close file position number to " + close + "." + lf +
           "Verify, correspondingly, that the close data in your data files is in column " +
           perTickerCloseColumn(closePos) + " so it will be imported into column " + close +
           " when the tickers are inserted in a newly created column 2.";
}

std::string LoadMessages::noValueFile(const std::string &quoteFile, const std::string &tickerPosition,
                                      const std::string &closePosition)
{
    // Leading and trailing blanks of the box texts are trimmed before they are quoted.
    return "None of the selected tickers were loaded from the selected file  " + trimBlanks(quoteFile) + "." + lf +
           "According to your settings the tickers should be listed in column " + trimBlanks(tickerPosition) +
           " and the column " + trimBlanks(closePosition) + " must contain numeric data." + lf +
           "Go to Browse for new file,  right click on the filename and inspect the file with a text "
           "editor such as Wordpad or Notepad.";
}

std::string LoadMessages::missingValues(int missing, const std::string &name, const std::string &quoteFile)
{
    return std::to_string(missing) + " values of  " + name + " were missing from the file " + quoteFile + lf +
           "We have not kept track of which values are missing." + lf + lf +
           "Values are moved forward to fill gaps, we are appending" + lf + "average values to the beginning.";
}

std::string LoadMessages::tickerNotLoadedFolder(const std::string &name, const std::string &csvFolder, double closePos)
{
    return "No values of " + name + ".csv were imported from the folder " + csvFolder + "." + lf +
           " Either the file was missing or had no numeric entries in column" + perTickerCloseColumn(closePos) + "." +
           lf + "Results otherwise will be correct.";
}

std::string LoadMessages::tickerNotLoadedFile(const std::string &name, const std::string &quoteFile,
                                              const std::string &tickerPosition)
{
    // Unlike noValueFile, this text quotes tickerPosition without trimming it.
    return name + " was not included in the file " + quoteFile + "." + lf + "Results otherwise will be correct." + lf +
           "To view the data obtained from the file choose 'View Loaded Data' from the File: menu." + lf +
           " According to the current settings the ticker name should be in column number " + tickerPosition + ".";
}
