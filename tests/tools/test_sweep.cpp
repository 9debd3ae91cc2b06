/*
 * Tests the batch tool's sweep mode: reading or refusing a plan, listing its cells, running them
 * one at a time, in parallel jobs or after a kill, and collecting them into summary.csv and a heat
 * map. Most tests build a plan from smallPlan, write it with writePlan and run the tool through
 * sweep or longSweep. They then check the exit code, the lines on standard error and the files
 * under the results folder. The exit codes seen are 0 for success, 1 for a refused plan, 3 for a
 * folder that cannot be used and 4 when cells are missing or failed. Two tests call the plan
 * reader and the heat map classes directly instead of the tool.
 */
#include "batchprocess.h"
#include "sweepplans.h"

#include "sweep/cellresult.h"
#include "sweep/sweepheatmap.h"
#include "sweep/sweepplan.h"

#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <sys/stat.h>

namespace {

// A sweep of many cells, its standard output into a file; it may take minutes in a sanitizer build.
BatchResult longSweep(const QString &plan, const QString &results, const QString &more, const QString &output)
{
    // Standard output goes straight to a file rather than being read into memory, because a
    // listing can run to a million lines.
    QProcess process;
    process.setStandardOutputFile(output);
    process.start(ORVENIX_BATCH, {"--sweep", plan, "--results", results, more});
    BatchResult result;
    // After ten minutes, or on a crash, the default-constructed result comes back with nothing
    // taken from the process.
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.errors = QString::fromLatin1(process.readAllStandardError());
    return result;
}

// The number of lines of a file and its last one, read a piece at a time.
std::pair<qint64, QByteArray> lineCountAndLast(const QString &path)
{
    QFile file(path);
    // A count of -1 marks a file that could not be opened, and no real line count can equal it.
    if (!file.open(QIODevice::ReadOnly))
        return {-1, {}};
    qint64 lines = 0;
    QByteArray last;
    // Reading one line at a time keeps memory bounded by the longest line. The last line keeps its
    // newline, and the callers compare it with that newline included.
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        ++lines;
        last = line;
    }
    return {lines, last};
}

// The sample quotes with INTC renamed to "\xdc1", a name outside ASCII in Latin-1 as a quote file
// holds it.
QString latin1Quotes(const QTemporaryDir &dir)
{
    QByteArray quotes = contents(sampleQuotes);
    // The literal is split after \xdc because a hex escape would otherwise swallow the following
    // 1. The leading tab and the trailing comma limit the replacement to the ticker field.
    quotes.replace("\tINTC,", "\t\xdc"
                              "1,");
    QFile file(dir.filePath("latin1-quotes.txt"));
    // Returns an empty path if the file cannot be written in full.
    if (!file.open(QIODevice::WriteOnly) || file.write(quotes) != quotes.size())
        return {};
    return file.fileName();
}

} // namespace

class TestSweep : public QObject {
    Q_OBJECT

private slots:
    void planIsReadOrRefusedByKey_data();
    void planIsReadOrRefusedByKey();
    void planFileIsRefusedWithItsReason_data();
    void planFileIsRefusedWithItsReason();
    void millionCellsAreListedAndCollectedInBoundedOutput();
    void planOfMoreCellsThanNamedIsRefused();
    void nonAsciiTickerIsOneNameInEveryOutput();
    void failedCellsReasonIsTheWalkForwardsOwn();
    void cellIsTheWalkForwardsOutput();
    void summaryIsTheSameHoweverTheCellsRan();
    void killedSweepResumesWithCompleteCellsOnly();
    void folderOfAnotherPlanOrNotWritableIsRefused();
    void cellThatCannotRunIsReportedAndTheRestRun();
    void heatMapShowsTheBestRatioOfEachTargetAndHorizon();

private:
    // One temporary folder serves every test function. Plans and results written by one test stay
    // for the later ones, so each test picks its own results and plan names.
    QTemporaryDir dir_;
};

void TestSweep::planIsReadOrRefusedByKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<int>("cells"); // 0: refused, naming the key
    QTest::newRow("as written") << "file" << QJsonValue(sampleQuotes) << 8;
    // smallPlan gives 2 targets x 2 days x 2 shapes = 8 cells. With targets removed, all 4 tickers
    // of the group become targets, giving 16 cells. With AMD and XYZ, only AMD counts, giving 1 x
    // 2 x 2 = 4 cells.
    QTest::newRow("every ticker a target") << "targets" << QJsonValue() << 16;
    QTest::newRow("targets outside the group skipped") << "targets" << QJsonValue(QJsonArray{"AMD", "XYZ"}) << 4;
    QTest::newRow("no target in the group") << "targets" << QJsonValue(QJsonArray{"XYZ"}) << 0;
    QTest::newRow("unknown key") << "shape" << QJsonValue(QJsonArray{"default"}) << 0;
    QTest::newRow("empty list") << "groups" << QJsonValue(QJsonArray{}) << 0;
    QTest::newRow("days not whole") << "days" << QJsonValue(QJsonArray{7.5}) << 0;
    QTest::newRow("days beyond the slider") << "days" << QJsonValue(QJsonArray{9000}) << 0;
    QTest::newRow("shape without sizes") << "shapes" << QJsonValue(QJsonArray{"3"}) << 0;
    QTest::newRow("shape with three sizes") << "shapes" << QJsonValue(QJsonArray{"2:4,4,0"}) << 0;
    QTest::newRow("schedule without passes") << "schedules" << QJsonValue(QJsonArray{"20000"}) << 0;
    QTest::newRow("walk-forward from day 1") << "walk_forward" << QJsonValue("1:2") << 0;
    QTest::newRow("positions not four numbers") << "positions" << QJsonValue("2,1,6") << 0;
    QTest::newRow("positions beyond the fields") << "positions" << QJsonValue("2,1,6,99") << 0;
    QTest::newRow("missing file") << "file" << QJsonValue("no-such-quotes.txt") << 0;
    QTest::newRow("file not a text") << "file" << QJsonValue(3) << 0;
}

void TestSweep::planIsReadOrRefusedByKey()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(int, cells);
    QJsonObject plan = smallPlan();
    // A null value in a data row means the key is removed, not set to JSON null.
    if (value.isUndefined() || value.isNull())
        plan.remove(key);
    else
        plan.insert(key, value);
    // --cells only lists the cells, so the refusal branch can check that no results folder was
    // made.
    const BatchResult result = sweep(writePlan(dir_, plan), dir_.filePath("unused"), {"--cells"});
    if (cells > 0) {
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.lines.size(), cells);
        // Cells are numbered from 1, so the last line's number equals the count.
        QVERIFY(result.lines.last().startsWith(QString::number(cells) + " group=1 "));
        return;
    }
    QCOMPARE(result.exitCode, 1);
    QVERIFY(result.lines.isEmpty());
    const QString wanted = key == "targets" ? "orvenix-batch: plan: targets: " : "orvenix-batch: plan: " + key + ": ";
    QVERIFY2(result.errors.startsWith(wanted), qPrintable(result.errors));
    // A refused plan must leave no results folder behind.
    QVERIFY(!QFileInfo::exists(dir_.filePath("unused")));
}

void TestSweep::planFileIsRefusedWithItsReason_data()
{
    QTest::addColumn<QByteArray>("bytes"); // "(fifo)": a named pipe without a writer
    QTest::addColumn<QString>("error");    // the line on standard error, PLAN the plan's path
    QTest::newRow("a list") << QByteArray(R"([{"file": "quotes.txt"}])")
                            << "orvenix-batch: the plan must be a JSON object ({\"file\": ...}), not a list";
    QTest::newRow("not JSON") << QByteArray(R"({"file": )")
                              << "orvenix-batch: the plan is not JSON: unterminated object at byte 9";
    // 16 MiB of blanks plus "{}" is 16,777,216 + 2 = 16,777,218 bytes, two bytes over the limit.
    QTest::newRow("over 16 MB") << QByteArray(16 * 1024 * 1024, ' ') + "{}"
                                << "orvenix-batch: the plan PLAN is 16777218 bytes, more than the 16777216 a plan "
                                   "may have";
    QTest::newRow("a named pipe") << QByteArray("(fifo)")
                                  << "orvenix-batch: the plan PLAN is not a file but a folder, a device or a pipe";
}

