/*
 * Tests QuoteLoader::load against real files made in a fresh QTemporaryDir for each row. The rows
 * cover where a quote file name leads, files that fail or mislead, carriage returns that join
 * lines, and reading in pieces. Each row writes its bytes, builds a LoadRequest from
 * defaultRequest with the file's path, runs the load with a RecordingObserver, and compares the
 * LoadOutcome's error number, day count and message texts. The piece tests also load the same
 * bytes with QuoteLoader::loadText, and every part of the two outcomes and both observers' records
 * must agree.
 */
#include "core/quoteloader.h"

#include "core/fileaccess.h"
#include "core/loadmessages.h"

#include "quotetext.h"
#include "recordingobserver.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray utf16(const QString &text)
{
    // Returns the string's UTF-16 code units as raw bytes in the host's byte order, with no byte
    // order mark; a row that wants one prepends it.
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

void writeFile(const QString &path, const std::string &bytes)
{
    QFile file(path);
    // In a void helper, a failed QVERIFY only returns from the helper and marks the test failed;
    // the caller carries on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qint64(bytes.size()));
}

} // namespace

// Loads from files on disk: where a name leads, files that are not what they seem, and a file
// that changes while it is read.
class TestQuoteFileLoad : public QObject {
    Q_OBJECT

private slots:
    void loadsFiles_data()
    {
        QTest::addColumn<QString>("quoteFile"); // "@" stands for the temporary folder
        QTest::addColumn<int>("errorNumber");
        // A bare name is looked up in the data folder and an absolute one is taken as given; both
        // files hold the same two days.
        QTest::newRow("data folder file") << "sp500hst.txt" << 0;
        QTest::newRow("absolute path") << "@/mine.txt" << 0;
        QTest::newRow("missing data folder file") << "Internet.txt" << 53;
        QTest::newRow("missing longer name in the data folder") << "Combined.txt.bak" << 53;
        QTest::newRow("missing absolute path") << "@/none.txt" << 53;
        QTest::newRow("a folder") << "@/data" << 54;
        // A path that runs through a regular file as if it were a folder fails with 75, not with
        // the 53 of a missing file.
        QTest::newRow("below a file") << "@/mine.txt/x" << 75;
        QTest::newRow("a device") << "/dev/zero" << 54;
        // The NUL stays inside the std::string name and gets its own error number, 75, rather than
        // being cut off so that mine.txt loads.
        QTest::newRow("NUL in the name") << QString("@/mine.txt") + QChar(0) << 75;
        // An empty name fails as a missing file, 53.
        QTest::newRow("empty name") << "" << 53;
    }

