/*
 * Runs NetworkFetcher against a LoopbackServer on the local machine and checks the FetchReply it
 * gets for each kind of server answer. A case builds a server whose handler maps each request
 * target to raw reply bytes. The fetcher then requests that server, and the test compares the
 * result, body and Retry-After value, or looks at the requests the server recorded. HTTPS cases
 * need initTestCase to have trusted the test certificate first. Timing cases bound wall-clock
 * time, so a fetcher that hangs fails the case.
 */
#include "download/networkfetcher.h"
#include "support/loopbackhttps.h"
#include "support/loopbackserver.h"
#include "support/testregistry.h"

#include <QElapsedTimer>
#include <QSet>
#include <QTest>
#include <QTimer>

// Registering the enum lets QTest carry FetchReply::Result in a data column and print it when a
// QTEST fails.
Q_DECLARE_METATYPE(FetchReply::Result)

namespace {

using Result = FetchReply::Result;

const QByteArray quoteText = "Date,Open,High,Low,Close,Volume\n2006-04-11,82.5,83,82,82.8,5000\n";

} // namespace

// One request against a real loopback server: what the body holds, and what counts as failure.
class NetworkFetcherTest : public QObject {
    Q_OBJECT

    static FetchReply fetch(const LoopbackServer &server, const QByteArray &path = "/first")
    {
        // A fresh fetcher on each call keeps one case's state out of the next, and the default
        // time limit leaves only the server to decide the result.
        NetworkFetcher fetcher;
        return fetcher.fetch((server.origin() + path).toStdString(), NetworkFetcher::defaultTimeLimitMs);
    }

private slots:
    void initTestCase() { loopbackhttps::trustTestCertificate(); }

    void fetchesTheBody_data()
    {
        QTest::addColumn<QByteArray>("finalReply");
        QTest::addColumn<bool>("redirectFirst");
        QTest::addColumn<Result>("result");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("200") << LoopbackServer::ok("a,b\n1,2\n") << false << Result::received
                             << QByteArray("a,b\n1,2\n");
        QTest::newRow("redirect followed")
            << LoopbackServer::ok("moved") << true << Result::received << QByteArray("moved");
        QTest::newRow("gzip decoded") << LoopbackServer::gzipped(quoteText) << false << Result::received << quoteText;
        // The gzip stream is split after its tenth byte across two chunks, so the chunks must be
        // joined before the stream is decoded.
        QTest::newRow("chunked gzip decoded")
            << LoopbackServer::chunked({gzipBytes(quoteText).left(10), gzipBytes(quoteText).mid(10)}, true,
                                       "Content-Encoding: gzip\r\n")
            << false << Result::received << quoteText;
        // Every failing row expects an empty body, so a failure never hands back partial data.
        QTest::newRow("404") << LoopbackServer::status(404, "not here") << false << Result::failed << QByteArray();
        QTest::newRow("500") << LoopbackServer::status(500) << false << Result::failed << QByteArray();
        // One byte past maxReplyBytes must fail. The next row checks the limit on decoded size,
        // because a run of 'x' compresses to far fewer bytes.
        QTest::newRow("over the size limit") << LoopbackServer::ok(QByteArray(NetworkFetcher::maxReplyBytes + 1, 'x'))
                                             << false << Result::failed << QByteArray();
        QTest::newRow("gzip decoding past the size limit")
            << LoopbackServer::gzipped(QByteArray(NetworkFetcher::maxReplyBytes + 1, 'x')) << false << Result::failed
            << QByteArray();
        // Dropping the last four bytes leaves the gzip stream incomplete, which must fail instead
        // of yielding the text decoded so far.
        QTest::newRow("gzip cut") << LoopbackServer::gzipped(quoteText, gzipBytes(quoteText).size() - 4) << false
                                  << Result::failed << QByteArray();
        QTest::newRow("chunked gzip cut at a chunk's end")
            << LoopbackServer::chunked({gzipBytes(quoteText).left(20)}, false, "Content-Encoding: gzip\r\n") << false
            << Result::failed << QByteArray();
        QTest::newRow("not gzip as it says") << LoopbackServer::chunked({quoteText}, true, "Content-Encoding: gzip\r\n")
                                             << false << Result::failed << QByteArray();
        // The request offers only gzip, as asksAsABrowser checks, so any other coding is a
        // failure.
        QTest::newRow("a coding not asked for")
            << LoopbackServer::chunked({quoteText}, true, "Content-Encoding: br\r\n") << false << Result::failed
            << QByteArray();
        // The header promises ten more bytes than are sent, so the short body must count as cut.
        QTest::newRow("Content-Length not met")
            << LoopbackServer::shortOf(quoteText, quoteText.size() + 10) << false << Result::failed << QByteArray();
    }
    void fetchesTheBody()
    {
        QFETCH(QByteArray, finalReply);
        QFETCH(bool, redirectFirst);
        LoopbackServer server([&](const QByteArray &target) {
            // Only "/first" redirects, and only when the row asks for it. "/final" then gets the
            // row's reply.
            return redirectFirst && target == "/first" ? LoopbackServer::redirect("/final") : finalReply;
        });
        const FetchReply reply = fetch(server);
        QTEST(reply.result, "result");
        QTEST(QByteArray::fromStdString(reply.body), "body");
        // Only rate-limited replies carry a Retry-After value.
        QVERIFY(!reply.retryAfterSeconds);
    }