void TestSweep::planFileIsRefusedWithItsReason()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    const QString plan = dir_.filePath("refused-plan.json");
    // The rows share one path and mkfifo fails on a path that already exists, so the previous
    // row's file is removed first.
    QFile::remove(plan);
    if (bytes == "(fifo)") {
        // Opening a FIFO for reading blocks until a writer appears, so this row would hang unless
        // the path is refused before it is read.
        QCOMPARE(::mkfifo(QFile::encodeName(plan).constData(), 0600), 0);
    } else {
        QFile file(plan);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    // Both steps read the plan, and each must refuse it with the same line.
    for (const char *step : {"--cells", "--collect"}) {
        const BatchResult result = sweep(plan, dir_.filePath("refused-results"), {step});
        QCOMPARE(result.exitCode, 1);
        // The newlines on both sides make the expected text match a whole line of standard error.
        // The newline put before the errors lets the first line match too.
        const QString line = '\n' + QString(error).replace("PLAN", plan) + '\n';
        QVERIFY2(('\n' + result.errors).contains(line), qPrintable(result.errors));
        QVERIFY(result.lines.isEmpty());
    }
    QVERIFY(!QFileInfo::exists(dir_.filePath("refused-results")));
}

void TestSweep::millionCellsAreListedAndCollectedInBoundedOutput()
{
    // 20 targets x 200 days x 250 shapes: a million cells from a plan of a few kilobytes, and
    // a heat map of 4,000 squares, more than it draws.
    QJsonObject plan = smallPlan();
    QStringList tickers;
    // Twenty tickers in one group, with targets removed, make 20 targets. Days 2 to 201 give 200
    // values, and 250 copies of the same shape each count as a shape.
    for (int t = 1; t <= 20; ++t)
        tickers << QStringLiteral("T%1").arg(t);
    plan.insert("groups", QJsonArray{tickers.join(',')});
    plan.remove("targets");
    QJsonArray days;
    for (int d = 2; d < 202; ++d)
        days.append(d);
    plan.insert("days", days);
    QJsonArray shapes;
    for (int s = 0; s < 250; ++s)
        shapes.append("default");
    plan.insert("shapes", shapes);
    const QString planFile = writePlan(dir_, plan, "million.json");
    const QString results = dir_.filePath("million");

    const BatchResult listed = longSweep(planFile, results, "--cells", dir_.filePath("million-cells.txt"));
    QCOMPARE(listed.exitCode, 0);
    const auto [cellLines, lastCell] = lineCountAndLast(dir_.filePath("million-cells.txt"));
    QCOMPARE(cellLines, 1000000);
    QCOMPARE(lastCell, QByteArray("1000000 group=1 tickers=\"" + tickers.join(',').toLatin1() +
                                  "\" target=T20 days=201 horizon=143 shape=default schedule=20000:10\n"));

    const BatchResult collected = longSweep(planFile, results, "--collect", dir_.filePath("million-collect.txt"));
    // Nothing ran, so every cell is missing and collecting ends with 4. The 200 columns exceed the
    // 100 the heat map draws.
    QCOMPARE(collected.exitCode, 4);
    QVERIFY2(collected.errors.contains("orvenix-batch: the heat map would have 20 rows and 200 columns, more than the "
                                       "500 rows, 100 columns and 2500 squares drawn, so summary.png is not "
                                       "written; summary.csv holds every cell\n"),
             qPrintable(collected.errors.left(2000)));
    // The list of missing cells names the first five and counts the rest: 1,000,000 - 5 = 999,995.
    QVERIFY2(collected.errors.endsWith("\norvenix-batch: cells missing or failed: 1, 2, 3, 4, 5 and 999995 more\n"),
             qPrintable(collected.errors.right(2000)));
    QVERIFY(!QFileInfo::exists(results + "/summary.png"));
    const auto [summaryLines, lastRow] = lineCountAndLast(results + "/summary.csv");
    // A header line plus one row for each cell gives 1,000,001 lines.
    QCOMPARE(summaryLines, 1000001);
    // A missing cell leaves its result fields empty and ends with the status.
    QCOMPARE(lastRow, QByteArray("1000000,\"" + tickers.join(',').toLatin1() +
                                 "\",T20,201,143,,,20000:10,,,,,,,,,,,,missing\n"));
}

