/*
 * Runs DownloadService end to end against LoopbackServer instances that play every quote service.
 * Each test checks the Internet.txt that the run writes, the request targets it sends and the
 * lines it reports to a scripted observer. initTestCase creates an Orvenix folder once inside a
 * temporary home. Before each test, init resets the observer and the fetcher's time limit and
 * removes Internet.txt. The two run overloads either give all four service hosts one server's
 * origin or take separate hosts. byPath answers by the part of the target before '?'. The expected
 * targets show the order in which services are asked: the quote table, Google, the chartdl form
 * and its download request, then the chart API.
 */
#include "download/downloadobserver.h"
#include "download/downloadservice.h"
#include "download/leftoverscratch.h"
#include "download/networkfetcher.h"
#include "support/filebytes.h"
#include "support/loopbackserver.h"
#include "support/testregistry.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <chrono>
#include <map>

Q_DECLARE_METATYPE(DownloadOutcome::End)

namespace {

// The date boxes at 4/11/2006; a pump that can stop the run after so many pumps.
struct ScriptedWindow : DownloadObserver {
    // With -1, pump always returns true. With n of 0 or more, the next n pumps return true and the
    // one after returns false. For example, 0 makes the first pump return false and leaves the
    // counter at -1, so any later pump returns true again.
    int pumpsLeft = -1;
    QStringList started;
    QStringList reports;

    // Every expected request target below is built from these three date boxes.
    DateBoxes dateBoxes() override { return {"4", "11", "2006"}; }
    void tickerStarted(const std::string &ticker, int number, int count) override
    {
        // One entry per ticker, recording its number and the total, for example "IBM 1/2".
        started << QStringLiteral("%1 %2/%3").arg(QString::fromStdString(ticker)).arg(number).arg(count);
    }
    // Limit messages go to the same list as other reports, so tests see them in order with the
    // rest.
    void overLimit(const std::string &line) override { report(line); }
    void report(const std::string &line) override { reports << QString::fromStdString(line); }
    bool pump() override { return pumpsLeft < 0 || pumpsLeft-- > 0; }
};

// Expected targets for IBM, one for each service. The chartdl path is requested twice, first as
// the form and then as the file download.
const QByteArray yahooIbm = "/table.csv?s=IBM&a=03&b=11&c=2004&d=03&e=11&f=2006&g=d&ignore=.csv";
const QByteArray googleIbm = "/finance/historical?q=IBM&startdate=Apr+11%2C+2004&enddate=Apr+11%2C+2006&output=csv";
const QByteArray msnFormIbm = "/investor/charts/chartdl.asp?Symbol=IBM&DateRangeForm=1&PT=5&CP=1&C5=4&C6=2004&C7=4&"
                              "C8=2006&C9=0&ComparisonsForm=1&CE=0&CompSyms=&DisplayForm=1&D4=1&D5=0&D7=&D6=&D3=0&"
                              "ShowTablBt=Show+Table";
const QByteArray msnIbm = "/investor/charts/chartdl.asp?FileDownloadBt.x=10&FileDownloadBt.y=10&Symbol=IBM";
const QByteArray chartIbm = "/v8/finance/chart/IBM?period1=1081641600&period2=1144800000&interval=1d&events=history";

// The reply lists the newest day first and has no trailing newline, while linesOf expects the file
// oldest first. So a match shows the run reordered the rows.
const QByteArray csvReply = "Date,Open,High,Low,Close,Volume\n2006-04-11,82.5,83,82,82.8,5000\n"
                            "2006-04-10,81,82,80,81.5,4000";

QByteArray linesOf(const QByteArray &ticker)
{
    // Internet.txt's row format: the reply's date, then the ticker and the five values, each after
    // a comma and tab, ending in CRLF.
    return "2006-04-10,\t" + ticker + ",\t81,\t82,\t80,\t81.5,\t4000\r\n2006-04-11,\t" + ticker +
           ",\t82.5,\t83,\t82,\t82.8,\t5000\r\n";
}

// The server's answer by the request's path; unknown paths are not found.
LoopbackServer::Handler byPath(std::map<QByteArray, QByteArray> replies)
{
    // The map is captured by value, so the handler keeps its replies after byPath returns.
    return [replies](const QByteArray &target) {
        const auto reply = replies.find(target.left(target.indexOf('?')));
        return reply != replies.end() ? reply->second : LoopbackServer::status(404);
    };
}

// Produces "T1,T2,...,Tn", distinct names so that no duplicate is merged.
QByteArray tickerList(int count)
{
    QByteArrayList names;
    for (int i = 1; i <= count; ++i)
        names << "T" + QByteArray::number(i);
    return names.join(',');
}

} // namespace

