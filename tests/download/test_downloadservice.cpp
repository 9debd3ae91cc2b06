#include "download/downloadobserver.h"
#include "download/downloadservice.h"
#include "download/networkfetcher.h"
#include "loopbackhttps.h"
#include "support/loopbackserver.h"
#include "support/filebytes.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <map>

Q_DECLARE_METATYPE(DownloadOutcome::End)

namespace {

// The date boxes at 4/11/2006; a pump that can stop the run after so many pumps.
struct ScriptedWindow : DownloadObserver {
    int pumpsLeft = -1;
    QStringList started;

    DateBoxes dateBoxes() override { return {"4", "11", "2006"}; }
    void tickerStarted(const std::string &ticker, int number, int count) override
    {
        started << QStringLiteral("%1 %2/%3").arg(QString::fromStdString(ticker)).arg(number).arg(count);
    }
    bool pump() override { return pumpsLeft < 0 || pumpsLeft-- > 0; }
};

const QByteArray yahooIbm = "/table.csv?s=IBM&a=03&b=11&c=2004&d=03&e=11&f=2006&g=d&ignore=.csv";
const QByteArray googleIbm = "/finance/historical?q=IBM&startdate=Apr+11%2C+2004&enddate=Apr+11%2C+2006&output=csv";
const QByteArray msnFormIbm = "/investor/charts/chartdl.asp?Symbol=IBM&DateRangeForm=1&PT=5&CP=1&C5=4&C6=2004&C7=4&"
                              "C8=2006&C9=0&ComparisonsForm=1&CE=0&CompSyms=&DisplayForm=1&D4=1&D5=0&D7=&D6=&D3=0&"
                              "ShowTablBt=Show+Table";
const QByteArray msnIbm = "/investor/charts/chartdl.asp?FileDownloadBt.x=10&FileDownloadBt.y=10&Symbol=IBM";
const QByteArray chartIbm = "/v8/finance/chart/IBM?period1=1081641600&period2=1144800000&interval=1d&events=history";

const QByteArray csvReply = "Date,Open,High,Low,Close,Volume\n2006-04-11,82.5,83,82,82.8,5000\n"
                            "2006-04-10,81,82,80,81.5,4000";

QByteArray linesOf(const QByteArray &ticker)
{
    return "2006-04-10,\t" + ticker + ",\t81,\t82,\t80,\t81.5,\t4000\r\n2006-04-11,\t" + ticker +
           ",\t82.5,\t83,\t82,\t82.8,\t5000\r\n";
}

// The server's answer by the request's path; unknown paths are not found.
LoopbackServer::Handler byPath(std::map<QByteArray, QByteArray> replies)
{
    return [replies](const QByteArray &target) {
        const auto reply = replies.find(target.left(target.indexOf('?')));
        return reply != replies.end() ? LoopbackServer::ok(reply->second) : LoopbackServer::status(404);
    };
}

} // namespace

// Whole download runs against a loopback server standing in for every service.
class DownloadServiceTest : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    NetworkFetcher fetcher;
    ScriptedWindow window;

    QString filePath(const char *name) const { return home.filePath(QStringLiteral("Orvenix/") + QLatin1String(name)); }

    QByteArray internetTxt() const { return fileBytes(filePath("Internet.txt")); }

    DownloadOutcome run(const LoopbackServer &server, const std::string &tickers)
    {
        const std::string origin = server.origin().toStdString();
        DownloadService service({origin, origin, origin, origin}, fetcher);
        return service.run(tickers, home.path().toStdString(), window);
    }

    QList<QByteArray> targets(const LoopbackServer &server) const
    {
        QList<QByteArray> list;
        for (const LoopbackServer::Request &request : server.requests)
            list << request.target;
        return list;
    }

