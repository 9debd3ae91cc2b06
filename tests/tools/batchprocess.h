#pragma once

#include <QProcess>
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

// Standard output goes to outputFile when one is named.
inline BatchResult runBatch(const QStringList &arguments, const QString &outputFile = {})
{
    QProcess process;
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(QStringLiteral(ORVENIX_BATCH), arguments);
    return finishedRun(process);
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
