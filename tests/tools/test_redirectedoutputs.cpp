#include "batchprocess.h"

#include "support/filebytes.h"
#include "support/filenodes.h"
#include "support/testregistry.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString quotes = QStringLiteral(ORVENIX_FIXTURES "/quotes.txt");

const QStringList shortWalkForward = {"--file", quotes, "--tickers", "AAA, BBB", "--days", "3", "--walk-forward", "56"};

// What a run through the shell left: its status and what reached the test's own pipes.
struct ShellRun {
    int status = -1;
    QByteArray piped;
    QByteArray errors;
};

// orvenix-batch with the shell's redirection (`>> out.txt`, `2>&1`), run in the folder.
ShellRun runRedirected(const QString &folder, const QStringList &arguments, const QString &redirection)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start("sh", QStringList{"-c", "exec \"$0\" \"$@\" " + redirection, ORVENIX_BATCH} + arguments);
    ShellRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.piped = process.readAllStandardOutput();
    run.errors = process.readAllStandardError();
    return run;
}

} // namespace

// An output that is the run's own standard output or standard error is written through that
// descriptor, after the run's lines and appending where the shell appends; it is never renamed
// over, so nothing already in the file or written by the run is lost.
class TestRedirectedOutputs : public QObject {
    Q_OBJECT

    QTemporaryDir runtimeFolder_;
    QTemporaryDir reference_;
    QMap<QString, QByteArray> parts_; // a plain run's standard output, table and plot

    // The parts named, one after another.
    QByteArray joined(const QStringList &names) const
    {
        QByteArray bytes;
        for (const QString &name : names)
            bytes += parts_.value(name);
        return bytes;
    }

private slots:
    void initTestCase()
    {
        // Qt's GUI part (--plot) warns on standard error without a runtime folder.
        qputenv("XDG_RUNTIME_DIR", localName(runtimeFolder_.path()));
        const QString stdoutFile = reference_.filePath("stdout");
        const BatchResult plain = runBatch(shortWalkForward + QStringList{"--csv", reference_.filePath("table"),
                                                                          "--plot", reference_.filePath("plot")},
                                           stdoutFile);
        QCOMPARE(plain.exitCode, 0);
        QCOMPARE(plain.errors, QString());
        for (const char *part : {"stdout", "table", "plot"})
            parts_[part] = fileBytes(reference_.filePath(QString::fromLatin1(part)));
        QVERIFY(parts_["stdout"].startsWith("day="));
        QVERIFY(parts_["plot"].startsWith("\x89PNG"));
    }

    void outputThroughTheRunsOwnStream_data()
    {
        QTest::addColumn<QStringList>("output");
        QTest::addColumn<QString>("redirection");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("file");  // what out.txt holds after the run
        QTest::addColumn<QStringList>("piped"); // what reached the test's standard output pipe
        const QStringList toStdout = {"--csv", "/dev/stdout"};
        const QStringList toFile = {"--csv", "out.txt"};
        QTest::newRow("table to standard output appended to a log")
            << toStdout << ">> out.txt" << 0 << QStringList{"before", "stdout", "table"} << QStringList{};
        QTest::newRow("table to the file standard output truncated")
            << toFile << "> out.txt" << 0 << QStringList{"stdout", "table"} << QStringList{};
        QTest::newRow("table to the file standard output appends to")
            << toFile << ">> out.txt" << 0 << QStringList{"before", "stdout", "table"} << QStringList{};
        QTest::newRow("plot to standard error appended to a log")
            << QStringList{"--plot", "/dev/stderr"} << "2>> out.txt" << 0 << QStringList{"before", "plot"}
            << QStringList{"stdout"};
        QTest::newRow("table to standard error, both streams one file")
            << QStringList{"--csv", "/dev/stderr"} << "> out.txt 2>&1" << 0 << QStringList{"stdout", "table"}
            << QStringList{};
        QTest::newRow("table to standard output, a pipe")
            << toStdout << "" << 0 << QStringList{"before"} << QStringList{"stdout", "table"};
        QTest::newRow("table to standard output opened only for reading")
            << toStdout << "1< out.txt" << 3 << QStringList{"before"} << QStringList{};
    }

    void outputThroughTheRunsOwnStream()
    {
        QFETCH(QStringList, output);
        QFETCH(QString, redirection);
        QFETCH(int, status);
        QFETCH(QStringList, file);
        QFETCH(QStringList, piped);
        QTemporaryDir dir;
        parts_["before"] = "an earlier line\n";
        writeTestFile(dir.filePath("out.txt"), parts_["before"]);
        const ShellRun run = runRedirected(dir.path(), shortWalkForward + output, redirection);
        QCOMPARE(run.status, status);
        QCOMPARE(fileBytes(dir.filePath("out.txt")), joined(file));
        QCOMPARE(run.piped, joined(piped));
        if (status != 0)
            QCOMPARE(run.errors, "orvenix-batch: cannot write /dev/stdout: Bad file descriptor\n");
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"out.txt"});
    }
};

ORVENIX_TEST(TestRedirectedOutputs)
#include "test_redirectedoutputs.moc"
