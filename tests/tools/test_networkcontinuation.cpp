/*
 * Checks that a network saved with --save-net and loaded with --load-net trains on as though the
 * run had never stopped, comparing whole output line lists. withFile fixes the group, the charted
 * ticker BBB and 9 days on a chosen quote file. Each test saves into a fresh temporary folder and
 * then starts a second process from the saved network. Other tests cover runs given only the
 * network file, finding the quote file from another folder, refusing another group or shape, the
 * note about newer data, and a bad network file left byte for byte as it was.
 */
#include "batchprocess.h"

#include "net/networkfile.h"

#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString quotes = QStringLiteral(ORVENIX_FIXTURES "/quotes.txt");

QStringList withFile(const QString &file, const QStringList &arguments)
{
    return QStringList{"--file", file, "--tickers", "AAA, BBB, CCC", "--ticker", "BBB", "--days", "9"} + arguments;
}

// The first `lines` lines of the fixture: the same group on fewer days.
QString cutQuotes(const QTemporaryDir &folder, int lines)
{
    QFile in(quotes);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes;
    // readLine keeps each line's end, so the copy keeps the fixture's line ends; it holds fewer
    // lines if the fixture is shorter. On any failure the path comes back empty, which the caller
    // checks.
    for (int i = 0; i < lines && !in.atEnd(); ++i)
        bytes += in.readLine();
    const QString path = folder.filePath("earlier.txt");
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return {};
    return path;
}

} // namespace

class TestNetworkContinuation : public QObject {
    Q_OBJECT

private slots:
    // P passes, saved, then Q passes in a new process from the saved network: the same pass
    // lines, advice, change and weights as one run of P + Q passes.
    void savedRunGoesOnAsOneRun_data()
    {
        QTest::addColumn<QStringList>("shape");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("whole");
        // The whole column is the before steps followed by the after steps, with neighbouring
        // steps of equal value merged: 20000:2 then 20000:2 becomes 20000:4, and 16000:1 ending
        // one run and starting the next becomes 16000:2.
        QTest::newRow("load's shape, sensitivity moved") << QStringList{} << "20000:3"
                                                         << "15000:2"
                                                         << "20000:3,15000:2";
        QTest::newRow("load's shape, same sensitivity") << QStringList{} << "20000:2"
                                                        << "20000:2"
                                                        << "20000:4";
        QTest::newRow("four levels, schedule of two steps")
            << QStringList{"--levels", "4", "--sizes", "7,5,4,3"} << "18000:1,16000:1"
            << "16000:1,31768:1"
            << "18000:1,16000:2,31768:1";
        QTest::newRow("two levels") << QStringList{"--levels", "2"} << "17000:2"
                                    << "22000:1"
                                    << "17000:2,22000:1";
    }

