/*
 * Runs orvenix-batch on the fixture quotes and checks that its outputs and messages stay safe.
 * Device nodes and symbolic links are written in place, and outputs that cannot be made or that
 * name the quote file are refused before any day runs. Dates and ticker names reach the terminal
 * escaped, and the table guards formula-like dates. The helpers build the shared walk-forward
 * arguments, keep only the day= lines and rewrite the fixture's dates. initTestCase sets a runtime
 * folder for every slot so that plot warnings do not add to the standard error that the tests
 * compare.
 */
#include "batchprocess.h"
#include "terminaltext.h"

#include "support/filebytes.h"
#include "support/filenodes.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

const QString quotes = QStringLiteral(ORVENIX_FIXTURES "/quotes.txt");

// The group, a 7-day window and a walk-forward from day 50 come first, and the caller's flag and
// path follow them; with this fixture it yields the six day lines that the tests count.
QStringList walkForward(const QString &file, const QStringList &arguments)
{
    return QStringList{"--file", file, "--tickers", "AAA, BBB, CCC", "--days", "7", "--walk-forward", "50"} + arguments;
}

// Summary lines such as change= are dropped, so counts and indexes refer to test days only.
QStringList dayLines(const QStringList &lines)
{
    return lines.filter(QRegularExpression("^day="));
}

// The fixture with AAA's dates on the last test days replaced by the given texts.
QByteArray withDates(const QList<QByteArray> &dates)
{
    QList<QByteArray> lines = fileBytes(quotes).split('\n');
    int replaced = 0;
    for (int i = lines.size() - 1; i > 0 && replaced < dates.size(); --i) {
        if (lines[i].contains(",AAA,")) {
            // Only the text before the first comma is swapped; the comma and the rest of the line
            // are kept.
            lines[i] = dates[dates.size() - 1 - replaced] + lines[i].mid(lines[i].indexOf(','));
            ++replaced;
        }
    }
    // Joining at the same byte the lines were split on restores every untouched line and the
    // file's final line feed as they were.
    return lines.join('\n');
}

} // namespace

// Each slot makes its own temporary folder, so cases share only the runtime folder set in
// initTestCase.
class TestSafeOutputs : public QObject {
    Q_OBJECT

    QTemporaryDir runtimeFolder_;

private slots:
    // Qt's GUI part (--plot) warns on standard error without a runtime folder.
    void initTestCase() { qputenv("XDG_RUNTIME_DIR", localName(runtimeFolder_.path())); }

    // A device given as an output is written directly, never replaced by a file; its write error
    // fails the run.
    void deviceOutputIsWrittenDirectly_data()
    {
        QTest::addColumn<QString>("flag");
        // The minor number of a character device with major 1; status is the expected exit code,
        // and an empty error means standard error must stay empty.
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        QTest::newRow("table to a null device") << "--csv" << 3 << 0 << "";
        QTest::newRow("plot to a null device") << "--plot" << 3 << 0 << "";
        // The full device's write error comes after the run, so the six day lines still appear,
        // but the exit code is 3 and the message says "could not write" instead of the
        // before-the-run "cannot write".
        QTest::newRow("table to a full device") << "--csv" << 7 << 3 << "No space left on device";
    }

