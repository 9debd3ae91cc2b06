#include "download/networkfetcher.h"
#include "loopbackhttps.h"
#include "support/loopbackserver.h"
#include "support/filebytes.h"
#include "support/testregistry.h"

#include "orvenixversion.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(FetchResult)

namespace {

} // namespace

// One request against a real loopback server: what ends in the file, and what counts as failure.
class NetworkFetcherTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    QString scratch() const { return folder.filePath(QStringLiteral("temporaryfile.tmp")); }

private slots:
    void initTestCase() { loopbackhttps::trustTestCertificate(); }

    void fetchesIntoTheFile_data()
    {
        QTest::addColumn<QByteArray>("finalReply");
        QTest::addColumn<bool>("redirectFirst");
        QTest::addColumn<FetchResult>("result");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("200") << LoopbackServer::ok("a,b\n1,2\n") << false << FetchResult::saved
                             << QByteArray("a,b\n1,2\n");
        QTest::newRow("redirect followed")
            << LoopbackServer::ok("moved") << true << FetchResult::saved << QByteArray("moved");
        QTest::newRow("404") << LoopbackServer::status(404, "not here") << false << FetchResult::failed << QByteArray();
        QTest::newRow("500") << LoopbackServer::status(500) << false << FetchResult::failed << QByteArray();
        QTest::newRow("over the size limit") << LoopbackServer::ok(QByteArray(NetworkFetcher::maxReplyBytes + 1, 'x'))
                                             << false << FetchResult::failed << QByteArray();
    }
    void fetchesIntoTheFile()
    {
        QFETCH(QByteArray, finalReply);
        QFETCH(bool, redirectFirst);
        LoopbackServer server([&](const QByteArray &target) {
            return redirectFirst && target == "/first" ? LoopbackServer::redirect("/final") : finalReply;
        });
        NetworkFetcher fetcher;
        QTEST(fetcher.fetch((server.origin() + "/first").toStdString(), scratch().toStdString()), "result");
        QFETCH(QByteArray, file);
        if (!file.isEmpty())
            QCOMPARE(fileBytes(scratch()), file);
        QCOMPARE(server.requests.first().userAgent, QByteArray("Orvenix/" ORVENIX_VERSION));
    }

    void emptiesTheFileBeforeTheRequest()
    {
        QFile old(scratch());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an earlier reply");
        old.close();
        LoopbackServer server([](const QByteArray &) { return LoopbackServer::status(503); });
        NetworkFetcher fetcher;
        QCOMPARE(fetcher.fetch(server.origin().toStdString(), scratch().toStdString()), FetchResult::failed);
        QCOMPARE(fileBytes(scratch()), QByteArray());
    }

    void givesUpOnAStalledServer()
    {
        LoopbackServer server([](const QByteArray &) { return QByteArray(); });
        NetworkFetcher fetcher;
        fetcher.setTimeLimitMs(300);
        QCOMPARE(fetcher.fetch(server.origin().toStdString(), scratch().toStdString()), FetchResult::failed);
        QCOMPARE(server.requests.size(), 1);
    }

    // Each hop goes to a new address; Qt may send a hop twice when the server closes the connection.
    void givesUpOnEndlessRedirects()
    {
        LoopbackServer server([](const QByteArray &target) {
            return LoopbackServer::redirect("/" + QByteArray::number(target.mid(1).toInt() + 1));
        });
        NetworkFetcher fetcher;
        QCOMPARE(fetcher.fetch((server.origin() + "/0").toStdString(), scratch().toStdString()), FetchResult::failed);
        QSet<QByteArray> hops;
        for (const LoopbackServer::Request &request : server.requests)
            hops.insert(request.target);
        QVERIFY(hops.size() >= NetworkFetcher::maxRedirects);
        QVERIFY(hops.size() <= NetworkFetcher::maxRedirects + 2);
    }

    void reportsAFileItCannotWrite()
    {
        LoopbackServer server([](const QByteArray &) { return LoopbackServer::ok("1"); });
        NetworkFetcher fetcher;
        const QString path = folder.filePath(QStringLiteral("missing/temporaryfile.tmp"));
        QCOMPARE(fetcher.fetch(server.origin().toStdString(), path.toStdString()), FetchResult::fileFailed);
        QVERIFY(server.requests.isEmpty());
    }

    void fetchesOverHttps()
    {
        LoopbackServer server([](const QByteArray &) { return LoopbackServer::ok("secure"); }, loopbackhttps::server());
        NetworkFetcher fetcher;
        QCOMPARE(fetcher.fetch((server.origin() + "/table.csv").toStdString(), scratch().toStdString()),
                 FetchResult::saved);
        QCOMPARE(fileBytes(scratch()), QByteArray("secure"));
        QCOMPARE(server.requests.first().target, QByteArray("/table.csv"));
    }

    void refusesARedirectFromHttpsToHttp()
    {
        LoopbackServer plain([](const QByteArray &) { return LoopbackServer::ok("insecure"); });
        LoopbackServer secure([&](const QByteArray &) { return LoopbackServer::redirect(plain.origin() + "/x"); },
                              loopbackhttps::server());
        NetworkFetcher fetcher;
        QCOMPARE(fetcher.fetch(secure.origin().toStdString(), scratch().toStdString()), FetchResult::failed);
        QCOMPARE(secure.requests.size(), 1);
        QVERIFY(plain.requests.isEmpty());
    }
};

ORVENIX_TEST(NetworkFetcherTest)
#include "test_fetcher.moc"
