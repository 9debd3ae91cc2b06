/*
 * Runs the batch tool as a child process through the batchprocess helpers, then checks its exit
 * status, its standard output lines and its standard error. Whole runs are compared line for line
 * with golden files under two locales. Other tests check the layout of the output, how --schedule
 * steps set each pass's lamp colour, and the accepted and refused ends of every bounded flag.
 * Further tests cover line ends in quote files, failures from memory and disk, and a pass total
 * beyond 32 bits. The helpers in the anonymous namespace build argument lists on the shared quotes
 * fixture and pick fields out of the output lines.
 */
#include "batchprocess.h"

#include "support/filenodes.h"
#include "support/testregistry.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The three-ticker fixture that withFile and most rows load; sampleQuotes, the bundled sample, is
// used only by the CSCO golden rows.
const QString quotes = QStringLiteral(ORVENIX_FIXTURES "/quotes.txt");
const QString sampleQuotes = QStringLiteral(ORVENIX_SOURCE_DIR "/samples/quotes.txt");

// The lines of a golden run, none when the file cannot be read.
QStringList goldenLines(const QString &name)
{
    QFile file(QStringLiteral(ORVENIX_FIXTURES "/golden/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The file is read as Latin-1 and split on line feeds with empty parts skipped, so a final
    // line feed adds no empty entry; callers treat an empty list as a missing golden file rather
    // than comparing against nothing.
    return QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

QStringList withFile(const QStringList &arguments)
{
    // Puts the fixture and its full three-name group first, followed by the test's own flags:
    // withFile({"--days", "7"}) gives --file, the fixture path, --tickers, "AAA, BBB, CCC",
    // --days, 7.
    return QStringList{"--file", quotes, "--tickers", "AAA, BBB, CCC"} + arguments;
}

// The shape4 colour of each pass line.
QStringList sensitivityLamps(const QStringList &lines)
{
    QStringList lamps;
    // The spaces on both sides make the pattern match only the whole shape4 field. The advice,
    // change and hash lines have no such field and add nothing, so the result holds one colour per
    // pass line, in pass order.
    const QRegularExpression shape4(" shape4=([0-9,]+) ");
    for (const QString &line : lines) {
        const auto match = shape4.match(line);
        if (match.hasMatch())
            lamps << match.captured(1);
    }
    return lamps;
}

// AAA, BBB, CCC and further names up to `count`.
QString tickerNames(int count)
{
    QStringList names{"AAA", "BBB", "CCC"};
    // Each added name takes the list's current size as its suffix: tickerNames(5) gives "AAA, BBB,
    // CCC, T3, T4", and any count of three or fewer gives just the first three names.
    while (names.size() < count)
        names << "T" + QString::number(names.size());
    return names.join(", ");
}

} // namespace

// Each slot starts one or more complete batch processes of its own. Slots share only the fixture
// files, which they read and never change.
class TestBatch : public QObject {
    Q_OBJECT

private slots:
    // Whole runs pinned: every pass line, the advice text, the change and the weights' hash.
    void runMatchesItsGoldenOutput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("golden");
        // A decimal-comma locale changes no byte.
        QTest::addColumn<QString>("locale");
        // Each of the three runs is added once per locale, giving six rows. Both rows of a run
        // compare against the same golden file, so a byte that changed under de_DE.UTF-8 fails
        // that row.
        for (const QString locale : {"C", "de_DE.UTF-8"}) {
            QTest::addRow("three tickers, schedule down to zero sensitivity, %s", qPrintable(locale))
                << withFile({"--ticker", "BBB", "--days", "7", "--schedule", "20000:2,26000:3,31768:2"})
                << "bbb-schedule.out" << locale;
            QTest::addRow("four levels asked for, %s", qPrintable(locale))
                << withFile({"--ticker", "CCC", "--levels", "4", "--sizes", "7,5,4,3", "--schedule", "20000:1,31768:1"})
                << "ccc-four-levels.out" << locale;
            QTest::addRow("bundled sample, %s", qPrintable(locale))
                << QStringList{"--file", sampleQuotes, "--ticker", "CSCO", "--schedule", "20000:3,31768:2"}
                << "sample-csco.out" << locale;
        }
    }

    void runMatchesItsGoldenOutput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, golden);
        QFETCH(QString, locale);
        // The golden file is read before the run, so an unreadable one fails the row before any
        // process starts.
        const QStringList expected = goldenLines(golden);
        QVERIFY(!expected.isEmpty());
        const BatchResult result = runBatchInLocale(arguments, locale);
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.lines, expected);
    }

    void twoRunsGiveTheSameOutput()
    {
        // The schedule 20000:2,26000:3 gives 2 + 3 = 5 passes, so the output should be five pass
        // lines followed by the advice text, the change and the weights hash, 5 + 3 lines in all.
        const QStringList arguments = withFile({"--ticker", "BBB", "--days", "7", "--schedule", "20000:2,26000:3"});
        const BatchResult first = runBatch(arguments);
        const BatchResult second = runBatch(arguments);
        QCOMPARE(first.exitCode, 0);
        QCOMPARE(first.lines, second.lines);
        QCOMPARE(first.lines.size(), 5 + 3);
        // The backreference \1 forces iterations to equal the pass number, so pass=3 must carry
        // iterations=3; the match value may be signed and written in decimal or exponent form.
        const QRegularExpression passLine(
            "^pass=([1-5]) iterations=\\1 match=-?[0-9.e+-]+ shape1=\\d+,\\d+,\\d+ shape4=\\d+,\\d+,\\d+ advice=\\d+$");
        for (int i = 0; i < 5; ++i)
            QVERIFY2(passLine.match(first.lines[i]).hasMatch(), qPrintable(first.lines[i]));
        // The three closing lines come in a fixed order: the text17 advice, the change, then a
        // SHA-256 written as 64 lowercase hex digits.
        QVERIFY(first.lines[5].startsWith("text17="));
        QVERIFY(QRegularExpression("^change=-?[0-9.e+-]+$").match(first.lines[6]).hasMatch());
        QVERIFY(QRegularExpression("^weights-sha256=[0-9a-f]{64}$").match(first.lines[7]).hasMatch());
    }

    // The sensitivity lamp shows the scroll bar of the pass just ended: orange up to 20000,
    // yellow above, green at zero sensitivity.
    void scheduleMovesTheScrollBarBetweenPasses()
    {
        // The steps give 2 + 1 + 2 = 5 passes, two at 20000, one at 25000 and two at 31768, so the
        // lamps expected are two orange, one yellow and two green in pass order.
        const BatchResult result = runBatch(withFile({"--schedule", "20000:2,25000:1,31768:2"}));
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(sensitivityLamps(result.lines),
                 (QStringList{"255,80,0", "255,80,0", "255,255,0", "0,255,0", "0,255,0"}));
    }

    // The reshape draws the four-level weights of the golden four-level run: that run charts
    // another ticker, which the weights never see, and its second pass, at zero learning rate,
    // leaves them as the first pass at 20000 left them.
    void reshapeDrawsNewWeights()
    {
        const QStringList golden = goldenLines("ccc-four-levels.out");
        QVERIFY(!golden.isEmpty());
        const BatchResult reshaped = runBatch(
            withFile({"--schedule", "20000:1", "--levels", "4", "--sizes", "7,5,4,3"}));
        QCOMPARE(reshaped.exitCode, 0);
        // Only the last line, the weights hash, is compared. The golden run has one more pass and
        // charts CCC, so its other lines are not expected to match.
        QCOMPARE(reshaped.lines.last(), golden.last());
    }

    void failuresGiveTheirStatus_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("firstError");
        // Rows with status 1 are refused flags, whose message ends in "(see --help)". Rows with
        // status 2 get past the flags and fail in the loader, whose first message line is checked
        // instead.
        QTest::newRow("no file given") << QStringList{"--days", "7"} << 1
                                       << "orvenix-batch: --file is required (see --help)";
        QTest::newRow("unknown flag") << withFile({"--speed"}) << 1
                                      << "orvenix-batch: Unknown option 'speed'. (see --help)";
        QTest::newRow("bad schedule")
            << withFile({"--schedule", "20000"}) << 1
            << "orvenix-batch: --schedule needs V:P pairs, V from 0 to 32767 and P at least 1 (see --help)";
        QTest::newRow("three positions")
            << withFile({"--positions", "2,1,6"}) << 1
            << "orvenix-batch: --positions needs four whole numbers from 0 to 50 separated by commas (see --help)";
        QTest::newRow("ticker outside the group")
            << withFile({"--ticker", "ZZZ"}) << 1 << "orvenix-batch: the ticker ZZZ is not in the loaded group";
        // With no --tickers, none of the selected tickers is found in the fixture, so the run
        // fails in the load with status 2. The expected text keeps the two spaces the message puts
        // before the path.
        QTest::newRow("no listed ticker in the file")
            << QStringList{"--file", quotes} << 2
            << "None of the selected tickers were loaded from the selected file  " + quotes + ".";
        QTest::newRow("missing file") << QStringList{"--file", quotes + ".missing"} << 2
                                      << "You have asked to open the file " + quotes + ".missing";
        // The four --levels rows cover a non-number, a value below 2, a value above 4 and a
        // fraction, and each gets the same message.
        const QString levels = "orvenix-batch: --levels needs a whole number from 2 to 4 (see --help)";
        QTest::newRow("nan levels") << withFile({"--levels", "nan"}) << 1 << levels;
        QTest::newRow("no levels") << withFile({"--levels", "0"}) << 1 << levels;
        QTest::newRow("five levels") << withFile({"--levels", "5"}) << 1 << levels;
        QTest::newRow("a fraction of a level") << withFile({"--levels", "2.5"}) << 1 << levels;
        const QString
            sizes = "orvenix-batch: --sizes needs four whole numbers from 0 to 256 separated by commas (see --help)";
        // The --sizes rows cover an infinity, one past the 256 maximum and a negative value, and
        // each gets the same message.
        QTest::newRow("inf among the sizes") << withFile({"--sizes", "7,inf,4,3"}) << 1 << sizes;
        QTest::newRow("a size past 256") << withFile({"--sizes", "257,5,4,3"}) << 1 << sizes;
        QTest::newRow("a negative size") << withFile({"--sizes", "7,-5,3,0"}) << 1 << sizes;
        // Without --levels the message speaks of 3 levels, so all-zero sizes leave the single
        // hidden level, level 2, empty. The two-level row of valuesWithinTheBoundsRun_data runs
        // with the same sizes.
        QTest::newRow("no neurons")
            << withFile({"--sizes", "0,0,0,0"}) << 1
            << "orvenix-batch: --sizes needs at least 1 neuron in level 2, a hidden one of the 3 levels (see --help)";
        // With 4 levels, levels 2 and 3 are hidden, and the zero given for level 3 is the one
        // refused.
        QTest::newRow("an empty third of four levels")
            << withFile({"--levels", "4", "--sizes", "7,5,0,3"}) << 1
            << "orvenix-batch: --sizes needs at least 1 neuron in level 3, a hidden one of the 4 levels (see --help)";
        const QString positions = "orvenix-batch: --positions needs four whole numbers from 0 to 50 separated by "
                                  "commas (see --help)";
        QTest::newRow("nan among the positions") << withFile({"--positions", "2,1,nan,7"}) << 1 << positions;
        QTest::newRow("a fractional position") << withFile({"--positions", "2.5,1,6,7"}) << 1 << positions;
        QTest::newRow("a position past 50") << withFile({"--positions", "2,1,51,7"}) << 1 << positions;
        // One name past the limit of 24; the 24-name list runs in valuesWithinTheBoundsRun.
        QTest::newRow("25 tickers") << QStringList{"--file", quotes, "--tickers", tickerNames(25)} << 1
                                    << "orvenix-batch: --tickers lists 25 names, but a load holds at most 24 (see "
                                       "--help)";
        // Both the group list and the chosen ticker are checked for Latin-1, and each message
        // names its own flag.
        QTest::newRow("a name outside Latin-1")
            << QStringList{"--file", quotes, "--tickers", QString::fromUtf8("AAA, \u4e0a\u6d77")} << 1
            << "orvenix-batch: --tickers holds a character outside Latin-1 (see --help)";
        QTest::newRow("a chosen ticker outside Latin-1")
            << withFile({"--ticker", QString::fromUtf8("\u4e0a")}) << 1
            << "orvenix-batch: --ticker holds a character outside Latin-1 (see --help)";
        // A name listed twice gets past the flag checks, and the loader refuses it with status 2.
        QTest::newRow("a ticker listed twice") << QStringList{"--file", quotes, "--tickers", "AAA, AAA, BBB"} << 2
                                               << "The related group of tickers lists AAA twice.";
    }

    // The bounds' own ends and shapes the window keeps as typed run.
    void valuesWithinTheBoundsRun_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Each row is an accepted end of a range that fails one step further in
        // failuresGiveTheirStatus_data: 24 tickers against 25, 256 neurons against 257, and zero
        // sizes with only two levels.
        QTest::newRow("24 tickers") << QStringList{"--file", quotes, "--tickers", tickerNames(24)};
        QTest::newRow("two levels, no hidden one") << withFile({"--levels", "2", "--sizes", "0,0,0,0"});
        QTest::newRow("256 neurons") << withFile({"--levels", "4", "--sizes", "7,256,256,3"});
        QTest::newRow("no volume field") << withFile({"--positions", "2,1,6,0"});
    }

    void valuesWithinTheBoundsRun()
    {
        QFETCH(QStringList, arguments);
        // One pass at 20000 keeps each row short; the output should then start with pass 1 and end
        // with the weights hash.
        const BatchResult result = runBatch(arguments + QStringList{"--schedule", "20000:1"});
        QCOMPARE(result.exitCode, 0);
        QVERIFY(result.lines.first().startsWith("pass=1 "));
        QVERIFY(result.lines.last().startsWith("weights-sha256="));
    }

    // A carriage return ends no line, as stored files rely on; lines joined by one standing
    // alone are counted on standard error, and a file with no line feed at all is named as such.
    void lineEndsAreSaid_data()
    {
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::addColumn<QByteArray>("thirdLineEnd"); // that of every third line
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said"); // a line of standard error; empty: nothing said
        QTest::newRow("Unix") << QByteArray("\n") << QByteArray("\n") << 0 << "";
        QTest::newRow("Windows and Unix") << QByteArray("\r\n") << QByteArray("\n") << 0 << "";
        QTest::newRow("a third old Macintosh")
            << QByteArray("\r\n") << QByteArray("\r") << 0
            << "orvenix-batch: warning: 80 lines of the quote file ended in a carriage return without a line feed "
               "and were read as one with the next line; save the file with Windows or Unix line ends";
        QTest::newRow("old Macintosh only")
            << QByteArray("\r") << QByteArray("\r") << 2
            << "The file has no line feeds: its lines seem to end with a carriage return alone. Save it with Windows "
               "or Unix line ends, then load it again.";
    }

    void lineEndsAreSaid()
    {
        QFETCH(QByteArray, lineEnd);
        QFETCH(QByteArray, thirdLineEnd);
        QFETCH(int, status);
        QFETCH(QString, said);
        QFile fixture(quotes);
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        // The fixture is trimmed and split on line feeds, and each line is trimmed again, so any
        // carriage returns it held are gone before the row's own line ends are added.
        const QList<QByteArray> lines = fixture.readAll().trimmed().split('\n');
        QByteArray bytes;
        for (int i = 0; i < lines.size(); ++i)
            bytes += lines[i].trimmed() + (i % 3 == 2 ? thirdLineEnd : lineEnd);
        QTemporaryDir folder;
        const QString file = folder.filePath("quotes.txt");
        writeTestFile(file, bytes);
        const BatchResult result = runBatch({"--file", file, "--tickers", "AAA, BBB, CCC", "--schedule", "20000:1"});
        QCOMPARE(result.exitCode, status);
        // A failed load prints nothing on standard output, and a successful run prints at least
        // one line.
        QCOMPARE(result.lines.isEmpty(), status != 0);
        // An empty said means standard error must be entirely empty, not just free of the warning.
        if (said.isEmpty())
            QCOMPARE(result.errors, QString());
        else
            QVERIFY2(result.errors.split('\n').contains(said), qPrintable(result.errors));
    }

    // A one-line file larger than the memory left fails the load with its error, not an abort.
    void lineLargerThanMemoryFailsTheLoad()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer reserves far more address space than the limit allows");