void TestSweep::planOfMoreCellsThanNamedIsRefused()
{
    // 4 targets x 100 days x 2,000 shapes x 2,685 schedules: 2,148,000,000 cells, more than
    // the 2,147,483,647 an int names; 2,684 schedules make 2,147,200,000, which are taken.
    QJsonObject plan = smallPlan();
    plan.remove("targets");
    QJsonArray days;
    for (int d = 2; d < 102; ++d)
        days.append(d);
    plan.insert("days", days);
    plan.insert("shapes", QJsonArray::fromStringList(QStringList(2000, "default")));
    // 4 x 100 x 2,000 = 800,000, and 800,000 x 2,685 = 2,148,000,000.
    plan.insert("schedules", QJsonArray::fromStringList(QStringList(2685, "20000:10")));
    // The reader is called on the JSON text itself, so no plan file is written and no process is
    // run.
    const SweepPlanReading reading = readSweepPlanText(QJsonDocument(plan).toJson(), dir_.path());
    QVERIFY(!reading.plan);
    QCOMPARE(reading.error,
             std::string("plan: more than 2147483647 cells (groups x targets x days x shapes x schedules)"));
    plan.insert("schedules", QJsonArray::fromStringList(QStringList(2684, "20000:10")));
    const SweepPlanReading largest = readSweepPlanText(QJsonDocument(plan).toJson(), dir_.path());
    QVERIFY2(largest.plan, largest.error.c_str());
    QCOMPARE(largest.plan->cellCount(), 4 * 100 * 2000 * 2684);
    // Cells are numbered from 1, so cellCount() names the last one. That cell takes the last
    // target of the group and the last of days 2 to 101.
    const SweepCell last = largest.plan->cell(largest.plan->cellCount());
    QCOMPARE(last.target, std::string("QQQQ"));
    QCOMPARE(last.days, 101);
}

void TestSweep::nonAsciiTickerIsOneNameInEveryOutput()
{
    QJsonObject plan = smallPlan();
    plan.insert("file", latin1Quotes(dir_));
    // The plan is JSON text in UTF-8, so the ticker is written here as U+00DC, while the quote
    // file holds the single Latin-1 byte.
    plan.insert("groups", QJsonArray{QString::fromUtf8("\u00dc1, CSCO")});
    plan.insert("targets", QJsonArray{QString::fromUtf8("\u00dc1")});
    plan.insert("days", QJsonArray{7});
    plan.insert("shapes", QJsonArray{"default"});
    // The walk-forward starts at 490, within the limit N - h = 495 for 500 loaded days and horizon
    // 5 that failedCellsReasonIsTheWalkForwardsOwn shows.
    plan.insert("walk_forward", "490:5");
    const QString planFile = writePlan(dir_, plan, "latin1.json");
    const QString results = dir_.filePath("latin1");
    // The terminal gets UTF-8, as the plan is written.
    const BatchResult listed = sweep(planFile, results, {"--cells"});
    QCOMPARE(listed.exitCode, 0);
    QCOMPARE(listed.lines.size(), 1);
    // C3 9C is the UTF-8 encoding of U+00DC. The literal is split so the hex escapes do not take
    // the following digits.
    QCOMPARE(listed.lines[0].toLatin1(), QByteArray("1 group=1 tickers=\"\xc3\x9c"
                                                    "1, CSCO\" target=\xc3\x9c"
                                                    "1 days=7 horizon=5 "
                                                    "shape=default schedule=20000:10"));
    // The cell's walk-forward finds the quote file's ticker, and summary.csv names it as that file does.
    QCOMPARE(sweep(planFile, results).exitCode, 0);
    const QByteArray summary = contents(results + "/summary.csv");
    // summary.csv writes the ticker as the single byte 0xDC, as the quote file has it. The group
    // is quoted because it holds a comma.
    QVERIFY2(summary.contains("\n1,\"\xdc"
                              "1, CSCO\",\xdc"
                              "1,7,5,,,20000:10,"),
             summary.constData());
    QVERIFY(summary.endsWith(",done\n"));
    // The heat map draws the same name.
    const QImage map(results + "/summary.png");
    QVERIFY(!map.isNull());
    // The PNG's "Rows" text holds the row labels drawn on the map.
    QCOMPARE(map.text("Rows"), QString::fromUtf8("\u00dc1"));
}

