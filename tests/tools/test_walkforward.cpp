/*
 * Tests the walk-forward mode of orvenix-batch by running it as a separate process through
 * runBatch on fixture quotes for the group AAA, BBB, CCC with --days 7. Helpers read the fixture
 * into lines, drop CCC's first rows, cut the lines to their first n dates and split output lines
 * into key=value maps. These let each test day's prediction be checked against a plain run on the
 * file as it stood that day. Other tests check that thread count and locale leave the lines, table
 * and plot unchanged, and that a large --jobs is capped under an address limit. The rest cover
 * plot and table writing, a full standard output, and argument errors with their exit status and
 * first error line.
 */
#include "batchprocess.h"

#include "support/testregistry.h"

#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString quotes = QStringLiteral(ORVENIX_FIXTURES "/quotes.txt");
// Used to find the close h business days after a test day. Error messages elsewhere in this file
// show it as "horizon 5".
constexpr int horizon = 5; // --days 7

QStringList fixtureLines()
{
    QFile file(quotes);
    // An unreadable fixture gives an empty list, and the tests then fail on their comparisons.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // SkipEmptyParts drops the empty piece after the final newline.
    return QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// The fixture with CCC's first 15 days left out: CCC starts late.
QStringList lateStartLines()
{
    QStringList lines;
    int dropped = 0;
    for (const QString &line : fixtureLines()) {
        // The second comma field is the ticker. The first 15 CCC lines in file order are skipped,
        // and every other line is kept.
        if (line.section(',', 1, 1) == "CCC" && dropped < 15)
            ++dropped;
        else
            lines << line;
    }
    return lines;
}

// The lines of the first `days` dates (and the header): the file as it stood on that day.
QStringList cutAfter(const QStringList &lines, int days)
{
    QStringList cut;
    QStringList dates;
    for (const QString &line : lines) {
        // The header's first field is "Date". It is not counted as a date, so the header is always
        // kept.
        const QString date = line.section(',', 0, 0);
        if (date != "Date" && !dates.contains(date))
            dates << date;
        // A line is kept while at most `days` distinct dates have been seen. The first line with a
        // new date past that ends the loop. For example, with days = 2 and dates D1, D1, D2, D3,
        // the D1 and D2 lines are kept and the loop stops at D3.
        if (dates.size() <= days)
            cut << line;
        else
            break;
    }
    return cut;
}

bool writeLines(const QString &path, const QStringList &lines)
{
    QFile file(path);
    // Fails if the file cannot be opened. Always ends with a newline, so any non-empty list writes
    // more than zero bytes.
    return file.open(QIODevice::WriteOnly) && file.write((lines.join('\n') + '\n').toLatin1()) > 0;
}

// The key=value pairs of an output line.
QMap<QString, QString> fields(const QString &line)
{
    QMap<QString, QString> pairs;
    // The key is the text before the first '=' and the value is everything after it, so values
    // containing '=' stay whole. Duplicate keys keep the last value.
    for (const QString &pair : line.split(' '))
        pairs.insert(pair.section('=', 0, 0), pair.section('=', 1));
    return pairs;
}

QStringList dayLines(const QStringList &lines)
{
    // Only per-day lines start with "day=", so summary lines are left out.
    return lines.filter(QRegularExpression("^day="));
}

QStringList withGroup(const QString &file, const QStringList &arguments)
{
    // The extra arguments come after the group's, so a test can add --ticker or override --days,
    // as the horizon-0 rows do.
    return QStringList{"--file", file, "--tickers", "AAA, BBB, CCC", "--days", "7"} + arguments;
}

} // namespace

