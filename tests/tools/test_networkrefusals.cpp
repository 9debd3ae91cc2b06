#include "batchprocess.h"

#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>

namespace {

const QString quotes = QStringLiteral(ORVENIX_FIXTURES "/quotes.txt");
constexpr qint64 maxPasses = 999'999'999'999'999;

QStringList withFile(const QStringList &arguments)
{
    return QStringList{"--file", quotes, "--tickers", "AAA, BBB, CCC", "--ticker", "BBB", "--days", "9"} + arguments;
}

// A network file as orvenix-batch saves it, with its fields found as docs/network-file.md lays
// them out: the level sizes from byte 20, then the weights' and the generator's counts.
class SavedBytes {
public:
    explicit SavedBytes(QByteArray bytes) : bytes_(std::move(bytes)) {}

    QByteArray bytes() const { return bytes_; }
    qsizetype weightCountAt() const { return 52; }
    qsizetype weightsEnd() const { return weightCountAt() + 4 + 4 * number(weightCountAt(), 4); }
    qsizetype iterationCountAt() const { return weightsEnd() + 4 + 4 * number(weightsEnd(), 4); }
    qsizetype passCountAt() const { return iterationCountAt() + 8; }

    std::uint64_t number(qsizetype at, int size) const
    {
        std::uint64_t value = 0;
        for (int b = 0; b < size; ++b)
            value |= std::uint64_t{static_cast<unsigned char>(bytes_[at + b])} << (8 * b);
        return value;
    }
    void setNumber(qsizetype at, int size, std::uint64_t value)
    {
        for (int b = 0; b < size; ++b)
            bytes_[at + b] = static_cast<char>((value >> (8 * b)) & 0xff);
    }
    void setLevelSize(int level, double size)
    {
        setNumber(20 + 8 * (level - 1), 8, std::bit_cast<std::uint64_t>(size));
    }

    // Output level 3 one neuron smaller: its row of weights (the last n(2) of them) goes too.
    void shrinkOutputLevel(int levelTwoSize, double outputSize)
    {
        setLevelSize(3, outputSize);
        const qsizetype end = weightsEnd();
        setNumber(weightCountAt(), 4, number(weightCountAt(), 4) - levelTwoSize);
        bytes_.remove(end - 4 * levelTwoSize, 4 * levelTwoSize);
    }
    // The group's count and names, AAA, BBB, CCC, as if CCC had never been loaded.
    bool dropLastTicker()
    {
        const QByteArray three("\x03\0\0\0\x03\0\0\0AAA\x03\0\0\0BBB\x03\0\0\0CCC", 25);
        const QByteArray two("\x02\0\0\0\x03\0\0\0AAA\x03\0\0\0BBB", 18);
        if (bytes_.count(three) != 1)
            return false;
        bytes_.replace(three, two);
        return true;
    }

private:
    QByteArray bytes_;
};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

using Patch = std::function<void(SavedBytes &)>;

} // namespace

Q_DECLARE_METATYPE(Patch)

class TestNetworkRefusals : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    QString saved_;