void TestSweep::failedCellsReasonIsTheWalkForwardsOwn()
{
    QJsonObject plan = smallPlan();
    plan.insert("targets", QJsonArray{"INTC"});
    plan.insert("days", QJsonArray{7});
    plan.insert("shapes", QJsonArray{"default"});
    plan.insert("walk_forward", "600"); // past the loaded days: refused by the walk-forward
    const QString planFile = writePlan(dir_, plan, "past.json");
    const QString results = dir_.filePath("past");
    // N - h = 500 - 5 = 495 is the latest first day for this cell, and the plan asks for 600.
    const QString reason = "--walk-forward FIRST must be at most N - h = 495 (500 days loaded, horizon 5)";
    const BatchResult ran = sweep(planFile, results, {"--cell", "1"});
    // The cell's failure does not fail the run: it is reported on standard error and recorded in
    // the cell file as an error= line.
    QCOMPARE(ran.exitCode, 0);
    QVERIFY2(ran.errors.contains("orvenix-batch: cell 1 failed: " + reason + '\n'), qPrintable(ran.errors));
    QVERIFY(contents(results + "/cells/1.txt").startsWith(("error=" + reason + "\ndata=").toLatin1()));
    // Collecting a failed cell ends with exit code 4, and the reason is quoted in the summary row.
    QCOMPARE(sweep(planFile, results, {"--collect"}).exitCode, 4);
    QVERIFY(contents(results + "/summary.csv").endsWith(",\"failed: " + reason.toLatin1() + "\"\n"));
}

void TestSweep::cellIsTheWalkForwardsOutput()
{
    const QString results = dir_.filePath("one-cell");
    const QString plan = writePlan(dir_, smallPlan());
    QCOMPARE(sweep(plan, results, {"--cell", "8"}).exitCode, 0);
    // These are the command-line settings that cell 8 of smallPlan stands for, run without a
    // sweep.
    const BatchResult direct = runBatch({"--file", sampleQuotes, "--tickers", "INTC, CSCO, AMD, QQQQ", "--ticker",
                                         "CSCO", "--days", "21", "--levels", "2", "--sizes", "4,4,0,0",
                                         "--walk-forward", "470:5"});
    QCOMPARE(direct.exitCode, 0);
    // The walk-forward's output, then the record of the data it was made from.
    const QByteArray cell = contents(results + "/cells/8.txt");
    // lastIndexOf returns -1 when the record is absent, and adding 1 gives 0, so the check below
    // both finds the record and confirms that it has a position.
    const qsizetype record = cell.lastIndexOf("\ndata=size=") + 1;
    // The data record must be exactly the last line of the file.
    QVERIFY(record > 0 && cell.mid(record).count('\n') == 1);
    QCOMPARE(cell.left(record), (direct.lines.join('\n') + '\n').toLatin1());
    // --cell 8 writes only that cell's file.
    QVERIFY(!QFileInfo::exists(results + "/cells/7.txt"));
}