class TestWalkForward : public QObject {
    Q_OBJECT

private slots:
    // Each test day's prediction is the change a plain run prints for the file cut after that
    // day; the date is the ticker's date on the day, and the actual change its close h days
    // later minus its close on the day.
    void predictionIsThePlainRunOnTheCutFile_data()
    {
        QTest::addColumn<bool>("lateStart");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("default shape and schedule") << false << QStringList{"--ticker", "BBB"};
        QTest::newRow("four levels, schedule to zero sensitivity")
            << false
            << QStringList{"--ticker", "CCC", "--levels", "4", "--sizes", "7,5,4,3", "--schedule", "20000:2,31768:1"};
        QTest::newRow("ticker starting late")
            << true << QStringList{"--ticker", "CCC", "--schedule", "26000:2,31768:2"};
    }

    void predictionIsThePlainRunOnTheCutFile()
    {
        QFETCH(bool, lateStart);
        QFETCH(QStringList, arguments);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QStringList lines = lateStart ? lateStartLines() : fixtureLines();
        const QString whole = folder.filePath("whole.txt");
        QVERIFY(writeLines(whole, lines));
        // "2:17" makes day 2 the first test day and 17 the step.
        const BatchResult walk = runBatch(withGroup(whole, arguments + QStringList{"--walk-forward", "2:17"}));
        QCOMPARE(walk.exitCode, 0);
        const QStringList days = dayLines(walk.lines);
        QCOMPARE(days.size(), 4); // 2, 19, 36, 53 (N - h = 55)
        const QString ticker = arguments[1];
        for (const QString &line : days) {
            const auto day = fields(line);
            const int d = day["day"].toInt();
            const QString cutFile = folder.filePath(QString("cut%1.txt").arg(d));
            // The lines up to day d are the file as it stood that day. A plain run on them must
            // print the change this day predicted.
            const QStringList cut = cutAfter(lines, d);
            QVERIFY(writeLines(cutFile, cut));
            const BatchResult plain = runBatch(withGroup(cutFile, arguments));
            QCOMPARE(plain.exitCode, 0);
            // value(0) gives an empty string when no change line is printed, so the comparison
            // fails instead of indexing past the list.
            QCOMPARE("change=" + day["predicted"], plain.lines.filter(QRegularExpression("^change=")).value(0));
            // The ticker's lines up to d + horizon; the last one is its line h days later.
            const QStringList tickerLines = cutAfter(lines, d + horizon).filter("," + ticker + ",");
            const QStringList onDay = cut.filter("," + ticker + ",");
            // With the late start, CCC has no line by day d. The date must then be empty, and the
            // actual change is not checked.
            if (onDay.isEmpty()) {
                QCOMPARE(day["date"], QString());
                continue;
            }
            QCOMPARE(day["date"], onDay.last().section(',', 0, 0));
            // The sixth comma field of the later line minus that of the day's line gives the
            // actual change. For example, 12.5 - 12.0 gives 0.5.
            const double change = tickerLines.last().section(',', 5, 5).toDouble() -
                                  onDay.last().section(',', 5, 5).toDouble();
            // QCOMPARE compares doubles fuzzily, so text that rounds differently still matches if
            // the values are close.
            QCOMPARE(day["actual"].toDouble(), change);
        }
    }

