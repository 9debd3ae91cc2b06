// The Slurm job scripts a sweep writes: the cells split into an array's ranges, and every path
// and sbatch option carried exactly, never becoming another directive or a command.
#include "batchprocess.h"
#include "sweepplans.h"

#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// The words of a `#SBATCH` line's rest as sbatch reads them: blanks separate words, single or
// double quotes hold blanks, a backslash takes the next character as it is and an unquoted '#'
// ends the line.
QStringList sbatchWords(const QString &text)
{
    QStringList words;
    QString word;
    bool inWord = false;
    bool escaped = false;
    QChar quote;
    for (const QChar c : text) {
        if (escaped || (!quote.isNull() && c != quote && c != '\\')) {
            word += c;
            escaped = false;
        } else if (c == '\\') {
            escaped = inWord = true;
        } else if (!quote.isNull()) {
            quote = QChar();
        } else if (c == '"' || c == '\'') {
            quote = c;
            inWord = true;
        } else if (c == '#') {
            break;
        } else if (QString(" \t\v\f\r").contains(c)) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words << word;
    return words;
}

// A job script as sbatch takes it: the words of each directive before the first command, and
// the lines from that command on, which sh runs.
struct SbatchScript {
    QList<QStringList> directives;
    QStringList body;
};

SbatchScript readSbatchScript(const QByteArray &bytes)
{
    SbatchScript script;
    const QStringList lines = QString::fromUtf8(bytes).split('\n');
    qsizetype i = 1; // after "#!/bin/sh"
    for (; i < lines.size(); ++i) {
        if (lines[i].startsWith("#SBATCH"))
            script.directives << sbatchWords(lines[i].mid(7));
        else if (!lines[i].trimmed().isEmpty() && !lines[i].startsWith('#'))
            break;
    }
    script.body = lines.mid(i);
    return script;
}

// A Slurm file name pattern with its job and task numbers filled in: %% is a '%', %A, %a and %j
// the numbers; any other '%' leaves it unexpanded (an empty text).
QString expandedLogName(const QString &pattern, const QString &arrayJob, const QString &task)
{
    QString name;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            name += pattern[i];
            continue;
        }
        const QChar symbol = i + 1 < pattern.size() ? pattern[++i] : QChar();
        if (symbol == '%')
            name += '%';
        else if (symbol == 'A' || symbol == 'j')
            name += arrayJob;
        else if (symbol == 'a')
            name += task;
        else
            return {};
    }
    return name;
}

// The log file a script's --output directive names for job 12, task 3.
QString logFile(const SbatchScript &script)
{
    for (const QStringList &words : script.directives) {
        if (words.size() == 1 && words[0].startsWith("--output="))
            return expandedLogName(words[0].mid(9), "12", "3");
    }
    return {};
}

// One sample cell: a short run of a script by hand.
QJsonObject oneCellPlan()
{
    QJsonObject plan = smallPlan();
    plan.insert("targets", QJsonArray{"INTC"});
    plan.insert("days", QJsonArray{7});
    plan.insert("shapes", QJsonArray{"default"});
    return plan;
}

// A script run by sh as a node would, in `folder`, with SLURM_ARRAY_TASK_ID=0; its exit status.
int runByHand(const QString &script, const QString &folder)
{
    QProcess shell;
    shell.setWorkingDirectory(folder);
    shell.setEnvironment(QProcess::systemEnvironment() << "SLURM_ARRAY_TASK_ID=0");
    shell.start("sh", {script});
    return shell.waitForFinished(60000) && shell.exitStatus() == QProcess::NormalExit ? shell.exitCode() : -1;
}

} // namespace

class TestSlurmScripts : public QObject {
    Q_OBJECT

private slots:
    void slurmScriptsSplitTheCellsIntoRanges();
    void slurmScriptsCarryAnyFolderExactlyOrRefuseIt_data();
    void slurmScriptsCarryAnyFolderExactlyOrRefuseIt();
    void slurmArgumentsBecomeDirectivesOnly_data();
    void slurmArgumentsBecomeDirectivesOnly();

private:
    QTemporaryDir dir_;
};

