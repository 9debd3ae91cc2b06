// A sweep's results folder under races, pipes and a quote file that changed: the lock is taken
// before the plan is recorded, nothing the sweep reads is waited on, and a cell is trusted only
// for the data it was made from.
#include "batchprocess.h"

#include "support/filebytes.h"
#include "support/filenodes.h"
#include "support/testregistry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Two quick cells (INTC and CSCO, days 7) on a copy of the sample quotes beside the plan.
const QByteArray twoCellPlan = R"({"file": "quotes.txt", "groups": ["INTC, CSCO"], "targets": ["INTC", "CSCO"],
    "days": [7], "shapes": ["default"], "schedules": ["20000:10"], "walk_forward": "470:5"})";

// The folder's lock held as another sweep holds it, for as long as the object lives.
class HeldLock {
public:
    // Opens sweep.lock in the folder, creating it with mode 0644 if it is absent. O_CLOEXEC keeps
    // the descriptor out of any program this process starts, so the lock stays with this object
    // alone.
    HeldLock(const QString &folder, int how)
        : descriptor_(::open(localName(folder + "/sweep.lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644))
    {
        // LOCK_NB makes flock fail at once instead of waiting when the lock is already held. held_
        // stays false if either open or flock fails. The test checks held() first, so a lock that
        // was never taken is not mistaken for the sweep refusing. `how` is LOCK_SH or LOCK_EX from
        // the data row.
        held_ = descriptor_ >= 0 && ::flock(descriptor_, how | LOCK_NB) == 0;
    }
    // Closing the descriptor releases the flock, so the lock lasts exactly as long as the object.
    // A descriptor of -1 from a failed open is not closed.
    ~HeldLock()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    // Copying is deleted because two copies would close the same descriptor and release the lock
    // twice.
    HeldLock(const HeldLock &) = delete;
    HeldLock &operator=(const HeldLock &) = delete;
    bool held() const { return held_; }

private:
    // Initialized in the member list before the constructor body reads it; -1 when open failed.
    int descriptor_;
    bool held_ = false;
};

// Trims first, so a trailing newline gives no empty last element: "a\nb\n" gives ["a", "b"]. An
// empty input still gives one empty element.
QByteArrayList lines(const QByteArray &bytes)
{
    return bytes.trimmed().split('\n');
}

} // namespace

class TestSweepFolder : public QObject {
    Q_OBJECT

private slots:
    void init();
    void lockIsTakenBeforeThePlanIsRecorded_data();
    void lockIsTakenBeforeThePlanIsRecorded();
    void cellsWithoutARecordedPlanAreRefused_data();
    void cellsWithoutARecordedPlanAreRefused();
    void pipeOrFolderIsReportedNotWaitedOn_data();
    void pipeOrFolderIsReportedNotWaitedOn();
    void cellsOfOtherDataAreNamedAndRunAgain();
    void quoteFileChangedDuringTheSweepLeavesTheRestForARerun();

private:
    // Builds the command from plan_ and results_, which init sets for each test row, and appends
    // step flags such as --cell 1 or --collect.
    BatchResult sweep(const QStringList &more = {}) const
    {
        return runBatch(QStringList{"--sweep", plan_, "--results", results_} + more);
    }

    // One temporary folder for the whole test object. init gives each test function and data row
    // its own subfolder inside it.
    QTemporaryDir dir_;
    QString plan_;
    QString quotes_;
    QString results_;
};

void TestSweepFolder::init()
{
    // The subfolder name joins the function name and the data tag. Each row therefore starts from
    // a fresh copy, with no results folder left by an earlier row.
    const QString data = dir_.filePath(QTest::currentTestFunction() + QString(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(data));
    quotes_ = data + "/quotes.txt";
    // The quotes are copied beside the plan because some tests edit them, and the plan names them
    // relative to itself as quotes.txt.
    QVERIFY(QFile::copy(ORVENIX_SOURCE_DIR "/samples/quotes.txt", quotes_));
    plan_ = data + "/plan.json";
    writeTestFile(plan_, twoCellPlan);
    // The results folder is only named here, not created; tests that need it to exist make it
    // themselves.
    results_ = data + "/results";
}

void TestSweepFolder::lockIsTakenBeforeThePlanIsRecorded_data()
{
    QTest::addColumn<QStringList>("step");
    QTest::addColumn<int>("held"); // as a whole sweep (LOCK_EX) or an array's cell run (LOCK_SH) holds it
    // A whole sweep needs the lock alone, so even a shared holder must make it refuse.
    QTest::newRow("whole sweep, a cell run holding the lock") << QStringList{} << LOCK_SH;
    // A cell run shares the lock, but only the sweep holding it alone records a plan.
    QTest::newRow("cell run, a cell run holding the lock") << QStringList{"--cell", "1"} << LOCK_SH;
    // A cell run, even though it shares the lock, must wait its turn while a whole sweep holds the
    // lock exclusively.
    QTest::newRow("cell run, a whole sweep holding the lock") << QStringList{"--cell", "1"} << LOCK_EX;
    QTest::newRow("collect, a whole sweep holding the lock") << QStringList{"--collect"} << LOCK_EX;
    QTest::newRow("slurm scripts, a whole sweep holding the lock") << QStringList{"--slurm", "--no-submit"} << LOCK_EX;
}

// This process holds the lock, then the step runs as a separate process. The step must exit 1 and
// leave no plan record, cell, sbatch script or summary. That shows the lock is checked before any
// of them is written.
void TestSweepFolder::lockIsTakenBeforeThePlanIsRecorded()
{
    QFETCH(QStringList, step);
    QFETCH(int, held);
    // The folder must exist before sweep.lock can be opened inside it.
    QVERIFY(QDir().mkpath(results_));
    const HeldLock lock(results_, held);
    QVERIFY(lock.held());
    const BatchResult refused = sweep(step);
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.errors.contains("another sweep is running on "), qPrintable(refused.errors));
    QVERIFY(!QFileInfo::exists(results_ + "/plan.sha256"));
    // A missing cells folder also lists as empty, so this passes whether or not the folder was
    // made, but fails if any cell was written.
    QCOMPARE(QDir(results_ + "/cells").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QVERIFY(!QFileInfo::exists(results_ + "/sweep.sbatch"));
    QVERIFY(!QFileInfo::exists(results_ + "/summary.csv"));
}

void TestSweepFolder::cellsWithoutARecordedPlanAreRefused_data()
{
    QTest::addColumn<QStringList>("step");
    QTest::newRow("whole sweep") << QStringList{};
    QTest::newRow("cell run") << QStringList{"--cell", "2"};
    QTest::newRow("collect") << QStringList{"--collect"};
    QTest::newRow("slurm scripts") << QStringList{"--slurm", "--no-submit"};
}

// The folder holds a cell but no plan.sha256. Every step must exit 1 without recording a plan. The
// existing cell must be kept byte for byte, and no other cell may appear. The cell's text is
// arbitrary.
void TestSweepFolder::cellsWithoutARecordedPlanAreRefused()
{
    QFETCH(QStringList, step);
    QVERIFY(QDir().mkpath(results_ + "/cells"));
    writeTestFile(results_ + "/cells/1.txt", "error=made by some plan\n");
    const BatchResult refused = sweep(step);
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.errors.contains("holds cells but no plan.sha256"), qPrintable(refused.errors));
    QVERIFY(!QFileInfo::exists(results_ + "/plan.sha256"));
    QCOMPARE(fileBytes(results_ + "/cells/1.txt"), QByteArray("error=made by some plan\n"));
    QCOMPARE(QDir(results_ + "/cells").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"1.txt"});
}

void TestSweepFolder::pipeOrFolderIsReportedNotWaitedOn_data()
{
    QTest::addColumn<QString>("node"); // in the results folder
    QTest::addColumn<bool>("pipe");    // a named pipe, else a folder
    QTest::addColumn<QStringList>("step");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");
    // When the plan record is not a regular file, each step stops with status 1. When a cell is
    // not a regular file, the run goes on with status 4 and leaves the node untouched.
    const QString planRecord = "plan.sha256 cannot be read: not a regular file";
    const QString cellLeft = "cells/1.txt: not a regular file; it is left as it is";
    QTest::newRow("plan record a pipe, whole sweep") << "plan.sha256" << true << QStringList{} << 1 << planRecord;
    QTest::newRow("plan record a pipe, collect")
        << "plan.sha256" << true << QStringList{"--collect"} << 1 << planRecord;
    QTest::newRow("plan record a pipe, slurm scripts")
        << "plan.sha256" << true << QStringList{"--slurm", "--no-submit"} << 1 << planRecord;
    // Collect runs no cell, so the bad cell 1 is reported together with the never-made cell 2.
    QTest::newRow("cell a pipe, collect")
        << "cells/1.txt" << true << QStringList{"--collect"} << 4 << "cells missing or failed: 1, 2";
    QTest::newRow("cell a pipe, cell run") << "cells/1.txt" << true << QStringList{"--cell", "1"} << 4 << cellLeft;
    QTest::newRow("cell a pipe, whole sweep") << "cells/1.txt" << true << QStringList{} << 4 << cellLeft;
    QTest::newRow("cell a folder, whole sweep") << "cells/1.txt" << false << QStringList{} << 4 << cellLeft;
}

// The node is replaced by a named pipe or a folder. Opening a pipe for reading blocks until a
// writer appears. So a run that ends with the expected status shows the file type was checked
// before the file was opened.
void TestSweepFolder::pipeOrFolderIsReportedNotWaitedOn()
{
    QFETCH(QString, node);
    QFETCH(bool, pipe);
    QFETCH(QStringList, step);
    QFETCH(int, status);
    QFETCH(QString, error);
    // A collect on the empty results folder records the plan and makes the cells folder. It exits
    // 4 because no cell exists yet.
    if (node.startsWith("cells/")) // the folder of this plan, made by a first collect
        QCOMPARE(sweep({"--collect"}).exitCode, 4);
    else
        QVERIFY(QDir().mkpath(results_ + "/cells"));
    const QString path = results_ + '/' + node;
    // Exactly one of these two lines makes the node: mkfifo when pipe is true, mkdir otherwise.
    // The other check passes trivially.
    QVERIFY(!pipe || ::mkfifo(localName(path).constData(), 0600) == 0);
    QVERIFY(pipe || QDir().mkdir(path));
    // runBatch gives up on a run after a minute (exit code -1) rather than hang the test.
    const BatchResult run = sweep(step);
    QCOMPARE(run.exitCode, status);
    QVERIFY2(run.errors.contains(error), qPrintable(run.errors));
    // The node must still be a pipe or a folder afterwards, not removed or replaced by a file.
    const struct stat left = nodeStatus(path);
    QVERIFY(pipe ? S_ISFIFO(left.st_mode) : S_ISDIR(left.st_mode));
    // A whole sweep gives a header plus two rows. Cell 1 is failed and cell 2 was run and is done,
    // yet the exit status is still 4.
    if (step.isEmpty() && node.startsWith("cells/")) {
        const QByteArrayList rows = lines(fileBytes(results_ + "/summary.csv"));
        QCOMPARE(rows.size(), 3);
        QVERIFY2(rows[1].startsWith("1,") && rows[1].endsWith(",failed: not a regular file"), rows[1].constData());
        QVERIFY2(rows[2].startsWith("2,") && rows[2].endsWith(",done"), rows[2].constData());
    }
    // Collect runs nothing, so cell 2, which no run made, shows as missing.
    if (step == QStringList{"--collect"} && node.startsWith("cells/")) {
        const QByteArrayList rows = lines(fileBytes(results_ + "/summary.csv"));
        QVERIFY2(rows[1].endsWith(",failed: not a regular file"), rows[1].constData());
        QVERIFY2(rows[2].endsWith(",missing"), rows[2].constData());
    }
}

// A first full sweep exits 0. Each cell ends with a data= line holding the size and modification
// time of the quotes file, plus the sha256 of its bytes.
void TestSweepFolder::cellsOfOtherDataAreNamedAndRunAgain()
{
    QCOMPARE(sweep().exitCode, 0);
    QByteArray quotes = fileBytes(quotes_);
    const QByteArray oldSha = QCryptographicHash::hash(quotes, QCryptographicHash::Sha256).toHex();
    const QByteArray record = lines(fileBytes(results_ + "/cells/1.txt")).last();
    QVERIFY2(record.startsWith("data=size=" + QByteArray::number(quotes.size()) + " modified=") &&
                 record.endsWith(" sha256=" + oldSha),
             record.constData());
    // One volume of the first day changed: the same size, other bytes.
    const qsizetype volume = quotes.indexOf("62476416");
    QVERIFY(volume > 0);
    // index + 7 is the last of the eight searched characters. Replacing one character keeps the
    // file size, so only the hash can show that the data changed.
    quotes[volume + 7] = '7';
    writeTestFile(quotes_, quotes);
    const QByteArray newSha = QCryptographicHash::hash(quotes, QCryptographicHash::Sha256).toHex();

    // Collect compares each cell's data line with the file now. Both cells are reported as failed:
    // other data, with exit 4, and none is rerun.
    const BatchResult collected = sweep({"--collect"});
    QCOMPARE(collected.exitCode, 4);
    QVERIFY2(collected.errors.contains("cells missing or failed: 1, 2"), qPrintable(collected.errors));
    const QByteArrayList refused = lines(fileBytes(results_ + "/summary.csv"));
    QVERIFY2(refused[1].endsWith(",failed: other data") && refused[2].endsWith(",failed: other data"),
             refused.join('\n').constData());

    // A full sweep names both stale cells, runs them again on the edited file and rewrites them
    // with the new hash.
    const BatchResult rerun = sweep();
    QCOMPARE(rerun.exitCode, 0);
    QVERIFY2(rerun.errors.contains("cells made from other data than " + quotes_ + " holds now run again: 1, 2\n"),
             qPrintable(rerun.errors));
    for (const QString cell : {"1", "2"})
        QVERIFY(lines(fileBytes(results_ + "/cells/" + cell + ".txt")).last().endsWith(" sha256=" + newSha));
    const QByteArrayList rows = lines(fileBytes(results_ + "/summary.csv"));
    QVERIFY(rows[1].endsWith(",done") && rows[2].endsWith(",done"));

    // A cell written before cells recorded their data counts as other data.
    QByteArray cell = fileBytes(results_ + "/cells/2.txt");
    // Cutting at the last "data=" drops the data line and everything after it. The cell then looks
    // like one written before cells recorded their data.
    cell.truncate(cell.lastIndexOf("data="));
    writeTestFile(results_ + "/cells/2.txt", cell);
    // Only cell 2 lacks a record, so cell 1 stays done while cell 2 counts as other data.
    QCOMPARE(sweep({"--collect"}).exitCode, 4);
    const QByteArrayList unrecorded = lines(fileBytes(results_ + "/summary.csv"));
    QVERIFY2(unrecorded[1].endsWith(",done") && unrecorded[2].endsWith(",failed: other data"),
             unrecorded.join('\n').constData());
    const BatchResult resumed = sweep();
    QCOMPARE(resumed.exitCode, 0);
    QVERIFY2(resumed.errors.contains("holds now run again: 2\n"), qPrintable(resumed.errors));
    QVERIFY(lines(fileBytes(results_ + "/cells/2.txt")).last().endsWith(" sha256=" + newSha));
}

void TestSweepFolder::quoteFileChangedDuringTheSweepLeavesTheRestForARerun()
{
    QByteArray plan = twoCellPlan;
    // Four days times two targets gives eight cells.
    plan.replace(R"("days": [7])", R"("days": [7, 14, 21, 28])").replace("470:5", "300:3"); // eight long cells
    writeTestFile(plan_, plan);
    const QByteArray quotes = fileBytes(quotes_);
    const QByteArray oldSha = QCryptographicHash::hash(quotes, QCryptographicHash::Sha256).toHex();
    QProcess running;
    // Started directly with QProcess instead of runBatch so the test can edit the quotes while the
    // sweep runs. --jobs 1 runs cells one at a time, which leaves cells still to do when the edit
    // lands.
    running.start(ORVENIX_BATCH, {"--sweep", plan_, "--results", results_, "--jobs", "1"});
    // Waits up to a minute for the first cell to be written, then edits the quotes.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(results_ + "/cells/1.txt"), 60000);
    QByteArray edited = quotes;
    edited[edited.indexOf("62476416") + 7] = '7';
    writeTestFile(quotes_, edited);
    // finishedRun waits for the started process and collects its exit code and error text.
    const BatchResult changed = finishedRun(running);
    QCOMPARE(changed.exitCode, 4);
    QVERIFY2(changed.errors.contains(quotes_ + " changed during the sweep; the cells not done before are left for a "
                                               "rerun"),
             qPrintable(changed.errors));
    // Only cells that ended before the change were written, each of the data it ran on.
    const QStringList written = QDir(results_ + "/cells").entryList({"*.txt"});
    // At least one cell ended before the edit, and not all eight were written.
    QVERIFY(!written.isEmpty() && written.size() < 8);
    for (const QString &cell : written)
        QVERIFY(lines(fileBytes(results_ + "/cells/" + cell)).last().endsWith(" sha256=" + oldSha));
    // The rerun sees the edited file. Cell 1, written from the old bytes, is among the cells run
    // again.
    const BatchResult rerun = sweep({"--jobs", "2"});
    QCOMPARE(rerun.exitCode, 0);
    QVERIFY2(rerun.errors.contains("holds now run again: 1"), qPrintable(rerun.errors));
}

ORVENIX_TEST(TestSweepFolder)

#include "test_sweepfolder.moc"