    // The output and the table are the same whatever the number of threads; the table has a
    // row for each test day line.
    // Neither the number of threads nor a decimal-comma locale changes a byte of the lines, the
    // table or the plot.
    void threadsAndLocaleDoNotChangeTheOutput()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QStringList arguments = withGroup(
            quotes, {"--ticker", "AAA", "--schedule", "20000:2,31768:1", "--walk-forward", "10:3"});
        // One job in the C locale against two jobs in a decimal-comma locale. Both differences are
        // tested in a single comparison.
        const BatchResult one = runBatchInLocale(arguments + QStringList{"--jobs", "1", "--csv",
                                                                         folder.filePath("one.csv"), "--plot",
                                                                         folder.filePath("one.png")},
                                                 "C");
        const BatchResult two = runBatchInLocale(arguments + QStringList{"--jobs", "2", "--csv",
                                                                         folder.filePath("two.csv"), "--plot",
                                                                         folder.filePath("two.png")},
                                                 "de_DE.UTF-8");
        QCOMPARE(one.exitCode, 0);
        QCOMPARE(two.exitCode, 0);
        QCOMPARE(one.lines, two.lines);
        QFile onePlot(folder.filePath("one.png"));
        QFile twoPlot(folder.filePath("two.png"));
        // The plots are compared as raw file bytes, not as decoded images.
        QVERIFY(onePlot.open(QIODevice::ReadOnly) && twoPlot.open(QIODevice::ReadOnly));
        QCOMPARE(onePlot.readAll(), twoPlot.readAll());
        QFile oneTable(folder.filePath("one.csv"));
        QFile twoTable(folder.filePath("two.csv"));
        QVERIFY(oneTable.open(QIODevice::ReadOnly) && twoTable.open(QIODevice::ReadOnly));
        const QByteArray table = oneTable.readAll();
        QCOMPARE(table, twoTable.readAll());
        const QStringList rows = QString::fromLatin1(table).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(rows.value(0), "day,date,predicted,actual,shape1,shape4,advice");
        const QStringList days = dayLines(one.lines);
        QCOMPARE(days.size(), 16); // 10, 13, ..., 55
        QCOMPARE(rows.size(), days.size() + 1);
        for (int i = 0; i < days.size(); ++i) {
            auto day = fields(days[i]);
            // Commas inside the shape values become spaces in the table so they do not split the
            // CSV columns.
            const QString shape1 = day["shape1"].replace(',', ' ');
            const QString shape4 = day["shape4"].replace(',', ' ');
            // Row i + 1, after the header, is day line i's fields in the header's order, joined by
            // commas.
            QCOMPARE(rows[i + 1], QStringList({day["day"], day["date"], day["predicted"], day["actual"], shape1, shape4,
                                               day["advice"]})
                                      .join(','));
        }
        // The day lines come first and are followed by exactly six summary lines.
        const QStringList summary = one.lines.mid(days.size());
        QCOMPARE(summary.size(), 6);
        QVERIFY(summary[0].startsWith("summary=network days=16 mae="));
        QVERIFY(summary[3].startsWith("summary=rmse-ratio value="));
    }

    // --jobs 1024 starts no more workers than cores and test days, says so, and under an address
    // limit far below what 1024 threads would take prints what one job prints.
    void manyJobsUnderAnAddressLimitGiveTheOneJobOutput()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer reserves far more address space than the limit allows");
