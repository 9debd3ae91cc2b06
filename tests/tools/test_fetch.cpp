/*
 * Calls runFetch in-process against a loopback HTTPS chart service, and starts the batch tool with
 * --fetch for the kill test, the usage checks and the help text. Before every run, init writes
 * "before" into fetched.txt in one shared temporary folder, so rows that must leave the file alone
 * compare it with those bytes. The fetch writes its messages to a std::tmpfile, and textOf reads
 * them back whole. Each test checks the exit status together with the file's bytes, the messages
 * or the folder's contents.
 */
#include "batchprocess.h"

#include "download/networkfetcher.h"
#include "fetchcommand.h"
#include "support/chartservice.h"
#include "support/filebytes.h"
#include "support/filenodes.h"
#include "support/loopbackhttps.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <memory>

#include <sys/types.h>

namespace {

struct FileCloser {
    // Deleter that lets a unique_ptr close the tmpfile whenever the slot returns, including after
    // a failed check.
    void operator()(std::FILE *file) const { std::fclose(file); }
};

// Everything written to the file from its start.
QString textOf(std::FILE *file)
{
    // Flushing and then rewinding makes the read start at the first byte, although the stream was
    // last used for writing; the loop stops when fread returns 0.
    std::fflush(file);
    std::rewind(file);
    QByteArray text;
    char buffer[4096];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, file))
        text.append(buffer, qsizetype(read));
    return QString::fromLatin1(text);
}

// runFetch against the stand-in services with --until 20240105, its messages into `messages`.
int fetchFromStandIn(const LoopbackServer &server, const QString &list, const QString &out, std::FILE *messages)
{
    // The same loopback origin is passed for all four services, so every request reaches this one
    // server.
    const std::string origin = server.origin().toStdString();
    NetworkFetcher fetcher;
    const FetchOptions options{list.toStdString(), QDate(2024, 1, 5), out};
    return runFetch(options, {origin, origin, origin, origin}, fetcher, messages);
}

} // namespace

// orvenix-batch --fetch: the window's download run against a stand-in for today's services.
class TestFetch : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    // One folder serves all slots. Any file left in it besides fetched.txt would show up in the
    // folder listing checked by killedFetchesTemporaryFileIsRemoved.
    QString out() const { return folder.filePath(QStringLiteral("fetched.txt")); }

