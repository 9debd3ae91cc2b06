/*
 * Runs the folder import end to end in temporary folders. The .csv files named after the listed
 * tickers are merged into data/Combined.txt, with each ticker inserted as the second column, while
 * a RecordingObserver captures statuses, progress and clears. The failure rows check that the
 * previous Combined.txt survives byte for byte and that no other file is left in the data folder.
 * Separate tests cover the check that the position boxes allow an import and the prompt text built
 * from those boxes.
 */
#include "core/folderimport.h"

#include "core/fileaccess.h"
#include "core/loadmessages.h"

#include "recordingobserver.h"
#include "support/filebytes.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <string>

namespace {

// Writes the bytes as the whole file. A failed open returns from this helper with the test marked
// failed, and the bytes are flushed when the QFile goes out of scope.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A csv folder and a data folder inside one temporary folder.
struct Folders {
    // Removed with all its contents when the Folders value is destroyed.
    QTemporaryDir root;
    QString csv() const { return root.filePath("csv"); }
    QString data() const { return root.filePath("data"); }
    Folders()
    {
        QDir(root.path()).mkdir("csv");
        QDir(root.path()).mkdir("data");
    }
    // Builds a request that takes the ticker list as typed, reads from csv and writes into data.
    ImportRequest request(const std::string &tickers) const
    {
        return ImportRequest{tickers, csv().toStdString(), data().toStdString()};
    }
};

} // namespace

class TestFolderImport : public QObject {
    Q_OBJECT

private slots:
    void combinedHoldsEveryLineWithItsTicker()
    {
        Folders folders;
        // IBM.csv has a header line, CRLF endings and no final line feed. MSFT.csv has a quoted
        // date, a blank before the value and an empty last line. NONE has no file at all and is
        // skipped without a status.
        writeFile(folders.csv() + "/IBM.csv",
                  "Date,Open,High,Low,Close,Volume\r\n20090102,84.1,87.6,83.9,87.4,7558300");
        writeFile(folders.csv() + "/MSFT.csv", "\"20090102\", 19.5\n\n");
        RecordingObserver observer;
        const ImportOutcome outcome = FolderImport::runFolderImport(folders.request("IBM, NONE, MSFT"), observer);
        QVERIFY(!outcome.failed());
        QVERIFY(outcome.foundAnyFile);
        // Each field is followed by a comma and a tab, and quotes and blanks are stripped. Every
        // line, the header and the empty one included, gets its ticker and ends in CRLF.
        QCOMPARE(fileBytes(folders.data() + "/Combined.txt"),
                 QByteArray("Date,\tIBM,\tOpen,\tHigh,\tLow,\tClose,\tVolume\r\n"
                            "20090102,\tIBM,\t84.1,\t87.6,\t83.9,\t87.4,\t7558300\r\n"
                            "20090102,\tMSFT,\t19.5\r\n"
                            ",\tMSFT\r\n"));
        QCOMPARE(observer.statuses, (std::vector<std::string>{"importingIBM", "importingMSFT"}));
        // Two progress values are recorded per file found. MSFT.csv is 18 bytes, and its first
        // line with its line feed takes 17 of them, so the third value is 100 * 17 / 18, about
        // 94.4.
        QCOMPARE(observer.progress.size(), std::size_t(4));
        QCOMPARE(observer.progress[1], 100.0);
        QCOMPARE(observer.progress[2], 100.0 * 17 / 18);
        QCOMPARE(observer.clears, 2);
    }

    void noFileAtAllWritesOneBlankLine()
    {
        Folders folders;
        writeFile(folders.data() + "/Combined.txt", "old content\r\n");
        RecordingObserver observer;
        const ImportOutcome outcome = FolderImport::runFolderImport(folders.request("IBM"), observer);
        QVERIFY(!outcome.failed());
        QVERIFY(!outcome.foundAnyFile);
        // When no .csv is found, the old content is replaced by a single line holding one blank.
        QCOMPARE(fileBytes(folders.data() + "/Combined.txt"), QByteArray(" \r\n"));
        QVERIFY(observer.statuses.empty());
    }