void TestSweep::summaryIsTheSameHoweverTheCellsRan()
{
    const QString plan = writePlan(dir_, smallPlan());
    // The same plan is run three ways: with one job, with two jobs, and one --cell at a time
    // followed by --collect.
    QCOMPARE(sweep(plan, dir_.filePath("jobs1"), {"--jobs", "1"}).exitCode, 0);
    QCOMPARE(sweep(plan, dir_.filePath("jobs2"), {"--jobs", "2"}).exitCode, 0);
    for (int k = 1; k <= 8; ++k)
        QCOMPARE(sweep(plan, dir_.filePath("single"), {"--cell", QString::number(k)}).exitCode, 0);
    QCOMPARE(sweep(plan, dir_.filePath("single"), {"--collect"}).exitCode, 0);
    const QByteArray summary = contents(dir_.filePath("jobs1/summary.csv"));
    // A header plus 8 rows gives 9 newlines.
    QCOMPARE(summary.count('\n'), 9);
    QCOMPARE(contents(dir_.filePath("jobs2/summary.csv")), summary);
    QCOMPARE(contents(dir_.filePath("single/summary.csv")), summary);
    QVERIFY(QFile::remove(dir_.filePath("jobs2/cells/3.txt")) && QFile::remove(dir_.filePath("jobs2/cells/8.txt")));
    // With cells 3 and 8 removed, collecting reports them and ends with 4. A full sweep on the
    // same folder then fills them in, and the summary matches again.
    QCOMPARE(sweep(plan, dir_.filePath("jobs2"), {"--collect"}).exitCode, 4);
    QCOMPARE(sweep(plan, dir_.filePath("jobs2")).exitCode, 0);
    QCOMPARE(contents(dir_.filePath("jobs2/summary.csv")), summary);
}

void TestSweep::killedSweepResumesWithCompleteCellsOnly()
{
    QJsonObject plan = smallPlan();
    // The long walk-forward keeps cells running long enough for the kill to land partway through
    // the sweep.
    plan.insert("walk_forward", "300:3"); // long enough to be killed midway
    const QString planFile = writePlan(dir_, plan, "long.json");
    const QString results = dir_.filePath("killed");
    QProcess running;
    running.start(ORVENIX_BATCH, {"--sweep", planFile, "--results", results, "--jobs", "1"});
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(results + "/cells/1.txt"), 60000);
    running.kill();
    QVERIFY(running.waitForFinished());
    const QStringList left = QDir(results + "/cells").entryList({"*.txt"});
    // Fewer than 8 files show the sweep was stopped partway. Every file left must read back as a
    // finished cell, not a partial one.
    QVERIFY(left.size() < 8);
    for (const QString &name : left)
        QCOMPARE(CellResult::read(contents(results + "/cells/" + name)).status, CellResult::Status::done);
    QCOMPARE(sweep(planFile, results, {"--jobs", "2"}).exitCode, 0);
    QCOMPARE(sweep(planFile, dir_.filePath("unkilled"), {"--jobs", "2"}).exitCode, 0);
    // Resuming after the kill must give the same summary as a sweep that was never stopped.
    QCOMPARE(contents(results + "/summary.csv"), contents(dir_.filePath("unkilled/summary.csv")));
}

void TestSweep::folderOfAnotherPlanOrNotWritableIsRefused()
{
    QJsonObject other = smallPlan();
    other.insert("days", QJsonArray{14});
    const QString results = dir_.filePath("taken");
    QCOMPARE(sweep(writePlan(dir_, smallPlan()), results, {"--cell", "1"}).exitCode, 0);
    // The folder already holds a cell of a plan with other days, so collecting a different plan
    // there is refused before summary.csv is written.
    const BatchResult refused = sweep(writePlan(dir_, other, "other.json"), results, {"--collect"});
    QCOMPARE(refused.exitCode, 1);
    QVERIFY(refused.errors.contains("holds another plan's results"));
    QVERIFY(!QFileInfo::exists(results + "/summary.csv"));
    // /dev/null is not a folder, and no folder can be made under the quote file, which is a file.
    // Both end with 3.
    QCOMPARE(sweep(dir_.filePath("plan.json"), "/dev/null").exitCode, 3);
    QCOMPARE(sweep(dir_.filePath("plan.json"), sampleQuotes + "/results").exitCode, 3);
}