// Whole download runs against a loopback server standing in for every service.
class DownloadServiceTest : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    NetworkFetcher fetcher;
    ScriptedWindow window;

    // Every file the run touches lives in the Orvenix folder made by initTestCase.
    QString filePath(const char *name) const { return home.filePath(QStringLiteral("Orvenix/") + QLatin1String(name)); }

    QByteArray internetTxt() const { return fileBytes(filePath("Internet.txt")); }

    // All four service hosts get the same origin, so one handler sees every request and its order.
    DownloadOutcome run(const LoopbackServer &server, const std::string &tickers, bool stopAtMissingTicker = true,
                        std::chrono::milliseconds timeLimit = DownloadRequest::defaultTimeLimit)
    {
        const std::string origin = server.origin().toStdString();
        return run({origin, origin, origin, origin}, tickers, stopAtMissingTicker, timeLimit);
    }

    DownloadOutcome run(const ServiceHosts &hosts, const std::string &tickers, bool stopAtMissingTicker = true,
                        std::chrono::milliseconds timeLimit = DownloadRequest::defaultTimeLimit)
    {
        DownloadService service(hosts, fetcher);
        // The request carries the ticker text, the output path, whether a missing ticker ends the
        // run, and the run's time limit.
        return service.run({tickers, filePath("Internet.txt").toStdString(), stopAtMissingTicker, timeLimit}, window);
    }

    static QList<QByteArray> targets(const LoopbackServer &server)
    {
        QList<QByteArray> list;
        for (const LoopbackServer::Request &request : server.requests)
            list << request.target;
        return list;
    }

    // Seeds a previous download so that tests can check a failed run leaves it as it was.
    void writeInternetTxt(const QByteArray &bytes)
    {
        QFile old(filePath("Internet.txt"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(bytes);
    }

private slots:
    void initTestCase() { QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Orvenix"))); }

    // Resets state that tests change. givesUpOnASilentHost lowers the fetcher's limit to 300 ms,
    // and stopsAtThePumpAfterARequest sets pumpsLeft.
    void init()
    {
        window = ScriptedWindow();
        fetcher.setTimeLimitMs(NetworkFetcher::defaultTimeLimitMs);
        QFile::remove(filePath("Internet.txt"));
    }

    // Empty names (adjacent commas, a trailing comma) are no tickers.
    void writesEachTickerOldestFirstFromTheFirstServiceThatAnswers()
    {
        // Only Google's path answers, so each ticker costs a 404 from the quote table and then one
        // Google request: 2 tickers give 4 requests. The leading space of " MSFT" does not reach
        // the report or the file.
        LoopbackServer server(byPath({{"/finance/historical", LoopbackServer::ok(csvReply)}}));
        const DownloadOutcome outcome = run(server, "IBM,, MSFT,");
        QCOMPARE(outcome.end, DownloadOutcome::End::done);
        QCOMPARE(outcome.tickersFound, 2);
        QCOMPARE(internetTxt(), linesOf("IBM") + linesOf("MSFT"));
        QCOMPARE(targets(server).mid(0, 2), (QList<QByteArray>{yahooIbm, googleIbm}));
        QCOMPARE(server.requests.size(), 4);
        QCOMPARE(window.started, (QStringList{"IBM 1/2", "MSFT 2/2"}));
        QCOMPARE(window.reports, (QStringList{"IBM: 2 days from Google Finance", "MSFT: 2 days from Google Finance"}));
    }

    // A reply without rows is no answer: the next service is asked.
    void triesTheNextServiceAfterAReplyWithoutRows()
    {
        // An HTML page and a header with no rows both count as no answer, so the run moves on to
        // the chartdl form and its download request.
        LoopbackServer server(byPath({{"/table.csv", LoopbackServer::ok("<html>moved</html>")},
                                      {"/finance/historical", LoopbackServer::ok("Date,Open,High,Low,Close,Volume\n")},
                                      {"/investor/charts/chartdl.asp", LoopbackServer::ok(csvReply)}}));
        QCOMPARE(run(server, "IBM").end, DownloadOutcome::End::done);
        QCOMPARE(targets(server), (QList<QByteArray>{yahooIbm, googleIbm, msnFormIbm, msnIbm}));
        QCOMPARE(internetTxt(), linesOf("IBM"));
    }

    void takesTheChartDataWhenTheOldServicesFail()
    {
        // Only the chart API answers, with a gzipped JSON fixture. Its rows are written with
        // yyyyMMdd dates, unlike CSV rows, which keep the reply's date text.
        LoopbackServer server(byPath(
            {{"/v8/finance/chart/IBM", LoopbackServer::gzipped(fileBytes(ORVENIX_FIXTURES "/chart_normal.json"))}}));
        QCOMPARE(run(server, "IBM").end, DownloadOutcome::End::done);
        QCOMPARE(targets(server), (QList<QByteArray>{yahooIbm, googleIbm, msnFormIbm, msnIbm, chartIbm}));
        QCOMPARE(internetTxt(), QByteArray("20240102,\tIBM,\t370.87,\t373.26,\t366.78,\t370.6,\t25258600\r\n"
                                           "20240103,\tIBM,\t368.97,\t375.9,\t367,\t371,\t3452100\r\n"
                                           "20240104,\tIBM,\t1.5,\t2,\t0.1,\t1.75,\t0\r\n"));
        QCOMPARE(window.reports, QStringList{"IBM: 3 days from the chart service"});
    }

    // The window's run ends at the ticker, the command line's goes on to the others; either leaves
    // the previous file as it was and says which tickers came.
    void aTickerNoServiceKnows_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("account");
        // When the run stops: IBM and MSFT each take one request and XXX takes all five 404s, 7 in
        // all. When XXX is passed over, INTC adds one more, 8 in all.
        QTest::newRow("ends the run") << true << 1 + 1 + 5
                                      << "came: IBM, MSFT; did not: XXX (no service had it), INTC (not fetched)";
        QTest::newRow("is passed over") << false << 1 + 1 + 5 + 1
                                        << "came: IBM, MSFT, INTC; did not: XXX (no service had it)";
    }
    void aTickerNoServiceKnows()
    {
        QFETCH(bool, stop);
        writeInternetTxt("before");
        LoopbackServer server([](const QByteArray &target) {
            return target.contains("XXX") ? LoopbackServer::status(404) : LoopbackServer::ok(csvReply);
        });
        // Even when every other ticker came, one ticker no service had ends the run as
        // noConnection and leaves the file untouched.
        const DownloadOutcome outcome = run(server, "IBM,MSFT,XXX,INTC", stop);
        QCOMPARE(outcome.end, DownloadOutcome::End::noConnection);
        QCOMPARE(outcome.tickersFound, stop ? 2 : 3);
        QCOMPARE(internetTxt(), QByteArray("before"));
        QTEST(int(server.requests.size()), "requests");
        QVERIFY(window.reports.contains("XXX: no service had it"));
        QFETCH(QString, account);
        QCOMPARE(window.reports.last(), "not every ticker came, so Internet.txt is left as it was; " + account);
        // Only Internet.txt is in the folder afterwards, so the run left no scratch file behind.
        QCOMPARE(QDir(home.filePath(QStringLiteral("Orvenix"))).entryList(QDir::Files), QStringList{"Internet.txt"});
    }

    // A failed run keeps the user's previous download.
    void keepsThePreviousFileWhenNoTickerCame()
    {
        writeInternetTxt("before");
        // Every target gets 404. With stop false, both tickers are tried and both are listed as
        // having no service.
        LoopbackServer server([](const QByteArray &) { return LoopbackServer::status(404); });
        const DownloadOutcome outcome = run(server, "IBM,MSFT", false);
        QCOMPARE(outcome.end, DownloadOutcome::End::noConnection);
        QCOMPARE(outcome.tickersFound, 0);
        QCOMPARE(internetTxt(), QByteArray("before"));
        QCOMPARE(window.reports.last(),
                 QStringLiteral("not every ticker came, so Internet.txt is left as it was; came: "
                                "none; did not: IBM (no service had it), MSFT (no service had it)"));
    }

    void fetchesATickerListedTwiceOnce()
    {
        // The repeated IBM is neither requested nor written a second time.
        LoopbackServer server([](const QByteArray &) { return LoopbackServer::ok(csvReply); });
        QCOMPARE(run(server, "IBM,MSFT,IBM").end, DownloadOutcome::End::done);
        QCOMPARE(server.requests.size(), 2);
        QCOMPARE(internetTxt(), linesOf("IBM") + linesOf("MSFT"));
    }

    void sendsOddTickersEscapedAndWritesThemAsTyped()
    {
        LoopbackServer server([](const QByteArray &) { return LoopbackServer::ok(csvReply); });
        // "BR K" loses its space both in the request and in the file. ^, :, & and # are
        // percent-encoded in the query but written into the file as typed.
        QCOMPARE(run(server, "^GSPC,LON:VOD,BR K,A&B,A#B").end, DownloadOutcome::End::done);
        QStringList sent;
        // Takes each target's text between "?s=" and "&a=". Every ticker answers at the quote
        // table, so every target has that form.
        for (const QByteArray &target : targets(server))
            sent << QString::fromLatin1(
                target.mid(target.indexOf("?s=") + 3, target.indexOf("&a=") - target.indexOf("?s=") - 3));
        QCOMPARE(sent, (QStringList{"%5EGSPC", "LON%3AVOD", "BRK", "A%26B", "A%23B"}));
        QCOMPARE(internetTxt(),
                 linesOf("^GSPC") + linesOf("LON:VOD") + linesOf("BRK") + linesOf("A&B") + linesOf("A#B"));
    }

    void saysTheLimitsBeforeAnyRequest_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("said");
        // 24 is within both limits, so nothing is said. 25 breaks the load limit, and 51 is first
        // cut to 50 and then reported against the load limit.
        QTest::newRow("24") << 24 << QStringList{};
        QTest::newRow("25") << 25 << QStringList{"25 tickers: a load holds at most 24"};
        QTest::newRow("51") << 51
                            << QStringList{"51 tickers listed: the download takes the first 50",
                                           "50 tickers: a load holds at most 24"};
    }
    void saysTheLimitsBeforeAnyRequest()
    {
        QFETCH(int, count);
        // Counts the reports at the moment the server first sees a request, so that the limit
        // lines can be shown to come before any request.
        qsizetype saidBeforeFirstRequest = -1;
        LoopbackServer server([&](const QByteArray &) {
            if (saidBeforeFirstRequest < 0)
                saidBeforeFirstRequest = window.reports.size();
            return LoopbackServer::ok(csvReply);
        });
        QCOMPARE(run(server, tickerList(count).toStdString()).end, DownloadOutcome::End::done);
        QFETCH(QStringList, said);
        QCOMPARE(window.reports.mid(0, saidBeforeFirstRequest), said);
        // Each ticker answers at the first service, so the number of requests equals the number of
        // tickers taken, capped at 50.
        QCOMPARE(int(server.requests.size()), std::min(count, 50));
    }

    void retriesOnceAfterAShortRateLimit()
    {
        int answered = 0;
        LoopbackServer server([&](const QByteArray &) {
            // The first answer is a 429 asking for a one-second wait, and every later answer
            // succeeds.
            return answered++ == 0 ? LoopbackServer::rateLimited(429, "1") : LoopbackServer::ok(csvReply);
        });
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(run(server, "IBM").end, DownloadOutcome::End::done);
        // The run must have waited at least 900 ms, the lower bound taken for the requested
        // second.
        QVERIFY(clock.elapsed() >= 900);
        QCOMPARE(targets(server), (QList<QByteArray>{yahooIbm, yahooIbm}));
        QCOMPARE(internetTxt(), linesOf("IBM"));
        QCOMPARE(window.reports.first(), QStringLiteral("IBM: rate-limited, retrying in 1 s"));
    }

    void otherRateLimitsFailThatService_data()
    {
        QTest::addColumn<QByteArray>("limit");
        QTest::addColumn<int>("yahooRequests");
        // Only a short Retry-After is honoured, and only once. Without the header, or when 6 s is
        // asked, the quote table is given up after one request. A second limit after the
        // one-second wait also moves on to Google, after two quote-table requests.
        QTest::newRow("429 without Retry-After") << LoopbackServer::rateLimited(429, {}) << 1;
        QTest::newRow("503 asking for 6 s") << LoopbackServer::rateLimited(503, "6") << 1;
        QTest::newRow("limited again after the wait") << LoopbackServer::rateLimited(503, "1") << 2;
    }
    void otherRateLimitsFailThatService()
    {
        QFETCH(QByteArray, limit);
        LoopbackServer server(byPath({{"/table.csv", limit}, {"/finance/historical", LoopbackServer::ok(csvReply)}}));
        QCOMPARE(run(server, "IBM").end, DownloadOutcome::End::done);
        QFETCH(int, yahooRequests);
        QCOMPARE(targets(server), QList<QByteArray>(yahooRequests, yahooIbm) + QList<QByteArray>{googleIbm});
        QCOMPARE(internetTxt(), linesOf("IBM"));
    }

    // Google's whole reply is taken after the quote table's was cut in transfer.
    void aCutReplyFailsThatService_data()
    {
        QTest::addColumn<QByteArray>("cut");
        const QByteArray table = "Date,Open,High,Low,Close,Volume\n2006-04-11,1,2,3,4,5\n2006-04-10,1,2,3,4,5\n";
        // Four ways a body arrives cut: the last 6 bytes of the gzip stream missing, the last
        // chunk cut short, the closing zero chunk missing, or a Content-Length larger than the
        // bytes sent.
        QTest::newRow("gzip") << LoopbackServer::gzipped(table, gzipBytes(table).size() - 6);
        QTest::newRow("chunked, last chunk cut")
            << LoopbackServer::chunked({table.left(40), table.mid(40)}, true).chopped(20);
        QTest::newRow("chunked, closing chunk missing")
            << LoopbackServer::chunked({table.left(40), table.mid(40, 20)}, false);
        QTest::newRow("Content-Length not met") << LoopbackServer::shortOf(table.left(60), table.size());
    }
    void aCutReplyFailsThatService()
    {
        QFETCH(QByteArray, cut);
        LoopbackServer server(byPath({{"/table.csv", cut}, {"/finance/historical", LoopbackServer::ok(csvReply)}}));
        QCOMPARE(run(server, "IBM").end, DownloadOutcome::End::done);
        // Qt may send the request again on a new connection when the first one closes early.
        QCOMPARE(targets(server).last(), googleIbm);
        // Google is asked exactly once, after the cut reply was refused.
        QCOMPARE(targets(server).count(googleIbm), 1);
        QCOMPARE(internetTxt(), linesOf("IBM"));
    }

    // Rows that would make the whole file unloadable are dropped and counted; a reply of such rows
    // alone is no answer.
    void dropsRowsThatWouldNotLoad()
    {
        // Six unloadable rows: a close of 1e999, a nan open, a field with a control byte, a
        // 33-character field, a volume of 1e999 and a date in another format. Google's reply adds
        // one good row, which is the only one kept.
        const QByteArray bad = "Date,Open,High,Low,Close,Volume\n"
                               "20060406,1,2,3,1e999,5\n20060405,nan,2,3,4,5\n20060404,1,2,3\x01,4,5\n20060403,1,2," +
                               QByteArray(33, '3') + ",4,5\n20060402,1,2,3,4,1e999\n11.04.2006,1,2,3,4,5\n";
        LoopbackServer server(byPath({{"/table.csv", LoopbackServer::ok(bad)},
                                      {"/finance/historical", LoopbackServer::ok(bad + "20060401,1,2,3,4,5\n")}}));
        QCOMPARE(run(server, "IBM").end, DownloadOutcome::End::done);
        QCOMPARE(internetTxt(), QByteArray("20060401,\tIBM,\t1,\t2,\t3,\t4,\t5\r\n"));
        const QString why = " dropped (dates not read, not finite numbers, control bytes or over 32 characters)";
        // The quote table's reply has nothing but dropped rows, so it counts as no answer and
        // Google is asked. Both drops are reported before the kept day.
        QCOMPARE(window.reports,
                 (QStringList{"IBM: 6 rows from Yahoo! Finance" + why, "IBM: 6 rows from Google Finance" + why,
                              "IBM: 1 days from Google Finance"}));
    }

    // Whatever order the reply gives its days in, the file holds the newest a store holds, oldest
    // first.
    void keepsTheNewestDaysAStoreHolds_data()
    {
        QTest::addColumn<int>("step"); // the reply gives day i * step modulo the days
        QTest::addColumn<bool>("newestFirst");
        QTest::newRow("newest first") << 1 << true;
        QTest::newRow("oldest first") << 1 << false;
        QTest::newRow("shuffled") << 11 << false;
    }
    void keepsTheNewestDaysAStoreHolds()
    {
        QFETCH(int, step);
        QFETCH(bool, newestFirst);
        // With 2100 days and step 11, which shares no factor with 2100, i * 11 % 2100 visits each
        // day exactly once in shuffled order. The close column carries the day index.
        constexpr int days = 2100;
        const QDate first(2000, 1, 1);
        QByteArray reply;
        for (int i = 0; i < days; ++i) {
            const int day = i * step % days;
            reply += first.addDays(newestFirst ? days - 1 - day : day).toString("yyyy-MM-dd").toLatin1() + ",1,2,3," +
                     QByteArray::number(day) + ",5\n";
        }
        LoopbackServer server(byPath({{"/table.csv", LoopbackServer::ok(reply)}}));
        QCOMPARE(run(server, "IBM").end, DownloadOutcome::End::done);
        const QList<QByteArray> lines = internetTxt().split('\n');
        // 2000 kept rows, plus the empty piece after the final line break.
        QCOMPARE(lines.size(), 2000 + 1);
        for (int i = 0; i < 2000; ++i)
            QVERIFY2(lines.at(i).startsWith(first.addDays(days - 2000 + i).toString("yyyy-MM-dd").toLatin1() + ","),
                     lines.at(i).constData());
        QVERIFY(window.reports.contains("IBM: only the newest 2000 days kept"));
    }

    // A day sent twice with other values, by the quote table and by the chart data (where a day's
    // row is often sent again later in the day).
    void keepsTheLastRowOfARepeatedDay_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("service");
        QTest::newRow("quote table") << QByteArray("/table.csv")
                                     << LoopbackServer::ok("2006-04-11,1,1,1,1,1\n2006-04-10,2,2,2,2,2\n"
                                                           "2006-04-11,3,3,3,3,3\n")
                                     << QByteArray("2006-04-10,\tIBM,\t2,\t2,\t2,\t2,\t2\r\n"
                                                   "2006-04-11,\tIBM,\t3,\t3,\t3,\t3,\t3\r\n")
                                     << "Yahoo! Finance";
        // The expected lines show that the last two timestamps land on one day, once the gmtoffset
        // is applied, and that this day keeps the third row's values.
        const QByteArray
            chart = R"({"chart":{"result":[{"meta":{"gmtoffset":-18000},)"
                    R"("timestamp":[1704205800,1704292200,1704295800],"indicators":{"quote":[{)"
                    R"("open":[1,2,3],"high":[1,2,3],"low":[1,2,3],"close":[1,2,3],"volume":[1,2,3]}]}}]}})";
        QTest::newRow("chart data") << QByteArray("/v8/finance/chart/IBM") << LoopbackServer::gzipped(chart)
                                    << QByteArray("20240102,\tIBM,\t1,\t1,\t1,\t1,\t1\r\n"
                                                  "20240103,\tIBM,\t3,\t3,\t3,\t3,\t3\r\n")
                                    << "the chart service";
    }

    // Repeated days keep the reply's last row, and the file lists each day once, oldest first.
    void keepsTheLastRowOfARepeatedDay()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, reply);
        QFETCH(QString, service);
        LoopbackServer server(byPath({{path, reply}}));
        QCOMPARE(run(server, "IBM").end, DownloadOutcome::End::done);
        QTEST(internetTxt(), "lines");
        QCOMPARE(window.reports,
                 (QStringList{"IBM: 1 repeated days dropped, the last kept", "IBM: 2 days from " + service}));
    }

    // A host that lets a request run out of time is asked once in the run; the others go on.
    void givesUpOnASilentHost()
    {
        // The handler returns no bytes, so the request can only end at the fetcher's time limit,
        // set to 300 ms below.
        LoopbackServer silent([](const QByteArray &) { return QByteArray(); });
        LoopbackServer server(byPath({{"/finance/historical", LoopbackServer::ok(csvReply)}}));
        const std::string origin = server.origin().toStdString();
        fetcher.setTimeLimitMs(300);
        QCOMPARE(run({silent.origin().toStdString(), origin, origin, origin}, "IBM,MSFT").end,
                 DownloadOutcome::End::done);
        // MSFT is not sent to the silent host, which saw IBM's request time out.
        QCOMPARE(silent.requests.size(), 1);
        QCOMPARE(internetTxt(), linesOf("IBM") + linesOf("MSFT"));
        QCOMPARE(window.reports.first(),
                 "IBM: " + silent.origin() + " did not answer in time and is not asked again in this run");
    }

    // Services that never answer cost the run its time limit, not a request's limit for each.
    void endsWhenTheRunsTimeRunsOut()
    {
        writeInternetTxt("before");
        LoopbackServer silent([](const QByteArray &) { return QByteArray(); });
        QElapsedTimer clock;
        clock.start();
        // Every host is silent and the run has one second. The first request uses it up, so the
        // other tickers are never fetched and the run ends well before four per-request limits
        // could pass.
        const DownloadOutcome outcome = run(silent, "IBM,MSFT,INTC", false, std::chrono::seconds(1));
        QVERIFY2(clock.elapsed() < 5000, QByteArray::number(clock.elapsed()).constData());
        QCOMPARE(outcome.end, DownloadOutcome::End::noConnection);
        QCOMPARE(silent.requests.size(), 1);
        QCOMPARE(internetTxt(), QByteArray("before"));
        QCOMPARE(window.reports,
                 (QStringList{"IBM: the run's time limit of 1 s ran out",
                              "not every ticker came, so Internet.txt is left as it was; came: none; did not: IBM "
                              "(not fetched), MSFT (not fetched), INTC (not fetched)"}));
    }

    // A second run in the same folder, started while the first waits for its reply, keeps its own
    // ticker's prices, and so does the first.
    void twoRunsInOneFolderKeepTheirOwnTickers()
    {
        QByteArray secondRunsFile;
        LoopbackServer other([](const QByteArray &) { return LoopbackServer::ok("20060410,7,7,7,7,7\n"); });
        // The first run's only request starts a second, complete run on the same path, against a
        // server that answers MSFT rows. That run finishes before the first run receives its
        // reply.
        LoopbackServer server([&](const QByteArray &) {
            if (secondRunsFile.isEmpty()) {
                ScriptedWindow secondWindow;
                NetworkFetcher secondFetcher;
                const std::string origin = other.origin().toStdString();
                DownloadService second({origin, origin, origin, origin}, secondFetcher);
                if (second.run({"MSFT", filePath("Internet.txt").toStdString(), true}, secondWindow).end ==
                    DownloadOutcome::End::done)
                    secondRunsFile = internetTxt();
            }
            return LoopbackServer::ok(csvReply);
        });
        QCOMPARE(run(server, "IBM").end, DownloadOutcome::End::done);
        QCOMPARE(secondRunsFile, QByteArray("20060410,\tMSFT,\t7,\t7,\t7,\t7,\t7\r\n"));
        // The first run then writes only IBM, so neither run picks up the other's rows.
        QCOMPARE(internetTxt(), linesOf("IBM"));
    }

    void stopsAtThePumpAfterARequest()
    {
        writeInternetTxt("before");
        LoopbackServer server([](const QByteArray &) { return LoopbackServer::ok(csvReply); });
        // The first pump after IBM's request returns false, so MSFT is never asked for and the
        // previous file stays.
        window.pumpsLeft = 0;
        QCOMPARE(run(server, "IBM,MSFT").end, DownloadOutcome::End::stopped);
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(internetTxt(), QByteArray("before"));
    }

    void namesNoFileItCannotWriteAndAsksNothing()
    {
        // A directory in Internet.txt's place makes the file unwritable. The run must fail before
        // sending any request.
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Orvenix/Internet.txt")));
        LoopbackServer server([](const QByteArray &) { return LoopbackServer::ok(csvReply); });
        const DownloadOutcome outcome = run(server, "IBM");
        // The directory is removed so that later tests can write the file.
        QVERIFY(QDir(home.path()).rmdir(QStringLiteral("Orvenix/Internet.txt")));
        QCOMPARE(outcome.end, DownloadOutcome::End::fileFailed);
        QVERIFY(server.requests.isEmpty());
    }

    void asksNothingWithoutTickers()
    {
        LoopbackServer server([](const QByteArray &) { return LoopbackServer::ok(csvReply); });
        // Only blanks and empty names, so no ticker is left and no request is sent.
        QCOMPARE(run(server, " , ,").end, DownloadOutcome::End::noTickers);
        QVERIFY(server.requests.isEmpty());
    }

    // An earlier version's scratch file is removed when it is a regular file; a pipe or a link in
    // its place is neither opened nor followed, and the run goes on.
    void leftoverScratchFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("removed");
        QTest::newRow("regular file") << "file" << true;
        QTest::newRow("pipe") << "fifo" << false;
        QTest::newRow("link") << "link" << false;
    }
    void leftoverScratchFile()
    {
        QFETCH(QString, kind);
        const QString scratch = filePath("temporaryfile.tmp");
        const QString target = home.filePath(QStringLiteral("target.txt"));
        {
            // In the file case the scratch itself holds the old bytes. In the other cases the
            // target does, and a fifo or a link to the target is then placed at the scratch path.
            QFile file(kind == "file" ? scratch : target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old reply");
        }
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(scratch).constData(), 0600), 0);
        if (kind == "link")
            QVERIFY(QFile::link(target, scratch));
        // Called with the home folder before the run, which must still succeed whatever sits at
        // the scratch path.
        removeLeftoverScratchFile(home.path().toStdString());
        LoopbackServer server([](const QByteArray &) { return LoopbackServer::ok(csvReply); });
        QCOMPARE(run(server, "IBM").end, DownloadOutcome::End::done);
        QFETCH(bool, removed);
        // Only the regular file is gone. A pipe or a link must still exist.
        QCOMPARE(!QFileInfo(scratch).isSymLink() && !QFileInfo::exists(scratch), removed);
        // In the file case the target was never written. In the link case its old bytes stay, so
        // the link was not followed.
        QCOMPARE(fileBytes(target), kind == "file" ? QByteArray("(no file)") : QByteArray("old reply"));
        QFile::remove(scratch);
        QFile::remove(target);
    }
};

ORVENIX_TEST(DownloadServiceTest)
#include "test_downloadservice.moc"