    // Every failure keeps the previous Combined.txt byte for byte ("@" stands for the temporary folder).
    void failuresKeepThePreviousImport_data()
    {
        QTest::addColumn<QString>("tickers");
        QTest::addColumn<QByteArray>("ibm");
        QTest::addColumn<QString>("inTheWay"); // a folder made where a file would be
        QTest::addColumn<int>("errorNumber");
        QTest::addColumn<QString>("message"); // empty: the numbered message for Combined.txt
        // Fifty commas split into fifty-one empty names, and fifty commas in IBM.csv make one line
        // of fifty-one fields. Both rows expect error number 9, not the duplicate-name error 10.
        QTest::newRow("fifty-one names") << QString(50, ',') << QByteArray("1,2\n") << "" << 9 << "";
        QTest::newRow("fifty-one fields") << "IBM" << QByteArray(50, ',') << "" << 9 << "";
        QTest::newRow("a name listed twice") << "IBM, MSFT, IBM" << QByteArray("1,2\n") << "" << 10
                                             << "The related group of tickers lists IBM twice.\n"
                                                "Remove one of them, then load the data again from the File: menu.";
        // Making data/Combined.txt/kept turns Combined.txt into a folder that is not empty, and
        // the expected error 54 names its full path.
        QTest::newRow("Combined.txt cannot be replaced")
            << "IBM" << QByteArray("1,2\n") << "data/Combined.txt/kept" << 54
            << "@/data/Combined.txt could not be written: it is not a file but a folder, a device or a pipe "
               "(error number 54).";
        // IBM.csv is empty in this row, and MSFT.csv is one byte over maxReadBytes, so reading it
        // is expected to fail with error 7.
        QTest::newRow("a .csv too large to read")
            << "IBM, MSFT" << QByteArray() << "" << 7
            << "@/csv/MSFT.csv could not be read: it is larger than the 512 MB a quote file may have, or than the "
               "memory available (error number 7).";
    }

