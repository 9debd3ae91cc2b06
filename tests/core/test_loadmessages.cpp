/*
 * Checks the exact wording of the load and import messages. The failure text is chosen by the
 * error number and the quote file name: sp500hst.txt, Internet.txt and Combined.txt each have
 * their own texts, and any other name gets a text that quotes it. File access errors instead name
 * the data path. The remaining rows build each message in the data function, and loadMessages
 * compares it verbatim.
 */
#include "core/loadmessages.h"

#include "quotetext.h"
#include "support/testregistry.h"

#include <QTest>

#include <string>

namespace {

// The opening paragraph that the sp500hst.txt not-found and error-9 messages start with.
const QString
    sp500 = "The file sp500hst.txt is the Standard and Poor 500, available from http://pages.swcp.com/stocks/.\n";

} // namespace

class TestLoadMessages : public QObject {
    Q_OBJECT

private slots:
    void failure_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("quoteFile");
        QTest::addColumn<QString>("message");
        const QString notFoundSp500 = sp500 + " If you do not have this particular file, use 'Load tickers from "
                                              "internet' or 'Browse to new file' \n"
                                              "or browse to a folder containing a .csv file named after each ticker.";
        const QString notFoundInternet = "The internet data was imported into a file called Internet.txt and for "
                                         "some reason the program is unable to locate this file.";
        const QString notFoundCombined = "The imported data is stored in a file called Combined.txt and for some "
                                         "reason the program is unable to locate this file.";
        // Any other name is quoted in the text, here /q/my.txt, and the text offers browsing to a
        // file or a folder instead.
        const QString notFoundOther = "You have asked to open the file /q/my.txt\n"
                                      "This was not found in the location you chose. You may browse to a data file,\n"
                                      "or else to a folder of .csv files named after various tickers\n"
                                      "or simply select 'Load Tickers from the Internet' ";
        // Numbers 53 and 75 both give the not-found text, which then depends only on the quote
        // file name.
        QTest::newRow("53 sp500") << 53 << "sp500hst.txt" << notFoundSp500;
        QTest::newRow("75 sp500") << 75 << "sp500hst.txt" << notFoundSp500;
        QTest::newRow("53 internet") << 53 << "Internet.txt" << notFoundInternet;
        QTest::newRow("75 combined") << 75 << "Combined.txt" << notFoundCombined;
        QTest::newRow("53 other") << 53 << "/q/my.txt" << notFoundOther;
        // Only the exact name Combined.txt selects its own text. A longer name that starts with it
        // is treated as any other file.
        QTest::newRow("53 longer name is other")
            << 53 << "Combined.txt.bak" << QString(notFoundOther).replace("/q/my.txt", "Combined.txt.bak");
        // For number 9, the sp500 text follows the shared paragraph with a leading blank. The
        // Combined.txt text names the csv folder given as the third argument.
        QTest::newRow("9 sp500") << 9 << "sp500hst.txt"
                                 << sp500 + " An error occurred with error number 9. A likely cause is that the "
                                            "file sp500hst.txt has an incorrect format for some reason.";
        QTest::newRow("6 internet")
            << 6 << "Internet.txt"
            << "The internet data was imported into a file called Internet.txt. \n"
               "An error occurred with error number 6.\n"
               "The most likely explanation is that the internet data is not in the correct format.";
        QTest::newRow("9 combined") << 9 << "Combined.txt"
                                    << "The imported data is stored in a file called Combined.txt.\n"
                                       "An error occurred with error number 9\n"
                                       "The most likely explanation is that one or more of the files in the folder "
                                       "/csv is not in the correct format.";
        QTest::newRow("9 other keeps its text")
            << 9 << "/q/my.txt"
            << "You have asked to open the file /q/my.txt\n"
               "This was found in the location you chose, but an error occurred with error "
               "number 9\nwhile processing the file. The most likely explanation is that the "
               "data is not in the correct format.";
        // Failures of file access without a numbered text say what went wrong and name the file.
        const std::pair<int, const char *> ownTexts[] = {
            {70, "permission denied"},
            {57, "a read error occurred"},
            {54, "it is not a file but a folder, a device or a pipe"},
            {52, "it is not a text file"},
            {7, "it is larger than the 512 MB a quote file may have, or than the memory available"}};
        // These rows use sp500hst.txt as the quote file, yet each message names the fourth
        // argument, /data/q.txt, says it could not be read, and ends with the number in brackets.
        for (const auto &[number, reason] : ownTexts)
            QTest::newRow(qPrintable(QString::number(number) + " sp500"))
                << number << "sp500hst.txt"
                << QString("/data/q.txt could not be read: %1 (error number %2).").arg(reason).arg(number);
    }

    void failure()
    {
        QFETCH(int, number);
        QFETCH(QString, quoteFile);
        QFETCH(QString, message);
        // The arguments are the error number, the quote file name, the csv folder and the data
        // file path.
        QCOMPARE(q(LoadMessages::failure(ErrorNumber(number), quoteFile.toStdString(), "/csv", "/data/q.txt")),
                 message);
    }

    void loadMessages_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        // Only the ticker is filled in; the limit stays at 2 thousand in the text.
        QTest::newRow("capacity")
            << q(LoadMessages::capacity("IBM"))
            << "Error: More than 2 thousand values of IBM were loaded. This is the limit of the data capacity of "
               "this version.\nPlease restart the program and use it with data sets having fewer points.";
        // Close position 6 is the column after the ticker is inserted, so the source column is
        // quoted as 5.
        QTest::newRow("no value, folder form")
            << q(LoadMessages::noValueFolder("/csv", 6))
            << "None of the selected data was imported from the selected folder /csv\n"
               "If necessary, go to your control panel, and set Folder Options in your computer to display "
               "extensions for known file types.\n"
               "Then make sure your file names look like IBM.csv or MSFT.csv while the tickers in the window look "
               "like IBM, MSFT.\n"
               "On your console you have set the close file position number to 6.\n"
               "Verify, correspondingly, that the close data in your data files is in column 5 so it will be "
               "imported into column 6 when the tickers are inserted in a newly created column 2.";
        // With close at 2, no shift applies and both columns read 2. Taking the section from the
        // fifth line keeps only that sentence.
        QTest::newRow("no value, folder form, close at 2 keeps its column")
            << q(LoadMessages::noValueFolder("/csv", 2)).section('\n', 4)
            << "Verify, correspondingly, that the close data in your data files is in column 2 so it will be "
               "imported into column 2 when the tickers are inserted in a newly created column 2.";
        // The position boxes are trimmed, while the file name follows 'file ' with its leading
        // blank, giving two spaces.
        QTest::newRow("no value, file form, trimmed boxes")
            << q(LoadMessages::noValueFile(" my.txt ", " 2", "6 "))
            << "None of the selected tickers were loaded from the selected file  my.txt.\n"
               "According to your settings the tickers should be listed in column 2 and the column 6 must "
               "contain numeric data.\n"
               "Go to Browse for new file,  right click on the filename and inspect the file with a text editor "
               "such as Wordpad or Notepad.";
        // The text puts two spaces before the ticker.
        QTest::newRow("missing values")
            << q(LoadMessages::missingValues(50, "AMD", "my.txt"))
            << "50 values of  AMD were missing from the file my.txt\n"
               "We have not kept track of which values are missing.\n\n"
               "Values are moved forward to fill gaps, we are appending\naverage values to the beginning.";
        // Position 6.5 gives column5.5, one lower and with no space before it.
        QTest::newRow("ticker not loaded, folder form, half position")
            << q(LoadMessages::tickerNotLoadedFolder("IBM", "/csv", 6.5))
            << "No values of IBM.csv were imported from the folder /csv.\n"
               " Either the file was missing or had no numeric entries in column5.5.\n"
               "Results otherwise will be correct.";
        // Here the box is printed as typed, so its leading blank shows as a second space.
        QTest::newRow("ticker not loaded, file form, box as typed")
            << q(LoadMessages::tickerNotLoadedFile("IBM", "my.txt", " 2"))
            << "IBM was not included in the file my.txt.\nResults otherwise will be correct.\n"
               "To view the data obtained from the file choose 'View Loaded Data' from the File: menu.\n"
               " According to the current settings the ticker name should be in column number  2.";
        // With true as the last argument, the message says the file could not be written; a full
        // disk is error 61.
        QTest::newRow("a full disk while writing")
            << q(LoadMessages::fileFailure(ErrorNumber::diskFull, "/data/Combined.txt", true))
            << "/data/Combined.txt could not be written: the disk is full (error number 61).";
        QTest::newRow("a ticker listed twice") << q(LoadMessages::tickerListedTwice("INTC"))
                                               << "The related group of tickers lists INTC twice.\n"
                                                  "Remove one of them, then load the data again from the File: menu.";
        // An empty ticker is described in words, and only the first line of that message is
        // compared.
        QTest::newRow("an empty name listed twice")
            << q(LoadMessages::tickerListedTwice("")).section('\n', 0, 0)
            << "The related group of tickers lists an empty name (two commas in a row, or a comma at the end) twice.";
    }

    void loadMessages()
    {
        // Both texts were built in the data function, so this slot only compares them.
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }
};

ORVENIX_TEST(TestLoadMessages)
#include "test_loadmessages.moc"
