#include "batchprocess.h"

#include "support/testregistry.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString sampleQuotes = QStringLiteral(ORVENIX_SOURCE_DIR "/samples/quotes.txt");

// A sweep of one short cell on the sample quotes.
QString writeOneCellPlan(const QTemporaryDir &dir)
{
    QFile file(dir.filePath("plan.json"));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(R"({"file": ")" + sampleQuotes.toUtf8() + R"(", "groups": ["INTC, CSCO, AMD, QQQQ"],
        "targets": ["INTC"], "days": [7], "shapes": ["default"], "schedules": ["20000:10"],
        "walk_forward": "470:5"})");
    return file.fileName();
}

} // namespace

// Under cron and Slurm no XDG_RUNTIME_DIR is set; the runs that draw with Qt Gui say nothing of it.
class TestRuntimeFolder : public QObject {
    Q_OBJECT

private slots:
    void drawingRunIsQuietWithoutRuntimeFolder_data();
    void drawingRunIsQuietWithoutRuntimeFolder();

private:
    QTemporaryDir dir_;
};

void TestRuntimeFolder::drawingRunIsQuietWithoutRuntimeFolder_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("drawing"); // the PNG file the run draws
    QTest::newRow("walk-forward plot") << QStringList{"--file",         sampleQuotes,
                                                      "--tickers",      "INTC, CSCO",
                                                      "--days",         "7",
                                                      "--walk-forward", "470:10",
                                                      "--plot",         dir_.filePath("plot.png")}
                                       << dir_.filePath("plot.png");
    QTest::newRow("sweep") << QStringList{"--sweep", writeOneCellPlan(dir_), "--results", dir_.filePath("sweep")}
                           << dir_.filePath("sweep/summary.png");
}

void TestRuntimeFolder::drawingRunIsQuietWithoutRuntimeFolder()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, drawing);
    const QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("XDG_RUNTIME_DIR");
    // Qt's own fallback folder is made under TMPDIR: keep it in the test's folder.
    environment.insert("TMPDIR", home.path());
    environment.insert("HOME", home.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(ORVENIX_BATCH, arguments);
    const BatchResult result = finishedRun(process);
    QCOMPARE(result.exitCode, 0);
    QVERIFY(QFileInfo(drawing).size() > 0);
    QCOMPARE(result.errors, QString());
}

ORVENIX_TEST(TestRuntimeFolder)

#include "test_runtimefolder.moc"
