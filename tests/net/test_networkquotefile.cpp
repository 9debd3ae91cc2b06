/*
 * Checks how the quote file path kept with a network is resolved. Each case makes its files below
 * a temporary folder taken without links and sets the current folder inside it. Its paths carry a
 * ROOT/ prefix that underRoot turns into that folder's absolute path before find or keptPath sees
 * them. Relative paths pass unchanged, so they resolve from the current folder.
 */
#include "net/networkquotefile.h"

#include "support/currentfolder.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <string>

namespace {

// Makes the files listed, each a path below `root`, with its folders.
bool makeFiles(const QDir &root, const QStringList &files)
{
    for (const QString &name : files) {
        QFile file(root.filePath(name));
        // Any failure to make the folders, open the file or write its two bytes gives false, so
        // the case stops at its QVERIFY instead of testing a missing tree. A deeper name such as
        // data/quotes.txt/inside.txt makes quotes.txt a folder.
        if (!root.mkpath(QFileInfo(file).path()) || !file.open(QIODevice::WriteOnly) || file.write("x\n") != 2)
            return false;
    }
    return true;
}

// "ROOT/" at the start of a case's path stands for the test's folder (its path without links,
// as the current folder reads).
std::string underRoot(const QDir &root, const QString &path)
{
    QString whole = path;
    // Only a leading ROOT/ is replaced; mid(5) drops those five characters. Relative and empty
    // paths pass as they are.
    if (whole.startsWith("ROOT/"))
        whole = root.filePath(whole.mid(5));
    // encodeName gives the bytes the file system takes for the name, the form the functions under
    // test read.
    return QFile::encodeName(whole).toStdString();
}

} // namespace

class TestNetworkQuoteFile : public QObject {
    Q_OBJECT

private slots:
    // The kept path when a file is there, else the file of its name beside the network, else
    // nothing; relative paths from the current folder, every answer absolute.
    void quoteFileIsFound_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("network");
        QTest::addColumn<QString>("found"); // empty: none

        // Quote files lie both in data and beside the network, so these rows show which one wins.
        const QStringList both{"data/quotes.txt", "nets/quotes.txt", "nets/run.orvnet"};
        QTest::newRow("absolute, present") << both << "nets"
                                           << "ROOT/data/quotes.txt"
                                           << "ROOT/nets/run.orvnet"
                                           << "ROOT/data/quotes.txt";
        // From the current folder data, quotes.txt names ROOT/data/quotes.txt, which exists, so it
        // wins over the copy beside the network.
        QTest::newRow("relative, from the current folder") << both << "data"
                                                           << "quotes.txt"
                                                           << "ROOT/nets/run.orvnet"
                                                           << "ROOT/data/quotes.txt";
        QTest::newRow("relative with a folder") << both << "."
                                                << "data/quotes.txt"
                                                << "ROOT/nets/run.orvnet"
                                                << "ROOT/data/quotes.txt";
        QTest::newRow("absolute, missing, beside the network") << QStringList{"nets/quotes.txt"} << "data"
                                                               << "ROOT/data/quotes.txt"
                                                               << "ROOT/nets/run.orvnet"
                                                               << "ROOT/nets/quotes.txt";
        QTest::newRow("relative, not in the current folder, beside the network")
            << QStringList{"nets/quotes.txt", "data/other.txt"} << "data"
            << "quotes.txt"
            << "ROOT/nets/run.orvnet"
            << "ROOT/nets/quotes.txt";
        // The network path is itself relative, read from the current folder ROOT, so ROOT/nets is
        // where the quotes are looked for.
        QTest::newRow("beside a network named relatively") << QStringList{"nets/quotes.txt"} << "."
                                                           << "ROOT/gone/quotes.txt"
                                                           << "nets/run.orvnet"
                                                           << "ROOT/nets/quotes.txt";
        // The kept path names a folder, which does not count as the file.
        QTest::newRow("a folder where the file was, beside the network")
            << QStringList{"data/quotes.txt/inside.txt", "nets/quotes.txt"} << "."
            << "ROOT/data/quotes.txt"
            << "ROOT/nets/run.orvnet"
            << "ROOT/nets/quotes.txt";
        QTest::newRow("missing everywhere") << QStringList{"data/other.txt", "nets/other.txt"} << "data"
                                            << "ROOT/data/quotes.txt"
                                            << "ROOT/nets/run.orvnet"
                                            << "";
        QTest::newRow("relative, missing everywhere") << QStringList{"data/other.txt"} << "data"
                                                      << "quotes.txt"
                                                      << "ROOT/nets/run.orvnet"
                                                      << "";
        // An empty kept name finds nothing, although a quotes.txt lies beside the network.
        QTest::newRow("no name kept") << both << "data"
                                      << ""
                                      << "ROOT/nets/run.orvnet"
                                      << "";
    }

    void quoteFileIsFound()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, current);
        QFETCH(QString, kept);
        QFETCH(QString, network);
        QFETCH(QString, found);
        QTemporaryDir folder;
        // Taken without links so that expected paths match answers built from the current folder,
        // which reads without them.
        const QDir root(QDir(folder.path()).canonicalPath());
        QVERIFY(makeFiles(root, files));
        const CurrentFolder inFolder(root.filePath(current));
        const std::optional<std::string> answer = networkquotefile::find(underRoot(root, kept),
                                                                         underRoot(root, network));
        const std::optional<std::string> expected = found.isEmpty() ? std::nullopt
                                                                    : std::optional(underRoot(root, found));
        QCOMPARE(answer, expected);
    }

    // A relative path is kept from the current folder, an absolute one as it is.
    void keptPathIsAbsolute_data()
    {
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("kept");
        QTest::newRow("bare name") << "quotes.txt"
                                   << "ROOT/quotes.txt";
        QTest::newRow("relative with a folder") << "data/quotes.txt"
                                                << "ROOT/data/quotes.txt";
        QTest::newRow("absolute") << "ROOT/data/quotes.txt"
                                  << "ROOT/data/quotes.txt";
    }

    void keptPathIsAbsolute()
    {
        QFETCH(QString, loaded);
        QFETCH(QString, kept);
        QTemporaryDir folder;
        const QDir root(QDir(folder.path()).canonicalPath());
        // The current folder is the root itself, so relative loaded paths expand to paths under
        // ROOT.
        const CurrentFolder inFolder(root.path());
        QCOMPARE(networkquotefile::keptPath(underRoot(root, loaded)), underRoot(root, kept));
    }
};

ORVENIX_TEST(TestNetworkQuoteFile)
#include "test_networkquotefile.moc"