    void savedRunGoesOnAsOneRun()
    {
        QFETCH(QStringList, shape);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, whole);
        QTemporaryDir folder;
        const QString network = folder.filePath("run.orvnet");
        const BatchResult oneRun = runBatch(withFile(quotes, shape + QStringList{"--schedule", whole}));
        const BatchResult first = runBatch(
            withFile(quotes, shape + QStringList{"--schedule", before, "--save-net", network}));
        const BatchResult second = runBatch(
            withFile(quotes, shape + QStringList{"--schedule", after, "--load-net", network}));
        QCOMPARE(oneRun.exitCode, 0);
        QCOMPARE(first.exitCode, 0);
        QCOMPARE(second.exitCode, 0);
        QCOMPARE(second.errors, QString());
        // The output ends with three lines after the passes, namely advice, change and weights
        // hash, so subtracting 3 leaves the first run's pass count: for "20000:3" the first run
        // prints 6 lines and firstPasses is 3.
        const int firstPasses = static_cast<int>(first.lines.size()) - 3;
        // Only the pass lines are compared, since the first run's closing lines come after fewer
        // passes than the whole run's.
        QCOMPARE(oneRun.lines.mid(0, firstPasses), first.lines.mid(0, firstPasses));
        // The second run must print exactly the rest of the whole run: pass lines numbered from
        // firstPasses + 1, then the same advice, change and weights hash.
        QCOMPARE(second.lines, oneRun.lines.mid(firstPasses));
    }

    // With no flags of its own, the run takes the saved group, positions, ticker and days.
    void savedRunNeedsNoFlagsButItsFile()
    {
        QTemporaryDir folder;
        const QString network = folder.filePath("run.orvnet");
        QCOMPARE(runBatch(withFile(quotes, {"--schedule", "20000:2", "--save-net", network})).exitCode, 0);
        // This run gives only the quote file, the schedule and the network. The network was saved
        // after two passes, so its first line must be pass 3.
        const BatchResult bare = runBatch({"--file", quotes, "--schedule", "20000:1", "--load-net", network});
        const BatchResult flagged = runBatch(withFile(quotes, {"--schedule", "20000:1", "--load-net", network}));
        QCOMPARE(bare.exitCode, 0);
        QCOMPARE(bare.lines, flagged.lines);
        QVERIFY(bare.lines.first().startsWith("pass=3 "));
    }

    // Saved from a quote file named relatively, the network keeps its absolute path; a run
    // started in another folder without --file finds it there, or beside the network when it
    // was moved, and runs as one given the file.
    void quoteFileIsFoundFromAnotherFolder_data()
    {
        QTest::addColumn<QString>("moveTo");  // empty: left where it was
        QTest::addColumn<QString>("network"); // as named from the other folder
        QTest::newRow("where it was") << ""
                                      << "../nets/run.orvnet";
        QTest::newRow("beside the network") << "nets/quotes.txt"
                                            << "../nets/run.orvnet";
        QTest::newRow("beside the network, named absolutely") << "nets/quotes.txt"
                                                              << "ROOT/nets/run.orvnet";
    }

    void quoteFileIsFoundFromAnotherFolder()
    {
        QFETCH(QString, moveTo);
        QFETCH(QString, network);
        QTemporaryDir folder;
        // canonicalPath resolves symbolic links, so paths built from root can equal the absolute
        // path read back from the saved network.
        const QDir root(QDir(folder.path()).canonicalPath());
        QVERIFY(root.mkpath("work") && root.mkpath("nets") && root.mkpath("other"));
        QString copied = root.filePath("work/quotes.txt");
        QVERIFY(QFile::copy(quotes, copied));
        const QString saved = root.filePath("nets/run.orvnet");
        // The save runs inside work and names the quote file relatively, as plain "quotes.txt".
        const BatchResult first = runBatchIn(root.filePath("work"),
                                             withFile("quotes.txt", {"--schedule", "20000:2", "--save-net", saved}));
        QCOMPARE(first.exitCode, 0);
        const networkfile::ReadResult read = networkfile::read(saved.toStdString());
        QVERIFY2(read.network, read.error.c_str());
        // The network file must hold the absolute path of the copy, not the relative name typed.
        QCOMPARE(read.network->quoteFile, copied.toStdString());
        if (!moveTo.isEmpty()) {
            QVERIFY(QFile::rename(copied, root.filePath(moveTo)));
            copied = root.filePath(moveTo);
        }

        // "ROOT/" is five characters, so mid(5) leaves nets/run.orvnet under the root; the other
        // rows name the network relative to the other folder.
        const QString named = network.startsWith("ROOT/") ? root.filePath(network.mid(5)) : network;
        // This run has no --file, and its output must equal that of a run given the quote file's
        // current path.
        const BatchResult found = runBatchIn(root.filePath("other"), {"--schedule", "20000:1", "--load-net", named});
        const BatchResult given = runBatch({"--file", copied, "--schedule", "20000:1", "--load-net", saved});
        QCOMPARE(found.exitCode, 0);
        QCOMPARE(found.errors, QString());
        QCOMPARE(found.lines, given.lines);
        QVERIFY(found.lines.first().startsWith("pass=3 "));
    }

    void otherGroupOrShapeIsRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("group") << QStringList{"--tickers", "AAA, BBB"}
                               << "orvenix-batch: the ticker group AAA, BBB, CCC of the network is not the loaded "
                                  "group AAA, BBB";
        QTest::newRow("levels") << QStringList{"--levels", "4", "--sizes", "7,5,4,3"}
                                << "orvenix-batch: the shape L=3 n=7,4,3,0 of the network is not the typed shape "
                                   "L=4 n=7,5,4,3";
    }

    void otherGroupOrShapeIsRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        QTemporaryDir folder;
        const QString network = folder.filePath("run.orvnet");
        QCOMPARE(runBatch(withFile(quotes, {"--schedule", "20000:1", "--save-net", network})).exitCode, 0);
        verifyFailure(QStringList{"--file", quotes, "--load-net", network} + arguments, 1, error);
    }

    // Trained last week, predicting today: the run goes on, and says on which days.
    void newerDataIsNoted()
    {
        QTemporaryDir folder;
        // The first 181 lines of the fixture make a file with the same group on fewer days.
        const QString earlier = cutQuotes(folder, 181);
        const QString network = folder.filePath("run.orvnet");
        QVERIFY(!earlier.isEmpty());
        QCOMPARE(runBatch(withFile(earlier, {"--schedule", "20000:1", "--save-net", network})).exitCode, 0);
        const BatchResult later = runBatch({"--file", quotes, "--schedule", "20000:1", "--load-net", network});
        QCOMPARE(later.exitCode, 0);
        // Newer data gives a note on standard error only; the run still exits 0.
        QCOMPARE(later.errors, QString("orvenix-batch: note: the network was trained on 45 days up to 20240217 and "
                                       "now runs on 60 days up to 20240304\n"));
    }

    void unreadableNetworkChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("text") << QByteArray("Date,Ticker\n") << "it is not an Orvenix network file";
        // The length 13 is given because the bytes include zero bytes, and a constructor taking
        // only a char pointer would stop at the first one.
        QTest::newRow("cut") << QByteArray("ORVNET\x1a\n\x01\x00\x00\x00\x00", 13)
                             << "the file ends inside its level count";
    }

    void unreadableNetworkChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString network = folder.filePath("bad.orvnet");
        QFile file(network);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        // The same path is given to --load-net and --save-net, and the unreadable network fails
        // the run with status 7.
        verifyFailure(withFile(quotes, {"--load-net", network, "--save-net", network}), 7,
                      "orvenix-batch: " + network + " is not a network file this program can open: " + reason);
        // Reading the file back proves the failed load wrote nothing to the path it was also told
        // to save to.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
    }

    void saveNamingTheQuoteFileIsRefused()
    {
        // A --save-net path that equals the --file path is refused with status 1.
        verifyFailure(withFile(quotes, {"--save-net", quotes}), 1,
                      "orvenix-batch: --save-net names the quote file (see --help)");
    }
};

ORVENIX_TEST(TestNetworkContinuation)
#include "test_networkcontinuation.moc"