    void deviceOutputIsWrittenDirectly()
    {
        QFETCH(QString, flag);
        QFETCH(int, minor);
        QFETCH(int, status);
        QFETCH(QString, error);
        // mknod of a character device is refused to ordinary users.
        if (::geteuid() != 0)
            QSKIP("making a device node needs the superuser");
        QTemporaryDir dir;
        const QString node = dir.filePath("node");
        const dev_t device = makedev(1, static_cast<unsigned>(minor));
        QCOMPARE(::mknod(localName(node).constData(), S_IFCHR | 0666, device), 0);
        const BatchResult result = runBatch(walkForward(quotes, {flag, node}));
        QCOMPARE(result.exitCode, status);
        QCOMPARE(dayLines(result.lines).size(), 6);
        QCOMPARE(result.errors,
                 error.isEmpty() ? QString() : "orvenix-batch: could not write " + node + ": " + error + "\n");
        // If the node is still a character device with the same number, the output went through
        // the device and was not renamed over by a regular file.
        QVERIFY(S_ISCHR(nodeStatus(node).st_mode));
        QCOMPARE(nodeStatus(node).st_rdev, device);
        // QDir::System is needed to list a device node; finding only "node" shows that no
        // temporary file was left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
                 QStringList{"node"});
    }

    // A table written through a link replaces the link's target, which keeps its mode.
    void linkedOutputReplacesItsTarget()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath("kept/table.csv");
        QVERIFY(QDir(dir.path()).mkdir("kept"));
        writeTestFile(target, "old");
        QCOMPARE(::chmod(localName(target).constData(), 0600), 0);
        const QString link = dir.filePath("table.csv");
        // The link's target is relative, so it resolves against the link's own folder.
        QCOMPARE(::symlink("kept/table.csv", localName(link).constData()), 0);
        const BatchResult result = runBatch(walkForward(quotes, {"--csv", link}));
        QCOMPARE(result.exitCode, 0);
        // The link itself survives, while its target receives the new table yet keeps mode 0600.
        QVERIFY(S_ISLNK(nodeStatus(link).st_mode));
        QVERIFY(fileBytes(target).startsWith("day,date,predicted,actual,shape1,shape4,advice\n"));
        QCOMPARE(nodeStatus(target).st_mode & 07777, mode_t{0600});
    }

    // An output that cannot be made fails the run before it starts, naming the reason.
    void outputsAreCheckedBeforeTheRun_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("asNobody");
        QTest::newRow("table in a folder that does not exist") << "--csv"
                                                               << "missing/table.csv"
                                                               << "No such file or directory" << false;
        QTest::newRow("plot under a regular file") << "--plot"
                                                   << "plain/plot.png"
                                                   << "Not a directory" << false;
        QTest::newRow("a folder as the table") << "--csv"
                                               << "locked"
                                               << "Is a directory" << false;
        // Only this row depends on the folder mode, which the superuser would ignore.
        QTest::newRow("table in a folder the user may not write") << "--csv"
                                                                  << "locked/table.csv"
                                                                  << "Permission denied" << true;
    }

    void outputsAreCheckedBeforeTheRun()
    {
        QFETCH(QString, flag);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QFETCH(bool, asNobody);
        QTemporaryDir dir;
        // A temporary folder may be private to its owner, so it is opened up for the other user
        // who runs the locked case.
        QCOMPARE(::chmod(localName(dir.path()).constData(), 0755), 0);
        writeTestFile(dir.filePath("plain"), "x");
        QVERIFY(QDir(dir.path()).mkdir("locked"));
        // The read-only folder serves as the output itself in one row, as the parent of the output
        // in another, and as a folder that must stay empty in all of them.
        QCOMPARE(::chmod(localName(dir.filePath("locked")).constData(), 0555), 0);
        const QString path = dir.filePath(name);
        const QStringList arguments = walkForward(quotes, {flag, path});
        // The superuser ignores folder modes: that case runs as a user they bind.
        if (asNobody && ::geteuid() == 0 && ::asNobody().isEmpty())
            QSKIP("neither setpriv nor runuser can run the case as another user");
        // An ordinary user is refused by the mode anyway, so only the superuser hands the run to
        // another user.
        const BatchResult result = asNobody && ::geteuid() == 0 ? runBatchAsNobody(arguments) : runBatch(arguments);
        QCOMPARE(result.exitCode, 3);
        QVERIFY(result.lines.isEmpty());
        QCOMPARE(result.errors, "orvenix-batch: cannot write " + path + ": " + reason + "\n");
        // Nothing was created inside the locked folder, not even a partial or temporary output.
        QCOMPARE(QDir(dir.filePath("locked")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // An output naming the quote file, however it is reached, or both outputs naming one file
    // is a usage error found before anything runs; the quote file stays as it was.
    void inputIsNeverAnOutput_data()
    {
        QTest::addColumn<QString>("csv");
        QTest::addColumn<QString>("plot");
        QTest::addColumn<QString>("error");
        const QString csvClash = "orvenix-batch: --csv names the quote file (see --help)";
        QTest::newRow("the same name") << "quotes.txt"
                                       << "" << csvClash;
        QTest::newRow("through a symbolic link") << "link.txt"
                                                 << "" << csvClash;
        // A hard link has its own name but is the same file, so comparing paths alone would not
        // catch it.
        QTest::newRow("through a hard link") << "hard.txt"
                                             << "" << csvClash;
        QTest::newRow("the plot") << ""
                                  << "link.txt"
                                  << "orvenix-batch: --plot names the quote file (see --help)";
        // Neither output exists yet, so the clash must be found from the names, since no file
        // identity is there to compare.
        QTest::newRow("table and plot one new file")
            << "new.out"
            << "new.out"
            << "orvenix-batch: --csv and --plot name the same file (see --help)";
    }

    void inputIsNeverAnOutput()
    {
        QFETCH(QString, csv);
        QFETCH(QString, plot);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString file = dir.filePath("quotes.txt");
        QVERIFY(QFile::copy(quotes, file));
        QCOMPARE(::symlink("quotes.txt", localName(dir.filePath("link.txt")).constData()), 0);
        QCOMPARE(::link(localName(file).constData(), localName(dir.filePath("hard.txt")).constData()), 0);
        QStringList outputs;
        if (!csv.isEmpty())
            outputs << "--csv" << dir.filePath(csv);
        if (!plot.isEmpty())
            outputs << "--plot" << dir.filePath(plot);
        // Usage errors exit with 1 and print nothing on standard output.
        verifyFailure(walkForward(file, outputs), 1, error);
        QCOMPARE(fileBytes(file), fileBytes(quotes));
        // The new.out row creates no file, and no other file is added beside the quote file and
        // its links.
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList({"hard.txt", "link.txt", "quotes.txt"}));
    }

    // Dates are shown with their control bytes escaped and written into the table so that no
    // spreadsheet runs them; the numbers the tool writes are left as they are. (The loader splits
    // fields at commas and drops double quotes, so no date holds either.)
    void hostileDatesAreDisarmed()
    {
        // Each index lines up across the three lists: the raw date, how the terminal shows it with
        // control bytes escaped, and the table cell, where a leading =, +, - or @ gains an
        // apostrophe while control bytes are written raw.
        const QList<QByteArray> dates = {"\x1b]0;owned\x07", "=HYPERLINK(http://example.com)", "+1", "-2", "@SUM(A1)",
                                         "csi\x9b"};
        const QStringList shown = {
            "\\x1b]0;owned\\x07", "=HYPERLINK(http://example.com)", "+1", "-2", "@SUM(A1)", "csi\\x9b"};
        const QList<QByteArray> cells = {
            "\x1b]0;owned\x07", "'=HYPERLINK(http://example.com)", "'+1", "'-2", "'@SUM(A1)", "csi\x9b"};
        QTemporaryDir dir;
        const QString file = dir.filePath("quotes.txt");
        // Days 54 to 59 take the dates; the last day, past the horizon of 1, keeps its own.
        writeTestFile(file, withDates(dates + QList<QByteArray>{"20240304"}));
        const QString table = dir.filePath("table.csv");
        const BatchResult result = runBatch(
            {"--file", file, "--tickers", "AAA, BBB, CCC", "--days", "2", "--walk-forward", "54", "--csv", table});
        QCOMPARE(result.exitCode, 0);
        const QStringList days = dayLines(result.lines);
        QCOMPARE(days.size(), 6);
        const QList<QByteArray> rows = fileBytes(table).split('\n');
        // rows[0] is the header, so day i sits in row i + 1 and starts with its day number: the
        // first starts "54,".
        for (int i = 0; i < days.size(); ++i) {
            QVERIFY2(days[i].contains(" date=" + shown[i] + " predicted="), qPrintable(days[i]));
            // The predicted value is taken from the terminal line up to the next space; the table
            // must hold the same text, which shows that numbers pass through unprefixed.
            const QByteArray predicted = days[i].section(" predicted=", 1).section(' ', 0, 0).toLatin1();
            QVERIFY2(rows[i + 1].startsWith(QByteArray::number(54 + i) + ',' + cells[i] + ',' + predicted + ','),
                     rows[i + 1].constData());
        }
        // The escape byte of the first date never reaches standard error raw.
        QVERIFY(!result.errors.contains('\x1b'));
    }

    void terminalTextEscapesControls_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("plain Latin-1") << QByteArray("Caf\xe9 20240101") << QByteArray("Caf\xe9 20240101");
        QTest::newRow("escape sequence") << QByteArray("\x1b[2J") << QByteArray("\\x1b[2J");
        QTest::newRow("bell, tab, return") << QByteArray("a\x07\t\r") << QByteArray("a\\x07\\x09\\x0d");
        QTest::newRow("line feed kept") << QByteArray("a\nb") << QByteArray("a\nb");
        QTest::newRow("nul and delete") << QByteArray("a\0b\x7f", 4) << QByteArray("a\\x00b\\x7f");
        // Bytes below 0x20 except the line feed, 0x7f and 0x80 to 0x9f become \x and two lowercase
        // hex digits, while 0xa0 and above stay as they are.
        QTest::newRow("Latin-1 controls") << QByteArray("\x80\x9b\x9f\xa0") << QByteArray("\\x80\\x9b\\x9f\xa0");
    }

    void terminalTextEscapesControls()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, shown);
        // terminalText takes and returns std::string, so the bytes go through the conversion both
        // ways unchanged, nul included.
        QCOMPARE(QByteArray::fromStdString(terminalText(text.toStdString())), shown);
    }

    // A ticker name from the command line or the file reaches standard error escaped.
    void tickerNameIsEscapedOnStandardError()
    {
        // The escaped ticker name shows that text from the command line is escaped like text from
        // the file.
        verifyFailure({"--file", quotes, "--tickers", "AAA, BBB, CCC", "--ticker", "\x1b[2J"}, 1,
                      "orvenix-batch: the ticker \\x1b[2J is not in the loaded group");
    }

    // A ticker without values: a walk-forward would test nothing and is refused; a plain run
    // keeps its output and warns, as does a plain run's horizon of 0 days.
    void emptyRunsAreWarnedOf_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("output");
        QTest::addColumn<QString>("message");
        // QQQ is named in the group but the message expects it to have no values in the loaded
        // file.
        const QStringList noValues = {"--file", quotes, "--tickers", "AAA, QQQ", "--ticker", "QQQ"};
        const QStringList zeroHorizon = {"--file", quotes, "--tickers", "AAA, BBB", "--days", "1"};
        const QString horizon = "orvenix-batch: warning: the horizon is 0 business days, so change= is the "
                                "network's error on the last loaded close, not a prediction";
        // The walk-forward refuses with exit 2 and no lines, while the plain rows below exit 0
        // with output.
        QTest::newRow("walk-forward of a ticker without values")
            << noValues + QStringList{"--walk-forward", "50"} << 2 << false
            << "orvenix-batch: the ticker QQQ has no values in the loaded file";
        QTest::newRow("plain run of a ticker without values")
            << noValues + QStringList{"--schedule", "20000:1"} << 0 << true
            << "orvenix-batch: warning: the ticker QQQ has no values in the loaded file, so the prediction means "
               "nothing";
        QTest::newRow("plain run, horizon 0")
            << zeroHorizon + QStringList{"--schedule", "20000:1"} << 0 << true << horizon;
    }

    void emptyRunsAreWarnedOf()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(bool, output);
        QFETCH(QString, message);
        const BatchResult result = runBatch(arguments);
        QCOMPARE(result.exitCode, status);
        QCOMPARE(result.lines.isEmpty(), !output);
        // The message must match one whole line of standard error, so text that only contains it
        // does not pass.
        QVERIFY2(result.errors.split('\n').contains(message), qPrintable(result.errors));
    }

    // With a horizon of 0 the network constructs the last day's own close, and change= is how far
    // it missed: not 0, so the warning must not call it a prediction of no change.
    void zeroHorizonWarningAgreesWithTheChange()
    {
        const BatchResult result = runBatch(
            {"--file", quotes, "--tickers", "AAA, BBB", "--days", "1", "--schedule", "20000:1"});
        QCOMPARE(result.exitCode, 0);
        const QStringList change = result.lines.filter(QRegularExpression("^change="));
        QCOMPARE(change.size(), 1);
        // mid(7) skips "change=" to read the number, which must not be 0.
        QVERIFY2(change.first().mid(7).toDouble() != 0, qPrintable(change.first()));
        QVERIFY2(result.errors.contains("change= is the network's error on the last loaded close"),
                 qPrintable(result.errors));
        QVERIFY2(!result.errors.contains("no change"), qPrintable(result.errors));
    }
};

// The macro registers the class with the shared test registry.
ORVENIX_TEST(TestSafeOutputs)
#include "test_safeoutputs.moc"