    // Asked as a current desktop browser asks, so services that turn other clients away answer.
    void asksAsABrowser()
    {
        LoopbackServer server([](const QByteArray &) { return LoopbackServer::ok("1"); });
        QCOMPARE(fetch(server).result, Result::received);
        const LoopbackServer::Request &request = server.requests.first();
        QVERIFY2(request.userAgent.startsWith("Mozilla/5.0 (") && request.userAgent.contains(") Chrome/") &&
                     request.userAgent.contains(" Safari/"),
                 request.userAgent.constData());
        QCOMPARE(request.header("Accept"), QByteArray("*/*"));
        QCOMPARE(request.header("Accept-Encoding"), QByteArray("gzip"));
    }

    void reportsARateLimit_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("retryAfter");
        QTest::addColumn<int>("seconds"); // -1: none
        // Both 429 and 503 count as rate limiting. Retry-After is read only as a non-negative
        // count of seconds, so an HTTP date or "-1" leaves it empty.
        QTest::newRow("429 in 1 s") << 429 << QByteArray("1") << 1;
        QTest::newRow("503 in 30 s") << 503 << QByteArray("30") << 30;
        QTest::newRow("429 without Retry-After") << 429 << QByteArray() << -1;
        QTest::newRow("429 at an HTTP date") << 429 << QByteArray("Wed, 21 Oct 2015 07:28:00 GMT") << -1;
        QTest::newRow("429 negative") << 429 << QByteArray("-1") << -1;
    }
    void reportsARateLimit()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, retryAfter);
        QFETCH(int, seconds);
        LoopbackServer server([&](const QByteArray &) { return LoopbackServer::rateLimited(status, retryAfter); });
        const FetchReply reply = fetch(server);
        QCOMPARE(reply.result, Result::rateLimited);
        QCOMPARE(reply.retryAfterSeconds.value_or(-1), seconds);
    }

    void waitsUntilStopped()
    {
        NetworkFetcher fetcher;
        // With nothing stopping it, wait runs out its 10 ms and returns true.
        QVERIFY(fetcher.wait(10));
        // abort fires 20 ms into the next wait. That wait must return false long before its 10000
        // ms, and under 5000 ms measured.
        QTimer::singleShot(20, [&] { fetcher.abort(); });
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!fetcher.wait(10000));
        QVERIFY(clock.elapsed() < 5000);
    }

    // The shorter of the fetcher's own limit and the one the request is given holds.
    void givesUpOnAStalledServer_data()
    {
        QTest::addColumn<int>("ownLimit");
        QTest::addColumn<int>("givenLimit");
        // Each row sets one limit to 300 ms and leaves the other at the default, so a quick
        // time-out shows that the shorter limit rules.
        QTest::newRow("own limit") << 300 << NetworkFetcher::defaultTimeLimitMs;
        QTest::newRow("the request's limit") << NetworkFetcher::defaultTimeLimitMs << 300;
    }
    void givesUpOnAStalledServer()
    {
        QFETCH(int, ownLimit);
        QFETCH(int, givenLimit);
        LoopbackServer server([](const QByteArray &) { return QByteArray(); });
        NetworkFetcher fetcher;
        fetcher.setTimeLimitMs(ownLimit);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(fetcher.fetch(server.origin().toStdString(), givenLimit).result, Result::timedOut);
        QVERIFY2(clock.elapsed() < 5000, QByteArray::number(clock.elapsed()).constData());
        // Exactly one request shows that a time-out is not retried.
        QCOMPARE(server.requests.size(), 1);
    }

    // Each hop goes to a new address; Qt may send a hop twice when the server closes the connection.
    void givesUpOnEndlessRedirects()
    {
        LoopbackServer server([](const QByteArray &target) {
            // Target "/n" redirects to "/n+1", so no target repeats and the chain never ends.
            return LoopbackServer::redirect("/" + QByteArray::number(target.mid(1).toInt() + 1));
        });
        QCOMPARE(fetch(server, "/0").result, Result::failed);
        // Counting distinct targets, not requests, discounts the hops Qt sent twice. The count
        // must fall between maxRedirects and two more.
        QSet<QByteArray> hops;
        for (const LoopbackServer::Request &request : server.requests)
            hops.insert(request.target);
        QVERIFY(hops.size() >= NetworkFetcher::maxRedirects);
        QVERIFY(hops.size() <= NetworkFetcher::maxRedirects + 2);
    }

    void fetchesOverHttps()
    {
        LoopbackServer server([](const QByteArray &) { return LoopbackServer::ok("secure"); }, loopbackhttps::server());
        const FetchReply reply = fetch(server, "/table.csv");
        QCOMPARE(reply.result, Result::received);
        QCOMPARE(reply.body, std::string("secure"));
        QCOMPARE(server.requests.first().target, QByteArray("/table.csv"));
    }

    void refusesARedirectFromHttpsToHttp()
    {
        LoopbackServer plain([](const QByteArray &) { return LoopbackServer::ok("insecure"); });
        LoopbackServer secure([&](const QByteArray &) { return LoopbackServer::redirect(plain.origin() + "/x"); },
                              loopbackhttps::server());
        QCOMPARE(fetch(secure, "/").result, Result::failed);
        // The secure server is asked once and the plain one never, so the downgrade is refused
        // before any plain request goes out.
        QCOMPARE(secure.requests.size(), 1);
        QVERIFY(plain.requests.isEmpty());
    }
};

ORVENIX_TEST(NetworkFetcherTest)
#include "test_fetcher.moc"