private slots:
    // One real save of a one-pass run of AAA, BBB, CCC (shape 7, 4, 3) that every case patches.
    void initTestCase()
    {
        saved_ = folder_.filePath("run.orvnet");
        QCOMPARE(runBatch(withFile({"--schedule", "20000:1", "--save-net", saved_})).exitCode, 0);
        QVERIFY(!fileBytes(saved_).isEmpty());
    }

    // Counts past any real run would overflow when counted on: the file is refused with the
    // count named, and nothing runs.
    void countsPastTheBoundAreRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<qint64>("count");
        QTest::newRow("iterations at the bound") << "iteration count" << maxPasses + 1;
        QTest::newRow("iterations at the 64-bit maximum") << "iteration count" << std::numeric_limits<qint64>::max();
        QTest::newRow("passes at the bound") << "pass count" << maxPasses + 1;
        QTest::newRow("passes at the 64-bit maximum") << "pass count" << std::numeric_limits<qint64>::max();
    }

    void countsPastTheBoundAreRefused()
    {
        QFETCH(QString, field);
        QFETCH(qint64, count);
        SavedBytes bytes(fileBytes(saved_));
        const qsizetype at = field == "pass count" ? bytes.passCountAt() : bytes.iterationCountAt();
        bytes.setNumber(at, 8, static_cast<std::uint64_t>(count));
        const QString network = folder_.filePath("counted.orvnet");
        QVERIFY(writeBytes(network, bytes.bytes()));
        verifyFailure({"--file", quotes, "--schedule", "20000:1", "--load-net", network}, 7,
                      "orvenix-batch: " + network + " is not a network file this program can open: its " + field +
                          " (" + QString::number(count) + ") is not from 0 to " + QString::number(maxPasses));
    }

    // Just below the bound the network opens and its counts stop at the bound, so that the file
    // saved after the run opens again and goes on from there.
    void countsJustBelowTheBoundStopThere()
    {
        SavedBytes bytes(fileBytes(saved_));
        bytes.setNumber(bytes.iterationCountAt(), 8, maxPasses - 1);
        bytes.setNumber(bytes.passCountAt(), 8, maxPasses - 1);
        const QString network = folder_.filePath("late.orvnet");
        const QString again = folder_.filePath("again.orvnet");
        QVERIFY(writeBytes(network, bytes.bytes()));
        const QString bound = QString::number(maxPasses);
        const BatchResult first = runBatch(
            {"--file", quotes, "--schedule", "20000:2", "--load-net", network, "--save-net", again});
        QCOMPARE(first.exitCode, 0);
        QCOMPARE(first.errors, QString());
        QVERIFY2(first.lines.value(0).startsWith("pass=" + bound + " iterations=" + bound + " "),
                 qPrintable(first.lines.value(0)));
        QVERIFY2(first.lines.value(1).startsWith("pass=" + bound + " iterations=" + bound + " "),
                 qPrintable(first.lines.value(1)));
        const BatchResult second = runBatch({"--file", quotes, "--schedule", "20000:1", "--load-net", again});
        QCOMPARE(second.exitCode, 0);
        QVERIFY2(second.lines.value(0).startsWith("pass=" + bound + " iterations=" + bound + " "),
                 qPrintable(second.lines.value(0)));
    }

    // A network whose first or last level does not fit its own ticker group (2T + 1 inputs and
    // T outputs for T tickers) is refused with the level named.
    void levelsOutsideTheGroupAreRefused_data()
    {
        QTest::addColumn<Patch>("patch");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a ticker fewer") << Patch([](SavedBytes &b) { QVERIFY(b.dropLastTicker()); })
                                        << "its input level size (7) is not 5 for its 2 tickers";
        QTest::newRow("an output fewer") << Patch([](SavedBytes &b) { b.shrinkOutputLevel(4, 2); })
                                         << "its output level size (2) is not 3 for its 3 tickers";
    }

    void levelsOutsideTheGroupAreRefused()
    {
        QFETCH(Patch, patch);
        QFETCH(QString, reason);
        SavedBytes bytes(fileBytes(saved_));
        patch(bytes);
        const QString network = folder_.filePath("patched.orvnet");
        QVERIFY(writeBytes(network, bytes.bytes()));
        verifyFailure({"--file", quotes, "--schedule", "20000:1", "--load-net", network}, 7,
                      "orvenix-batch: " + network + " is not a network file this program can open: " + reason);
    }

    // Without --file, a network whose quote file is neither where it keeps it nor beside it is
    // refused with both named, and nothing runs.
    void missingQuoteFileIsRefused()
    {
        QTemporaryDir dir;
        const QString kept = dir.filePath("quotes.txt");
        const QString network = dir.filePath("nets/run.orvnet");
        QVERIFY(QDir(dir.path()).mkdir("nets"));
        QVERIFY(QFile::copy(quotes, kept));
        QCOMPARE(
            runBatch({"--file", kept, "--tickers", "AAA, BBB, CCC", "--schedule", "20000:1", "--save-net", network})
                .exitCode,
            0);
        QVERIFY(QFile::remove(kept));
        verifyFailure({"--schedule", "20000:1", "--load-net", network}, 7,
                      "orvenix-batch: the quote file " + kept + " of the network " + network +
                          " is neither there nor beside the network; name it with --file");
    }

    // A network that cannot be saved where asked fails the run before it trains, not after.
    void saveIsCheckedBeforeTheRun_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder that does not exist") << "missing/run.orvnet"
                                                    << "No such file or directory";
        QTest::newRow("a folder as the file") << "folder"
                                              << "Is a directory";
    }

    void saveIsCheckedBeforeTheRun()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        const QString path = dir.filePath(name);
        const BatchResult result = runBatch(withFile({"--schedule", "20000:2", "--save-net", path}));
        QCOMPARE(result.exitCode, 3);
        QCOMPARE(result.lines, QStringList());
        QCOMPARE(result.errors, "orvenix-batch: cannot write " + path + ": " + reason + "\n");
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"folder"});
    }
};

ORVENIX_TEST(TestNetworkRefusals)
#include "test_networkrefusals.moc"