private slots:
    void initTestCase() { QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Orvenix"))); }

    void init() { window = ScriptedWindow(); }

    void writesEachTickerOldestFirstFromTheFirstServiceThatAnswers()
    {
        LoopbackServer server(byPath({{"/finance/historical", csvReply}}));
        const DownloadOutcome outcome = run(server, "IBM, MSFT");
        QCOMPARE(outcome.end, DownloadOutcome::End::done);
        QCOMPARE(internetTxt(), linesOf("IBM") + linesOf("MSFT"));
        QCOMPARE(targets(server).mid(0, 2), (QList<QByteArray>{yahooIbm, googleIbm}));
        QCOMPARE(server.requests.size(), 4);
        QCOMPARE(window.started, (QStringList{"IBM 1/2", "MSFT 2/2"}));
    }

    // A reply without rows is no answer: the next service is asked.
    void triesTheNextServiceAfterAReplyWithoutRows()
    {
        LoopbackServer server(byPath({{"/table.csv", "<html>moved</html>"},
                                      {"/finance/historical", "Date,Open,High,Low,Close,Volume\n"},
                                      {"/investor/charts/chartdl.asp", csvReply}}));
        QCOMPARE(run(server, "IBM").end, DownloadOutcome::End::done);
        QCOMPARE(targets(server), (QList<QByteArray>{yahooIbm, googleIbm, msnFormIbm, msnIbm}));
        QCOMPARE(internetTxt(), linesOf("IBM"));
    }

    void takesTheChartDataWhenTheOldServicesFail()
    {
        LoopbackServer server(byPath({{"/v8/finance/chart/IBM", loopbackhttps::fixture("chart_normal.json")}}));
        QCOMPARE(run(server, "IBM").end, DownloadOutcome::End::done);
        QCOMPARE(targets(server), (QList<QByteArray>{yahooIbm, googleIbm, msnFormIbm, msnIbm, chartIbm}));
        QCOMPARE(internetTxt(), QByteArray("20240102,\tIBM,\t370.87,\t373.26,\t366.78,\t370.6,\t25258600\r\n"
                                           "20240103,\tIBM,\t368.97,\t375.9,\t367,\t371,\t3452100\r\n"
                                           "20240104,\tIBM,\t1.5,\t2,\t0.1,\t1.75,\t0\r\n"));
    }

    void endsAtTheFirstTickerNoServiceKnows()
    {
        LoopbackServer server([](const QByteArray &target) {
            return target.contains("XXX") ? LoopbackServer::status(404) : LoopbackServer::ok(csvReply);
        });
        QCOMPARE(run(server, "IBM,MSFT,XXX,INTC").end, DownloadOutcome::End::noConnection);
        QCOMPARE(internetTxt(), linesOf("IBM") + linesOf("MSFT"));
        QCOMPARE(server.requests.size(), 1 + 1 + 5);
        QVERIFY(!server.requests.last().target.contains("INTC"));
    }

    void sendsOddTickersEscapedAndWritesThemAsTyped()
    {
        LoopbackServer server([](const QByteArray &) { return LoopbackServer::ok(csvReply); });
        QCOMPARE(run(server, "^GSPC,LON:VOD,BR K,A&B,A#B").end, DownloadOutcome::End::done);
        QStringList sent;
        for (const QByteArray &target : targets(server))
            sent << QString::fromLatin1(
                target.mid(target.indexOf("?s=") + 3, target.indexOf("&a=") - target.indexOf("?s=") - 3));
        QCOMPARE(sent, (QStringList{"%5EGSPC", "LON%3AVOD", "BRK", "A%26B", "A%23B"}));
        QCOMPARE(internetTxt(),
                 linesOf("^GSPC") + linesOf("LON:VOD") + linesOf("BRK") + linesOf("A&B") + linesOf("A#B"));
    }

    void stopsAtThePumpAfterARequest()
    {
        QFile old(filePath("Internet.txt"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("before");
        old.close();
        LoopbackServer server([](const QByteArray &) { return LoopbackServer::ok(csvReply); });
        window.pumpsLeft = 0;
        QCOMPARE(run(server, "IBM,MSFT").end, DownloadOutcome::End::stopped);
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(internetTxt(), QByteArray("before"));
    }

    void namesTheFileItCannotWrite_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::newRow("quote file") << "Internet.txt";
        QTest::newRow("scratch file") << "temporaryfile.tmp";
    }
    void namesTheFileItCannotWrite()
    {
        QFETCH(QString, blocked);
        QFile::remove(filePath(blocked.toLatin1().constData()));
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Orvenix/") + blocked));
        LoopbackServer server([](const QByteArray &) { return LoopbackServer::ok(csvReply); });
        const DownloadOutcome outcome = run(server, "IBM");
        QVERIFY(QDir(home.path()).rmdir(QStringLiteral("Orvenix/") + blocked));
        QCOMPARE(outcome.end, DownloadOutcome::End::fileFailed);
        QCOMPARE(QString::fromStdString(outcome.failedFile), blocked);
        QVERIFY(server.requests.isEmpty());
    }
};

ORVENIX_TEST(DownloadServiceTest)
#include "test_downloadservice.moc"