void TestSweep::cellThatCannotRunIsReportedAndTheRestRun()
{
    QJsonObject plan = smallPlan();
    // With targets removed, each ticker of each group becomes a target. INTC and CSCO make cells 1
    // and 2, and NOPE makes cell 3, which fails because no quote data has that ticker.
    plan.insert("groups", QJsonArray{"INTC, CSCO", "NOPE"});
    plan.remove("targets");
    plan.insert("days", QJsonArray{7});
    plan.insert("shapes", QJsonArray{"default"});
    const QString results = dir_.filePath("failing");
    const BatchResult run = sweep(writePlan(dir_, plan, "failing.json"), results, {"--jobs", "2"});
    QCOMPARE(run.exitCode, 4);
    QVERIFY2(run.errors.contains("cells missing or failed: 3"), qPrintable(run.errors));
    const QList<QByteArray> rows = contents(results + "/summary.csv").split('\n');
    // Row 0 is the header, so rows 1 to 3 are cells 1 to 3.
    QVERIFY(rows[1].endsWith(",done") && rows[2].endsWith(",done"));
    QVERIFY2(rows[3].startsWith("3,NOPE,NOPE,7,5,") && rows[3].contains(",failed: None of the selected tickers"),
             rows[3].constData());
}

void TestSweep::heatMapShowsTheBestRatioOfEachTargetAndHorizon()
{
    const SweepPlanReading reading = readSweepPlan(writePlan(dir_, smallPlan()));
    QVERIFY(reading.plan);
    // Cells 1-8: INTC days 7 (2 shapes), INTC days 21, CSCO days 7, CSCO days 21.
    const double ratios[] = {1.2, 0.8, 1.1, 1.3, 0.95, 0.9, 1.0, 1.0};
    std::vector<CellResult> results(8);
    for (int i = 0; i < 8; ++i) {
        // Cell 7 is marked missing and cell 8 failed, so CSCO at days 21 has no finished cell and
        // its square shows the no-value colour.
        results[i].status = i == 7 ? CellResult::Status::failed : CellResult::Status::done;
        results[i].rmseRatio = ratios[i];
    }
    results[6].status = CellResult::Status::missing;
    // An empty refusal means the 2 x 2 map is within the drawing limits.
    QVERIFY(SweepHeatMap::refusal(*reading.plan).empty());
    SweepHeatMap map(*reading.plan);
    for (int i = 0; i < 8; ++i)
        map.add(reading.plan->cell(i + 1), results[i]);
    const QImage image = map.image();
    QCOMPARE(image.text("Rows"), QString("INTC\nCSCO"));
    QCOMPARE(image.text("Columns"), QString("horizon 5 (days 7)\nhorizon 15 (days 21)"));
    const auto colourAt = [&](int row, int column) {
        // The 3-pixel offset samples the fill just inside the square's corner, away from its edge.
        return image.pixelColor(map.square(row, column).topLeft() + QPoint(3, 3));
    };
    // Each square holds the lowest ratio among its shapes: INTC at days 7 gives min(1.2, 0.8) =
    // 0.8, INTC at days 21 gives min(1.1, 1.3) = 1.1, and CSCO at days 7 gives min(0.95, 0.9) =
    // 0.9.
    QCOMPARE(colourAt(0, 0), SweepHeatMap::ratioColour(0.8));
    QCOMPARE(colourAt(0, 1), SweepHeatMap::ratioColour(1.1));
    QCOMPARE(colourAt(1, 0), SweepHeatMap::ratioColour(0.9));
    QCOMPARE(colourAt(1, 1), SweepHeatMap::ratioColour(std::nullopt));
    // A ratio below 1 is drawn greener than red, and a ratio above 1 redder than green.
    QVERIFY(colourAt(0, 0).green() > colourAt(0, 0).red());
    QVERIFY(colourAt(0, 1).red() > colourAt(0, 1).green());
    // The value is printed in the square: dark text in its middle.
    const QRect middle = map.square(0, 0).adjusted(20, 10, -20, -10);
    int dark = 0;
    for (int y = middle.top(); y <= middle.bottom(); ++y) {
        for (int x = middle.left(); x <= middle.right(); ++x)
            dark += image.pixelColor(x, y).lightness() < 100 ? 1 : 0;
    }
    QVERIFY(dark > 20);
}

ORVENIX_TEST(TestSweep)

#include "test_sweep.moc"