private slots:
    // Trusting the loopback server's test certificate once, before any slot runs, lets
    // NetworkFetcher complete the TLS handshake with it.
    void initTestCase() { loopbackhttps::trustTestCertificate(); }

    void init()
    {
        // Qt calls init before every data row, so each row starts with fetched.txt holding
        // "before".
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
        // Status 0 only when every ticker came; with one missing the status is 4 and with none it
        // is 2, and in both cases the file keeps "before". The trailing comma of "INTC,XYZ,CSCO,"
        // adds no ticker: the messages name just three.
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
        const std::unique_ptr<std::FILE, FileCloser> messages(std::tmpfile());
        QVERIFY(messages);
        QTEST(fetchFromStandIn(server, list, out(), messages.get()), "status");
        QTEST(fileBytes(out()), "file");
        QTEST(textOf(messages.get()), "messages");
        // The two years up to the day after --until, as the window asks with that date in its boxes.
        QVERIFY(server.requests.last().target.contains("?period1=1641340800&period2=1704499200&"));
    }

    // A file that cannot be written is named with the system's reason, whether that shows before
    // the first request or at a write.
    void unwritableFileNamesTheReason_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a full device") << "/dev/full"
                                       << "No space left on device";
        QTest::newRow("a folder that does not exist")
            << folder.filePath("missing/fetched.txt") << "No such file or directory";
        QTest::newRow("a folder") << folder.path() << "Is a directory";
    }
    void unwritableFileNamesTheReason()
    {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        LoopbackServer server(chartservice::handler(), loopbackhttps::server());
        const std::unique_ptr<std::FILE, FileCloser> messages(std::tmpfile());
        QVERIFY(messages);
        // An unwritable --out gives status 3, whether the failure shows before the request or at
        // the write.
        QCOMPARE(fetchFromStandIn(server, "INTC", path, messages.get()), 3);
        // The tickers' lines may come first: a device takes the file only once every ticker came.
        const QString text = textOf(messages.get());
        // The message is accepted either alone or as the last line after the ticker lines.
        QVERIFY2(text.endsWith("\norvenix-batch: " + path + " could not be written: " + reason + "\n") ||
                     text == "orvenix-batch: " + path + " could not be written: " + reason + "\n",
                 qPrintable(text));
    }

    // A fetch killed while it waits for a service leaves its temporary file beside --out; the
    // next fetch to that file removes it, but not one whose process still runs.
    void killedFetchesTemporaryFileIsRemoved_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("interrupted") << SIGINT;
        QTest::newRow("terminated") << SIGTERM;
        QTest::newRow("killed") << SIGKILL;
    }
    void killedFetchesTemporaryFileIsRemoved()
    {
        QFETCH(int, signal);
        // The slot sets every proxy variable to this listener and removes both no-proxy lists, so
        // the child's request hangs unanswered and its temporary file stays in place until the
        // signal.
        QTcpServer silentProxy; // takes the connection and never answers
        QVERIFY(silentProxy.listen(QHostAddress::LocalHost));
        const QString proxy = "http://127.0.0.1:" + QString::number(silentProxy.serverPort());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"https_proxy", "http_proxy", "HTTPS_PROXY", "HTTP_PROXY"})
            environment.insert(name, proxy);
        environment.remove("no_proxy");
        environment.remove("NO_PROXY");
        QProcess fetch;
        fetch.setProcessEnvironment(environment);
        fetch.start(ORVENIX_BATCH, {"--fetch", "INTC", "--out", out()});
        QVERIFY(fetch.waitForStarted());
        // The temporary file's expected name is --out, the child's process id and "-0.tmp"; QTRY
        // polls for up to 10 s until it appears.
        const QString left = out() + "." + QString::number(fetch.processId()) + "-0.tmp";
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(left), 10000);
        // ::kill sends the row's own signal, while QProcess::kill would always send SIGKILL.
        QCOMPARE(::kill(pid_t(fetch.processId()), signal), 0);
        QVERIFY(fetch.waitForFinished(10000));
        QVERIFY2(QFileInfo::exists(left), "the killed fetch left no temporary file");
        const QString running = out() + ".1-0.tmp"; // process 1 runs as long as the system
        writeTestFile(running, "x");
        LoopbackServer server(chartservice::handler(), loopbackhttps::server());
        const std::unique_ptr<std::FILE, FileCloser> messages(std::tmpfile());
        QVERIFY(messages);
        // An in-process fetch to the same --out must remove the killed process's file, keep the
        // file named for process 1, and write INTC's quotes.
        QCOMPARE(fetchFromStandIn(server, "INTC", out(), messages.get()), 0);
        QCOMPARE(fileBytes(out()), chartservice::quoteLines({"INTC"}));
        QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries, QDir::Name),
                 QStringList({"fetched.txt", "fetched.txt.1-0.tmp"}));
        // Removing it leaves only fetched.txt in the shared folder for later slots.
        QVERIFY(QFile::remove(running));
    }

    void refusesUsageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("no ticker") << QStringList{"--fetch", " , ", "--out", "x.txt"}
                                   << "--fetch needs at least one ticker";
        QTest::newRow("no --out") << QStringList{"--fetch", "IBM"} << "--fetch needs --out FILE";
        // 20241301 names a thirteenth month, so the date is refused even though it has eight
        // digits.
        QTest::newRow("no such day") << QStringList{"--fetch", "IBM", "--out", "x.txt", "--until", "20241301"}
                                     << "--until needs a day written YYYYMMDD";
        // --out given without --fetch is refused, as --until would be.
        QTest::newRow("--out alone") << QStringList{"--out", "x.txt"} << "--until and --out go with --fetch";
    }
    void refusesUsageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        // Every usage error exits with status 1 and a message framed by the tool's name and "(see
        // --help)".
        verifyFailure(arguments, 1, "orvenix-batch: " + error + " (see --help)");
    }

    void helpNamesTheFetchFlags()
    {
        const BatchResult result = runBatch({"--help"});
        QCOMPARE(result.exitCode, 0);
        // The help lines are joined back into one text so a flag is found on whichever line holds
        // it.
        for (const char *flag : {"--fetch <LIST>", "--until <YYYYMMDD>", "--out <FILE>"})
            QVERIFY2(result.lines.join('\n').contains(QLatin1String(flag)), flag);
    }
};

ORVENIX_TEST(TestFetch)
#include "test_fetch.moc"