#endif
        const QStringList arguments = withGroup(quotes, {"--ticker", "BBB", "--walk-forward", "40:5"});
        const BatchResult one = runBatch(arguments + QStringList{"--jobs", "1"});
        QCOMPARE(one.exitCode, 0);
        QCOMPARE(dayLines(one.lines).size(), 4); // 40, 45, 50, 55
        // The same run with 1024 jobs under the limit passed to runBatchWithAddressLimit must
        // succeed and print the one-job lines.
        const BatchResult many = runBatchWithAddressLimit(arguments + QStringList{"--jobs", "1024"}, 1 << 20);
        QCOMPARE(many.exitCode, 0);
        QCOMPARE(many.lines, one.lines);
        // The worker count may be 1 to 4, because four test days cap it even on a machine with
        // more cores.
        QVERIFY2(QRegularExpression("^orvenix-batch: --jobs 1024: running [1-4] worker threads? \\([0-9]+ cores, 4 "
                                    "test days\\)\n")
                     .match(many.errors)
                     .hasMatch(),
                 qPrintable(many.errors));
    }

    void plotIsWrittenAndAFailedWriteIsReported()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString plot = folder.filePath("plot.png");
        // No --ticker is given here, so the walk-forward runs with the group alone.
        const BatchResult drawn = runBatch(withGroup(quotes, {"--walk-forward", "30:5", "--plot", plot}));
        QCOMPARE(drawn.exitCode, 0);
        const QImage image(plot);
        // The plot has a fixed size of 1400 by 700. allGray is false only if some pixel has
        // colour.
        QCOMPARE(image.size(), QSize(1400, 700));
        QVERIFY(!image.allGray()); // the coloured lines are drawn
        // A table that cannot be made fails the run before it starts.
        const BatchResult unwritten = runBatch(
            withGroup(quotes, {"--walk-forward", "30:5", "--csv", folder.filePath("none/table.csv")}));
        // A table in a folder that does not exist gives exit 3, no output lines and a single error
        // line holding the system's error text.
        QCOMPARE(unwritten.exitCode, 3);
        QVERIFY(unwritten.lines.isEmpty());
        QCOMPARE(unwritten.errors,
                 "orvenix-batch: cannot write " + folder.filePath("none/table.csv") + ": No such file or directory\n");
    }

    void fullStandardOutputIsAFailure()
    {
        // Writes to /dev/full fail with "No space left on device". The run must report this with
        // exit 3 instead of ending as if it succeeded.
        const BatchResult result = runBatch(withGroup(quotes, {"--walk-forward", "50"}), QStringLiteral("/dev/full"));
        QCOMPARE(result.exitCode, 3);
        QCOMPARE(result.errors,
                 QStringLiteral("orvenix-batch: the output could not be written: No space left on device\n"));
    }

    void failuresGiveTheirStatus_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("firstError");
        const QString malformed = "orvenix-batch: --walk-forward needs FIRST[:STEP], whole numbers, FIRST at least "
                                  "2 and STEP at least 1 (see --help)";
        QTest::newRow("first day 1") << withGroup(quotes, {"--walk-forward", "1"}) << 1 << malformed;
        QTest::newRow("step not a number") << withGroup(quotes, {"--walk-forward", "10:x"}) << 1 << malformed;
        QTest::newRow("step 0") << withGroup(quotes, {"--walk-forward", "10:0"}) << 1 << malformed;
        QTest::newRow("three parts") << withGroup(quotes, {"--walk-forward", "10:2:3"}) << 1 << malformed;
        // The fixture loads 60 days and the horizon is 5, so FIRST may be at most 55; 56 is
        // refused.
        QTest::newRow("first day past N - h")
            << withGroup(quotes, {"--walk-forward", "56"}) << 1
            << "orvenix-batch: --walk-forward FIRST must be at most N - h = 55 (60 days loaded, horizon 5)";
        const QString noHorizon = "orvenix-batch: --walk-forward needs a horizon of at least 1 business day: --days "
                                  "at least 2 (see --help)";
        // --days 1 or a negative --days gives no horizon of at least one business day, and the run
        // stops with status 1.
        QTest::newRow("horizon 0") << withGroup(quotes, {"--days", "1", "--walk-forward", "10"}) << 1 << noHorizon;
        QTest::newRow("negative days") << withGroup(quotes, {"--days", "-7", "--walk-forward", "10"}) << 1 << noHorizon;
        QTest::newRow("jobs 0") << withGroup(quotes, {"--walk-forward", "10", "--jobs", "0"}) << 1
                                << "orvenix-batch: --jobs needs a whole number from 1 to 1024 (see --help)";
        QTest::newRow("threads without walk-forward")
            << withGroup(quotes, {"--jobs", "2"}) << 1
            << "orvenix-batch: --jobs, --csv and --plot need --walk-forward (see --help)";
        // A file that cannot be opened gives status 2, which sets it apart from the argument
        // errors above.
        QTest::newRow("file without data") << QStringList{"--file", quotes + ".missing", "--walk-forward", "10"} << 2
                                           << "You have asked to open the file " + quotes + ".missing";
    }

    // A clear first error line, nothing on standard output and no table.
    void failuresGiveTheirStatus()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, firstError);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString table = folder.filePath("table.csv");
        // --csv is added to every row, so each failure is also shown to leave no table behind.
        verifyFailure(arguments + QStringList{"--csv", table}, status, firstError);
        QVERIFY(!QFile::exists(table));
    }
};

ORVENIX_TEST(TestWalkForward)
#include "test_walkforward.moc"