void TestSlurmScripts::slurmScriptsSplitTheCellsIntoRanges()
{
    const QString results = dir_.filePath("slurm");
    const BatchResult written = sweep(writePlan(dir_, smallPlan()), results,
                                      {"--slurm", "--no-submit", "--slurm-args", "--partition debug --time=5"});
    QCOMPARE(written.exitCode, 0);
    const QByteArray array = contents(results + "/sweep.sbatch");
    QVERIFY(array.contains("\n#SBATCH --partition debug\n#SBATCH --time=5\n"));
    QVERIFY(array.contains("#SBATCH --output=" + results.toUtf8() + "/logs/"));
    QVERIFY(array.contains("--cell-range \"$first:$last\""));
    QVERIFY(contents(results + "/collect.sbatch").contains("--collect"));
    // Run by hand as a task would be: task 1 of 8 takes cell 2.
    QProcess task;
    task.setEnvironment(QProcess::systemEnvironment() << "SLURM_ARRAY_TASK_ID=1");
    task.start("sh", {results + "/sweep.sbatch"});
    QVERIFY(task.waitForFinished(60000));
    QCOMPARE(task.exitCode(), 0);
    QCOMPARE(QDir(results + "/cells").entryList({"*.txt"}), QStringList{"2.txt"});
}

void TestSlurmScripts::slurmScriptsCarryAnyFolderExactlyOrRefuseIt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("refusal"); // empty: carried
    const QString touch = QStringLiteral("touch injected");
    QTest::newRow("space") << "two words"
                           << "";
    QTest::newRow("percent") << "100%_%A_%a_%j_%%_%3a"
                             << "";
    QTest::newRow("single quote") << "it's"
                                  << "";
    QTest::newRow("double quote") << "say \"hi\""
                                  << "";
    QTest::newRow("command substitution") << "$(" + touch + ")"
                                          << "";
    QTest::newRow("backticks") << "`" + touch + "`"
                               << "";
    QTest::newRow("hash") << "a #b"
                          << "";
    QTest::newRow("tab and semicolon") << "a\tb; " + touch << "";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Z\u00fcrich \u65e5\u672c \u20ac\u00a0") << "";
    QTest::newRow("all of them") << "it's \"$(" + touch + ")\" `" + touch + "` %j #"
                                 << "";
    QTest::newRow("line break") << "a\n" + touch << "a line break";
    QTest::newRow("line break and directive") << "a\n#SBATCH --wrap=" + touch << "a line break";
    QTest::newRow("carriage return") << "a\r" + touch << "a carriage return";
    QTest::newRow("backslash") << "a\\b"
                               << "a backslash";
}

