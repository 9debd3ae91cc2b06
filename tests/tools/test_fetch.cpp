#include "batchprocess.h"

#include "fetchcommand.h"
#include "download/networkfetcher.h"
#include "support/chartservice.h"
#include "support/filebytes.h"
#include "support/loopbackhttps.h"
#include "support/testregistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

struct FileCloser {
    void operator()(std::FILE *file) const { std::fclose(file); }
};

// Everything written to the file from its start.
QString textOf(std::FILE *file)
{
    std::fflush(file);
    std::rewind(file);
    QByteArray text;
    char buffer[4096];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, file))
        text.append(buffer, qsizetype(read));
    return QString::fromLatin1(text);
}

} // namespace

// orvenix-batch --fetch: the window's download run against a stand-in for today's services.
class TestFetch : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    QString out() const { return folder.filePath(QStringLiteral("fetched.txt")); }

private slots:
    void initTestCase() { loopbackhttps::trustTestCertificate(); }

    void init()
    {
        QFile old(out());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("before");
    }

    void fetchesTheTickers_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("messages");
        QTest::newRow("every ticker") << "INTC, CSCO" << 0 << chartservice::quoteLines({"INTC", "CSCO"})
                                      << "INTC: 2 days from the chart service\nCSCO: 2 days from the chart service\n";
        QTest::newRow("some tickers, the file left as it was")
            << "INTC,XYZ,CSCO," << 4 << QByteArray("before")
            << "INTC: 2 days from the chart service\nXYZ: no service had it\nCSCO: 2 days from the chart service\n"
               "not every ticker came, so fetched.txt is left as it was; came: INTC, CSCO; did not: XYZ (no service "
               "had it)\n";
        QTest::newRow("no ticker") << "XYZ" << 2 << QByteArray("before")
                                   << "XYZ: no service had it\nnot every ticker came, so fetched.txt is left as it "
                                      "was; came: none; did not: XYZ (no service had it)\n";
    }
    void fetchesTheTickers()
    {
        QFETCH(QString, list);
        LoopbackServer server(chartservice::handler(), loopbackhttps::server());
        const std::string origin = server.origin().toStdString();
        NetworkFetcher fetcher;
        const std::unique_ptr<std::FILE, FileCloser> messages(std::tmpfile());
        QVERIFY(messages);
        const FetchOptions options{list.toStdString(), QDate(2024, 1, 5), out()};
        QTEST(runFetch(options, {origin, origin, origin, origin}, fetcher, messages.get()), "status");
        QTEST(fileBytes(out()), "file");
        QTEST(textOf(messages.get()), "messages");
        // The two years up to the day after --until, as the window asks with that date in its boxes.
        QVERIFY(server.requests.last().target.contains("?period1=1641340800&period2=1704499200&"));
    }

    void refusesUsageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("no ticker") << QStringList{"--fetch", " , ", "--out", "x.txt"}
                                   << "--fetch needs at least one ticker";
        QTest::newRow("no --out") << QStringList{"--fetch", "IBM"} << "--fetch needs --out FILE";
        QTest::newRow("no such day") << QStringList{"--fetch", "IBM", "--out", "x.txt", "--until", "20241301"}
                                     << "--until needs a day written YYYYMMDD";
        QTest::newRow("--out alone") << QStringList{"--out", "x.txt"} << "--until and --out go with --fetch";
    }
    void refusesUsageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        verifyFailure(arguments, 1, "orvenix-batch: " + error + " (see --help)");
    }

    void helpNamesTheFetchFlags()
    {
        const BatchResult result = runBatch({"--help"});
        QCOMPARE(result.exitCode, 0);
        for (const char *flag : {"--fetch <LIST>", "--until <YYYYMMDD>", "--out <FILE>"})
            QVERIFY2(result.lines.join('\n').contains(QLatin1String(flag)), flag);
    }
};

ORVENIX_TEST(TestFetch)
#include "test_fetch.moc"