    void loadsFiles()
    {
        QFETCH(QString, quoteFile);
        QFETCH(int, errorNumber);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir("data"));
        // Two days of ticker A, so a successful load has a day count of 2.
        const std::string quotes = quoteLine("d1", "A", "5") + quoteLine("d2", "A", "6");
        writeFile(dir.filePath("data/sp500hst.txt"), quotes);
        writeFile(dir.filePath("mine.txt"), quotes);
        LoadRequest request = defaultRequest("A");
        // Every "@" becomes the temporary folder, and toLatin1 keeps the NUL row's zero byte
        // inside the name.
        request.quoteFile = quoteFile.replace('@', dir.path()).toLatin1().toStdString();
        request.dataFolder = dir.filePath("data").toStdString();
        RecordingObserver observer;
        const LoadOutcome outcome = QuoteLoader::load(request, observer);
        QCOMPARE(int(outcome.errorNumber), errorNumber);
        // The first status is "loading" whether or not the load succeeds.
        QCOMPARE(observer.statuses.at(0), std::string("loading"));
        if (errorNumber == 0) {
            QCOMPARE(outcome.data.dayCount, 2);
            // A successful load ends its progress reports at 100.
            QCOMPARE(observer.progress.back(), 100.0);
        } else {
            // The failure text is rebuilt with LoadMessages::failure from the same name and from
            // the path that quoteFilePath resolves, so the row checks which message and path are
            // chosen, not their wording.
            QCOMPARE(q(outcome.failureMessage),
                     q(LoadMessages::failure(ErrorNumber(errorNumber), request.quoteFile, "",
                                             QuoteLoader::quoteFilePath(request.quoteFile, request.dataFolder))));
        }
    }

    // Files that are not what they seem: each fails with its own text naming it, or loads, or
    // tells in the no-value message why nothing matched ("@" stands for the temporary folder).
    void fileFaults_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("made"); // "file", "sparse", "pipe", "locked"
        QTest::addColumn<int>("errorNumber");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("message"); // the failure, or the last line of the no-value message
        const QByteArray twoDays = QByteArray::fromStdString(quoteLine("d1", "A", "5") + quoteLine("d2", "A", "6"));
        // The file is resized one byte past maxReadBytes without any data written, so it passes
        // the limit without filling the disk; the message states the limit as 512 MB.
        QTest::newRow("over the size limit")
            << "q.txt" << QByteArray() << "sparse" << 7 << 0
            << "@/q.txt could not be read: it is larger than the 512 MB a quote file may have, or than the memory "
               "available (error number 7).";
        // A FIFO made with mkfifo; the load must return error 54 instead of waiting on it.
        QTest::newRow("a named pipe") << "q.txt" << QByteArray() << "pipe" << 54 << 0
                                      << "@/q.txt could not be read: it is not a file but a folder, a device or a "
                                         "pipe (error number 54).";
        // Skipped when run as superuser, where the owner-write-only mode would not stop the read.
        QTest::newRow("not readable") << "q.txt" << twoDays << "locked" << 70 << 0
                                      << "@/q.txt could not be read: permission denied (error number 70).";
        QTest::newRow("not text") << "q.bin"
                                  << QByteArray("\x7f"
                                                "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0",
                                                16)
                                  << "file" << 52 << 0
                                  << "@/q.bin could not be read: it is not a text file (error number 52).";
        // 3 MB of line feeds put the NUL past the first 1 MB piece, so the text check has to reach
        // beyond the start of the file.
        QTest::newRow("NUL far in") << "q.bin" << QByteArray(3 << 20, '\n') + QByteArray(1, '\0') << "file" << 52 << 0
                                    << "@/q.bin could not be read: it is not a text file (error number 52).";
        // A name with characters outside Latin-1 is passed as QFile::encodeName bytes and loads
        // both days.
        QTest::newRow("a name outside Latin-1")
            << QString::fromUtf8("\u4e0a\u6d77 caf\u00e9.txt") << twoDays << "file" << 0 << 2 << "";
        // Dropping the final two-byte line end leaves the last line unended; it still counts,
        // giving 2 days.
        QTest::newRow("no final line feed") << "q.txt" << twoDays.chopped(2) << "file" << 0 << 2 << "";
        // Removing every line feed leaves only carriage returns at the ends of lines; nothing
        // loads, and the last line of the message names the cause.
        QTest::newRow("CR-only line ends")
            << "q.txt" << QByteArray(twoDays).replace('\n', "") << "file" << 0 << 0
            << "The file has no line feeds: its lines seem to end with a carriage return alone. Save it with "
               "Windows or Unix line ends, then load it again.";
        const QString encodingHint = "The file seems to be saved as Unicode (UTF-16) text: save it as ANSI "
                                     "(single-byte) text, then load it again.";
        // With or without the byte order mark, UTF-16 text loads no days and gets the same hint.
        QTest::newRow("UTF-16") << "q.txt"
                                << "\xff\xfe" + utf16(QString::fromLatin1(twoDays)) << "file" << 0 << 0 << encodingHint;
        QTest::newRow("UTF-16 without byte order mark")
            << "q.txt" << utf16(QString::fromLatin1(twoDays)) << "file" << 0 << 0 << encodingHint;
    }

    void fileFaults()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, made);
        QFETCH(int, errorNumber);
        QFETCH(int, days);
        QFETCH(QString, message);
        if (made == "locked" && geteuid() == 0)
            QSKIP("file permissions do not bind the superuser");
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        if (made == "pipe")
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            writeFile(path, bytes.toStdString());
        QFile file(path);
        if (made == "sparse")
            QVERIFY(file.resize(qint64(maxReadBytes) + 1));
        if (made == "locked")
            QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
        LoadRequest request = defaultRequest("A");
        request.quoteFile = QFile::encodeName(path).toStdString();
        RecordingObserver observer;
        const LoadOutcome outcome = QuoteLoader::load(request, observer);
        QCOMPARE(int(outcome.errorNumber), errorNumber);
        QCOMPARE(outcome.data.dayCount, days);
        message.replace('@', dir.path());
        // A failure is compared whole; a load that found no values is judged by the last line of
        // its first message, which carries the reason.
        if (errorNumber != 0)
            QCOMPARE(QString::fromStdString(outcome.failureMessage), message);
        else if (days == 0)
            QCOMPARE(q(outcome.messages.at(0)).section('\n', -1), message);
    }

    // A carriage return ends no line: one standing alone joins its line to the next, which the
    // outcome counts wherever it falls among the 1 MB pieces of the first reading; when nothing
    // is loaded, the message says why.
    void carriageReturnsAloneJoinLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("joined");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("message"); // the last line of the no-value message
        // Builds day `day` of ticker A with quoteLine's two-byte line end replaced by `end`.
        const auto line = [](int day, const char *end) {
            const std::string text = quoteLine("d" + std::to_string(day), "A", std::to_string(day));
            return QByteArray::fromStdString(text).chopped(2) + end;
        };
        QByteArray mixed;
        for (int day = 1; day <= 9; ++day)
            mixed += line(day, day % 3 == 0 ? "\r" : day % 3 == 1 ? "\n" : "\r\n");
        // An unlisted line that puts the next line's last byte at the first piece's end.
        const auto filler = [](qsizetype nextLine) { return QByteArray((1 << 20) - nextLine - 1, 'y') + "\n"; };
        // filler(n) gives (1<<20) − n bytes in all, so crAtBorder puts its lone CR as the first
        // piece's last byte. crlfAtBorder puts only the CR of a CR LF there, and its row adds the
        // line feed as the next piece's first byte.
        const QByteArray crAtBorder = line(1, "\r");
        const QByteArray crlfAtBorder = line(1, "\r\n").chopped(1);
        // Windows line ends join nothing.
        QTest::newRow("Windows line ends") << line(1, "\r\n") + line(2, "\r\n") << 0 << 2 << "";
        // A CR just before a CR LF is not counted as a join, and both days load.
        QTest::newRow("two carriage returns before a line feed") << line(1, "\r\r\n") + line(2, "\n") << 0 << 2 << "";
        QTest::newRow("line feeds, both and carriage returns alone, one at the end") << mixed << 2 << 7 << "";
        QTest::newRow("a carriage return alone ending a piece")
            << filler(crAtBorder.size()) + crAtBorder + line(2, "\n") << 1 << 1 << "";
        // The split CR LF is one line end, not a lone CR, so there is no join and both days load.
        QTest::newRow("a carriage return and its line feed in two pieces")
            << filler(crlfAtBorder.size()) + crlfAtBorder + "\n" + line(2, "\n") << 0 << 2 << "";
        // The header and both days become one line: two joins, nothing loaded, and a message that
        // counts the 2 lines.
        QTest::newRow("every line joined to the header")
            << "Date,Ticker,Open,High,Low,Close,Volume\r" + line(1, "\r") + line(2, "\n") << 2 << 0
            << "2 lines end with a carriage return alone, which ends no line, so each was read as one with the "
               "next. Save the file with Windows or Unix line ends, then load it again.";
        // With no line feed anywhere, the no-line-feed message is given instead of a join count,
        // which stays 0.
        QTest::newRow("no line feed at all")
            << line(1, "\r") + line(2, "\r") << 0 << 0
            << "The file has no line feeds: its lines seem to end with a carriage return alone. Save it with "
               "Windows or Unix line ends, then load it again.";
    }

    void carriageReturnsAloneJoinLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, joined);
        QFETCH(int, days);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath("q.txt");
        writeFile(path, bytes.toStdString());
        LoadRequest request = defaultRequest("A");
        request.quoteFile = QFile::encodeName(path).toStdString();
        RecordingObserver observer;
        const LoadOutcome outcome = QuoteLoader::load(request, observer);
        // Joined lines are no error: every row loads with error number 0.
        QCOMPARE(int(outcome.errorNumber), 0);
        QCOMPARE(int(outcome.joinedLines), joined);
        QCOMPARE(outcome.data.dayCount, days);
        if (days == 0)
            QCOMPARE(q(outcome.messages.at(0)).section('\n', -1), message);
    }

    // A file is read a piece at a time; whatever falls on the pieces' borders (a line across
    // one, a line longer than a piece, a NUL or the only line feed far into the file), the load
    // is the load of the same bytes held in memory: outcome, viewer text and progress alike.
    void piecesLoadAsTheWholeText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("errorNumber");
        std::string lines; // 5 MB: 1,500 days of A and B among other tickers' lines
        for (int day = 1; day <= 1500; ++day) {
            lines += quoteLine("day" + std::to_string(day), "A", std::to_string(day % 97 + 1));
            // Twelve other tickers a day, their names lengthened by 20 for each ticker and by the
            // day modulo 7, so line lengths, and where lines cross the 1 MB borders, vary from day
            // to day.
            for (int other = 0; other < 12; ++other)
                lines += quoteLine("day" + std::to_string(day), "Z" + std::string(other * 20 + day % 7, 'x'), "1");
            lines += quoteLine("day" + std::to_string(day), "B", std::to_string(day % 89 + 1));
        }
        const QByteArray many = QByteArray::fromStdString(lines);
        const QByteArray longLine = QByteArray(3 << 20, 'y') + "\n";
        QTest::newRow("lines across pieces") << many << 0;
        QTest::newRow("no final line feed") << many + "d9,A,1,2,3,4,5" << 0;
        // Half a piece of lines, then a 3 MB line spanning several pieces, then the full text.
        QTest::newRow("a line longer than a piece") << many.left(1 << 19) + longLine + many << 0;
        QTest::newRow("a listed ticker's long line")
            << many + "dz,A," + QByteArray(3 << 20, '7') + ",2,3,4,5\n" + many.left(5000) << 0;
        // A line of 60 commas after the data fails with error 9 in both loads, so a failure far
        // into the file must match between disk and memory.
        QTest::newRow("too many fields far in") << many + QByteArray(60, ',') + "\n" << 9;
        // 3 MB of carriage returns come before the only line feed, which lies past the first
        // pieces.
        QTest::newRow("the only line feed far in") << QByteArray(3 << 20, '\r') + "\n" + many.left(5000) << 0;
        QTest::newRow("carriage returns only") << QByteArray(many).replace('\n', ' ') << 0;
        QTest::newRow("empty") << QByteArray() << 0;
    }

    void piecesLoadAsTheWholeText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, errorNumber);
        QTemporaryDir dir;
        const QString path = dir.filePath("q.txt");
        writeFile(path, bytes.toStdString());
        // Two tickers, so value counts and series are compared for more than one column.
        LoadRequest request = defaultRequest("A, B");
        request.quoteFile = QFile::encodeName(path).toStdString();
        RecordingObserver fromFile;
        RecordingObserver fromText;
        const LoadOutcome file = QuoteLoader::load(request, fromFile);
        const LoadOutcome text = QuoteLoader::loadText(bytes.toStdString(), request, fromText);
        QCOMPARE(int(file.errorNumber), errorNumber);
        QCOMPARE(int(text.errorNumber), errorNumber);
        // Every part of the outcome must match, including the viewer text and the exact progress
        // sequence, so reading in pieces leaves no trace in what the observer sees.
        QCOMPARE(file.messages, text.messages);
        QCOMPARE(file.failureMessage, text.failureMessage);
        QCOMPARE(file.data.dayCount, text.data.dayCount);
        QCOMPARE(file.data.valueCounts, text.data.valueCounts);
        QVERIFY(file.data.seriesData == text.data.seriesData);
        QVERIFY(file.data.viewerText == text.data.viewerText);
        QCOMPARE(file.data.lastLoadedDate, text.data.lastLoadedDate);
        QCOMPARE(file.joinedLines, text.joinedLines);
        QCOMPARE(fromFile.statuses, fromText.statuses);
        QVERIFY(fromFile.progress == fromText.progress);
    }

    // A writer appending as fast as it can: the load reads what the file held when opened.
    void growingFileIsReadAsItWasWhenOpened()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("growing.txt");
        std::string start;
        // 1000 days of A are on disk before the writer starts.
        for (int day = 1; day <= 1000; ++day)
            start += quoteLine(std::to_string(day), "A", "5");
        writeFile(path, start);
        std::atomic<bool> stop = false;
        // The writer appends Z lines until told to stop or until the file reaches 64 MB, which
        // bounds the disk used if the load runs long.
        std::thread writer([&] {
            QFile file(path);
            // If the file cannot be opened, the writer does nothing and the load sees an unchanged
            // file.
            if (!file.open(QIODevice::Append))
                return;
            const std::string other = quoteLine("d", "Z", "1");
            while (!stop && file.size() < (qint64(64) << 20))
                file.write(other.data(), qint64(other.size()));
        });
        LoadRequest request = defaultRequest("A");
        request.quoteFile = path.toStdString();
        RecordingObserver observer;
        const LoadOutcome outcome = QuoteLoader::load(request, observer);
        // Stop and join before any check: a failed QVERIFY returns early, and destroying a
        // still-joinable std::thread calls std::terminate.
        stop = true;
        writer.join();
        QVERIFY(outcome.yieldedData());
        // Exactly the 1000 days of A that were on disk when the file was opened.
        QCOMPARE(outcome.data.dayCount, 1000);
    }
};

ORVENIX_TEST(TestQuoteFileLoad)
#include "test_quotefileload.moc"