// Whatever the results folder's name, the scripts hold exactly the expected directives, their
// log names lead into DIR/logs and sh runs the cell and the collect step there, with no other
// command; a name Slurm cannot carry is refused before anything is written.
void TestSlurmScripts::slurmScriptsCarryAnyFolderExactlyOrRefuseIt()
{
    QFETCH(QString, name);
    QFETCH(QString, refusal);
    const QTemporaryDir parent;
    const QString results = parent.filePath(name);
    const BatchResult written = sweep(writePlan(dir_, oneCellPlan(), "one.json"), results, {"--slurm", "--no-submit"});
    if (!refusal.isEmpty()) {
        QCOMPARE(written.exitCode, 1);
        QVERIFY(written.lines.isEmpty());
        QVERIFY2(written.errors.startsWith("orvenix-batch: --slurm: the results folder's path holds " + refusal),
                 qPrintable(written.errors));
        QCOMPARE(QDir(parent.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        return;
    }
    QCOMPARE(written.exitCode, 0);
    const SbatchScript array = readSbatchScript(contents(results + "/sweep.sbatch"));
    const SbatchScript collect = readSbatchScript(contents(results + "/collect.sbatch"));
    QCOMPARE(array.directives.size(), 3);
    QCOMPARE(array.directives[0], QStringList{"--job-name=orvenix-sweep"});
    QCOMPARE(logFile(array), results + "/logs/cells-12_3.out");
    QCOMPARE(array.directives[2], QStringList{"--array=0-0"});
    QCOMPARE(array.body.size(), 6); // five lines and the empty rest after the last line end
    QCOMPARE(collect.directives.size(), 2);
    QCOMPARE(collect.directives[0], QStringList{"--job-name=orvenix-sweep-collect"});
    QCOMPARE(logFile(collect), results + "/logs/collect-12.out");
    QCOMPARE(collect.body.size(), 2);
    // The commands reach the folder itself and run nothing else: the injected touch would leave a
    // file in the folder they run in.
    const QTemporaryDir runIn;
    QCOMPARE(runByHand(results + "/sweep.sbatch", runIn.path()), 0);
    QVERIFY(QFileInfo::exists(results + "/cells/1.txt"));
    QCOMPARE(runByHand(results + "/collect.sbatch", runIn.path()), 0);
    QVERIFY(contents(results + "/summary.csv").contains(",done"));
    QCOMPARE(QDir(runIn.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    QCOMPARE(QDir(parent.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{name});
}

void TestSlurmScripts::slurmArgumentsBecomeDirectivesOnly_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QList<QStringList>>("directives");
    QTest::addColumn<QString>("refusal"); // empty: written
    QTest::newRow("options with values") << "--partition debug --time=5 -c 2"
                                         << QList<QStringList>{{"--partition", "debug"}, {"--time=5"}, {"-c", "2"}}
                                         << "";
    QTest::newRow("blanks and hash in a value")
        << "--comment \"a b #c\"" << QList<QStringList>{{"--comment", "a b #c"}} << "";
    QTest::newRow("quotes, substitutions, percent")
        << "--comment=\"it's $(touch injected) `touch injected` %j\""
        << QList<QStringList>{{"--comment=it's $(touch injected) `touch injected` %j"}} << "";
    QTest::newRow("backslash") << "--comment=a\\b" << QList<QStringList>{{"--comment=a\\b"}} << "";
    QTest::newRow("value before any option") << "debug" << QList<QStringList>{{"debug"}} << "";
    QTest::newRow("line break in a value")
        << "--comment \"a\ntouch injected\"" << QList<QStringList>{} << "a line break";
    QTest::newRow("line break between options") << "--time=5\n--wrap=x" << QList<QStringList>{} << "a line break";
    QTest::newRow("carriage return") << "--comment \"a\rb\"" << QList<QStringList>{} << "a carriage return";
}

// The user's sbatch options reach sbatch as the words given, one directive an option, and can
// make no other line; a line break in them is refused before anything is written.
void TestSlurmScripts::slurmArgumentsBecomeDirectivesOnly()
{
    QFETCH(QString, arguments);
    QFETCH(QList<QStringList>, directives);
    QFETCH(QString, refusal);
    const QTemporaryDir parent;
    const QString results = parent.filePath("results");
    const BatchResult written = sweep(writePlan(dir_, smallPlan()), results,
                                      {"--slurm", "--no-submit", "--slurm-args", arguments});
    if (!refusal.isEmpty()) {
        QCOMPARE(written.exitCode, 1);
        QVERIFY(written.lines.isEmpty());
        QVERIFY2(written.errors.startsWith("orvenix-batch: --slurm-args cannot hold " + refusal),
                 qPrintable(written.errors));
        QVERIFY(!QFileInfo::exists(results));
        return;
    }
    QCOMPARE(written.exitCode, 0);
    for (const QString script : {"sweep.sbatch", "collect.sbatch"}) {
        const SbatchScript read = readSbatchScript(contents(results + '/' + script));
        const bool isArray = script == "sweep.sbatch";
        QCOMPARE(read.directives.mid(2, directives.size()), directives);
        QCOMPARE(read.directives.size(), directives.size() + (isArray ? 3 : 2));
        QVERIFY(read.body.first().startsWith(isArray ? "first=" : "exec "));
    }
}

ORVENIX_TEST(TestSlurmScripts)
#include "test_slurmscripts.moc"