    void failuresKeepThePreviousImport()
    {
        QFETCH(QString, tickers);
        QFETCH(QByteArray, ibm);
        QFETCH(QString, inTheWay);
        QFETCH(int, errorNumber);
        QFETCH(QString, message);
        Folders folders;
        const QString combined = folders.data() + "/Combined.txt";
        const QByteArray previous = "20090102,\tIBM,\t1,\t2\r\n";
        if (inTheWay.isEmpty())
            writeFile(combined, previous);
        else
            QVERIFY(QDir(folders.root.path()).mkpath(inTheWay));
        writeFile(folders.csv() + "/IBM.csv", ibm);
        // Every row gets the oversized MSFT.csv, but only the last row expects error 7 from it.
        // The duplicate row lists MSFT yet expects error 10.
        QFile large(folders.csv() + "/MSFT.csv");
        QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(qint64(maxReadBytes) + 1));
        RecordingObserver observer;
        const ImportOutcome outcome = FolderImport::runFolderImport(folders.request(tickers.toStdString()), observer);
        QCOMPARE(int(outcome.errorNumber), errorNumber);
        // An empty expected message stands for the numbered Combined.txt text, built with the csv
        // folder and an empty data path.
        if (message.isEmpty())
            QCOMPARE(outcome.failureMessage,
                     LoadMessages::failure(ErrorNumber(errorNumber), "Combined.txt", folders.csv().toStdString(), ""));
        else
            QCOMPARE(QString::fromStdString(outcome.failureMessage), message.replace('@', folders.root.path()));
        if (inTheWay.isEmpty())
            QCOMPARE(fileBytes(combined), previous);
        else
            QVERIFY(QFileInfo(folders.root.filePath(inTheWay)).isDir());
        // Only Combined.txt may remain in data, so no partly written replacement is left behind by
        // any failure.
        QCOMPARE(QDir(folders.data()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"Combined.txt"});
    }

    void noDataFolderFailsAsNotFound()
    {
        Folders folders;
        writeFile(folders.csv() + "/IBM.csv", "1,2\n");
        RecordingObserver observer;
        const ImportOutcome outcome = FolderImport::runFolderImport(
            ImportRequest{"IBM", folders.csv().toStdString(), ""}, observer);
        QCOMPARE(outcome.errorNumber, ErrorNumber::fileNotFound);
        QCOMPARE(outcome.failureMessage,
                 LoadMessages::failure(ErrorNumber::fileNotFound, "Combined.txt", folders.csv().toStdString(), ""));
    }

    // A line feed restored into the ticker list never splits a line of Combined.txt.
    void nameWithAControlCharacterIsSkipped()
    {
        Folders folders;
        writeFile(folders.csv() + "/IBM.csv", "1,2\n");
        // A file named with a line feed exists, yet that ticker is skipped and only the IBM line,
        // with 1 and 2 around the ticker, is written.
        writeFile(folders.csv() + "/A\nB.csv", "3,4\n");
        RecordingObserver observer;
        const ImportOutcome outcome = FolderImport::runFolderImport(folders.request("A\nB, IBM"), observer);
        QVERIFY(!outcome.failed());
        QCOMPARE(fileBytes(folders.data() + "/Combined.txt"), QByteArray("1,\tIBM,\t2\r\n"));
    }

    void inputThatIsAFolderIsSkipped()
    {
        Folders folders;
        // A folder named IBM.csv does not count as a found file, so the single blank line is
        // written as if no file existed.
        QVERIFY(QDir(folders.csv()).mkdir("IBM.csv"));
        RecordingObserver observer;
        const ImportOutcome outcome = FolderImport::runFolderImport(folders.request("IBM"), observer);
        QVERIFY(!outcome.foundAnyFile);
        QCOMPARE(fileBytes(folders.data() + "/Combined.txt"), QByteArray(" \r\n"));
    }

    void positionCheck_data()
    {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("allowed");
        // The boxes are in the order ticker, date, close and volume. Only a ticker box of exactly
        // 2, blanks allowed, with no other box at 2 permits the import. An empty or zero box is
        // fine.
        QTest::newRow("defaults") << QStringList{"2", "1", "6", "7"} << true;
        QTest::newRow("written with blanks") << QStringList{" 2", " 1", " 6", " 7"} << true;
        QTest::newRow("ticker not at 2") << QStringList{"1", "3", "6", "7"} << false;
        QTest::newRow("ticker at 2.5") << QStringList{"2.5", "1", "6", "7"} << false;
        QTest::newRow("date at 2") << QStringList{"2", "2", "6", "7"} << false;
        QTest::newRow("close at 2") << QStringList{"2", "1", "2", "7"} << false;
        QTest::newRow("volume at 2") << QStringList{"2", "1", "6", "2"} << false;
        QTest::newRow("no date, no volume") << QStringList{"2", "0", "6", ""} << true;
    }

    void positionCheck()
    {
        QFETCH(QStringList, boxes);
        QFETCH(bool, allowed);
        QCOMPARE(FolderImport::positionsAllowImport(boxes[0].toStdString(), boxes[1].toStdString(),
                                                    boxes[2].toStdString(), boxes[3].toStdString()),
                 allowed);
        // The message is the same text for every row, whether the positions pass or not.
        QCOMPARE(QString::fromStdString(FolderImport::positionMessage),
                 "The tick number on your console should be set to 2 for importing, and no other column "
                 "position should be set to 2");
    }

    void folderPrompt_data()
    {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("prompt");
        // Positions above the inserted ticker column read one lower in the source files: close 6
        // becomes 5, volume 7 becomes 6 and date 3 becomes 2. Date 1 and close 1 stay as they are.
        // A zero date or volume prints nothing, while close 0 prints -1, as the last row expects.
        QTest::newRow("defaults") << QStringList{"2", "1", "6", "7"}
                                  << "Looking for:    date:1(optional), close:5, vol:6 (optional)\n"
                                     "Create tick:2, date:1(optional), close: 6, vol: 7 (optional)";
        QTest::newRow("absent date and volume, trimmed boxes")
            << QStringList{" 2 ", " 0", " 4", "0 "}
            << "Looking for:    date:(optional), close:3, vol: (optional)\n"
               "Create tick:2, date:0(optional), close: 4, vol: 0 (optional)";
        QTest::newRow("close at 1 and 0") << QStringList{"2", "3", "1", "4.5"}
                                          << "Looking for:    date:2(optional), close:1, vol:3.5 (optional)\n"
                                             "Create tick:2, date:3(optional), close: 1, vol: 4.5 (optional)";
        QTest::newRow("close at 0") << QStringList{"2", "1", "0", "7"}
                                    << "Looking for:    date:1(optional), close:-1, vol:6 (optional)\n"
                                       "Create tick:2, date:1(optional), close: 0, vol: 7 (optional)";
    }

    void folderPrompt()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QString, prompt);
        QCOMPARE(QString::fromStdString(FolderImport::folderPrompt(boxes[0].toStdString(), boxes[1].toStdString(),
                                                                   boxes[2].toStdString(), boxes[3].toStdString())),
                 prompt);
    }
};

ORVENIX_TEST(TestFolderImport)
#include "test_folderimport.moc"