#endif
        QTemporaryDir folder;
        const QString file = folder.filePath("one-line.txt");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        const QByteArray block(1 << 20, '7');
        // Writes 300 blocks of 1 MiB of the digit 7 with no line feed, a single 300 MiB line. That
        // is under the 512 MB cap named in the message, so the failure must come from the address
        // limit. Each write is checked whole, so a short write fails here instead of leaving a
        // smaller file.
        for (int i = 0; i < 300; ++i)
            QCOMPARE(out.write(block), qint64(block.size()));
        out.close();
        const BatchResult result = runBatchWithAddressLimit({"--file", file, "--tickers", "AAA"}, 600000);
        // The load fails with status 2, and standard error holds exactly this one line.
        QCOMPARE(result.exitCode, 2);
        QCOMPARE(result.errors, file + " could not be read: it is larger than the 512 MB a quote file may have, or "
                                       "than the memory available (error number 7).\n");
    }

    // Output that cannot be written fails the run instead of passing for a result.
    void fullDiskFailsTheRun()
    {
        // Writes to /dev/full always fail for lack of space, so the run must exit with status 3
        // and pass the system's reason into its message.
        const BatchResult result = runBatch(withFile({"--schedule", "20000:1"}), QStringLiteral("/dev/full"));
        QCOMPARE(result.exitCode, 3);
        QCOMPARE(result.errors, QStringLiteral("orvenix-batch: the output could not be written: No space left on "
                                               "device\n"));
    }

    // The run trains nothing when the horizon reaches the last loaded day; it says so beside
    // the usual output.
    void horizonPastTheDataIsWarnedOf()
    {
        // The run still exits 0 and prints its first pass line, while the warning goes to standard
        // error.
        const BatchResult result = runBatch(withFile({"--schedule", "20000:1", "--days", "6553"}));
        QCOMPARE(result.exitCode, 0);
        QVERIFY(result.lines.first().startsWith("pass=1 "));
        QVERIFY2(result.errors.startsWith("orvenix-batch: warning: the horizon of 4680 business days is not shorter "
                                          "than the "),
                 qPrintable(result.errors));
    }

    // Two steps of 2^31 - 1 passes overflow a 32-bit total into one pass: the run goes on past it.
    void passTotalCountsBeyondAnInt()
    {
        QProcess process;
        // The total is (2^31 − 1) · 2 + 3 = 2^32 + 1, which a 32-bit count wraps to 1, so a pass=2
        // line shows the count did not wrap.
        process.start(QStringLiteral(ORVENIX_BATCH),
                      withFile({"--schedule", "20000:2147483647,20000:2147483647,20000:3"}));
        QByteArray output;
        // Standard output is read until a pass=2 line appears or 30 s go by with no new output.
        // The process is then killed, since the full schedule runs billions of passes.
        while (!output.contains("pass=2 ") && process.waitForReadyRead(30000))
            output += process.readAllStandardOutput();
        process.kill();
        process.waitForFinished();
        QVERIFY2(output.contains("pass=2 "), output.constData());
    }

    // The usage error, or the loader's first message line, on standard error; nothing on standard output.
    void failuresGiveTheirStatus()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, firstError);
        verifyFailure(arguments, status, firstError);
    }
};

ORVENIX_TEST(TestBatch)
#include "test_batch.moc"
