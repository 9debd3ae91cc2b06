#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>

// What a run of orvenix-batch printed and its exit status (-1 when it did not end normally).
struct BatchResult {
    int exitCode = -1;
    QStringList lines;
    QString errors;
};

// What a started process printed once it ended, within a minute.
inline BatchResult finishedRun(QProcess &process)
{
    BatchResult result;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.lines = QString::fromLatin1(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    result.errors = QString::fromLatin1(process.readAllStandardError());
    return result;
}

// Runs a program to its end; standard output goes to outputFile when one is named.
inline BatchResult runProgram(const QString &program, const QStringList &arguments, const QString &outputFile = {})
{
    QProcess process;
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(program, arguments);
    return finishedRun(process);
}

inline BatchResult runBatch(const QStringList &arguments, const QString &outputFile = {})
{
    return runProgram(QStringLiteral(ORVENIX_BATCH), arguments, outputFile);
}

// orvenix-batch started in `folder`, as from a shell there.
inline BatchResult runBatchIn(const QString &folder, const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(ORVENIX_BATCH), arguments);
    return finishedRun(process);
}

// orvenix-batch with LC_ALL set to `locale`, as a user's environment may set it.
inline BatchResult runBatchInLocale(const QStringList &arguments, const QString &locale)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), locale);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ORVENIX_BATCH), arguments);
    return finishedRun(process);
}

// The command that runs a program as the user nobody, whom file modes bind: setpriv, else
// runuser; empty when the system has neither.
inline QStringList asNobody()
{
    if (!QStandardPaths::findExecutable("setpriv").isEmpty())
        return {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    if (!QStandardPaths::findExecutable("runuser").isEmpty())
        return {"runuser", "-u", "nobody", "--"};
    return {};
}

// orvenix-batch run as the user nobody (see asNobody()).
inline BatchResult runBatchAsNobody(const QStringList &arguments)
{
    const QStringList command = asNobody() + QStringList{ORVENIX_BATCH} + arguments;
    return runProgram(command.first(), command.mid(1));
}

// orvenix-batch with its address space limited to `kibibytes` (the shell's ulimit -v).
inline BatchResult runBatchWithAddressLimit(const QStringList &arguments, qint64 kibibytes)
{
    const QString limited = QStringLiteral("ulimit -v %1 && exec \"$0\" \"$@\"").arg(kibibytes);
    return runProgram(QStringLiteral("sh"), QStringList{"-c", limited, QStringLiteral(ORVENIX_BATCH)} + arguments);
}

// A failed run: its exit status, its first error line on standard error and nothing on
// standard output.
inline void verifyFailure(const QStringList &arguments, int status, const QString &firstError)
{
    const BatchResult result = runBatch(arguments);
    QCOMPARE(result.exitCode, status);
    QVERIFY(result.lines.isEmpty());
    QCOMPARE(result.errors.section('\n', 0, 0), firstError);
}
