/*
 * Checks that a saved network survives encoding, writing and decoding, and that each malformed
 * file is refused with one exact message. sampleNetwork captures a freshly shaped NeuralNet with
 * two weight draws into a SavedNetwork, then sets the remaining fields away from their defaults.
 * The round trip compares re-encoded bytes, then places the decoded network into a NeuralNet and
 * compares it with one rebuilt by the same calls. A Breakage either edits the SavedNetwork before
 * encoding or edits the encoded bytes, and the decoder's error must name the first wrong field.
 */
#include "net/networkcapture.h"
#include "net/networkfile.h"
#include "net/neuralnet.h"
#include "net/shapefields.h"

#include "support/testregistry.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// Largest pass and iteration count a file may hold, as the refusal messages give it; this value is
// kept and one more is refused.
constexpr std::int64_t maxPasses = 999'999'999'999'999;

// The group a shape fits: (n(1) - 1) / 2 tickers named AAA, BBB, ...
std::vector<std::string> groupOf(const std::array<double, 5> &sizes)
{
    std::vector<std::string> tickers;
    // sizes[1] is the input level size, two inputs per ticker plus one: 5 gives (5 - 1) / 2 = 2
    // tickers, AAA and BBB, and 49 gives 24, AAA to XXX, the most a file allows.
    for (int t = 0; t < static_cast<int>(sizes[1] - 1) / 2; ++t)
        tickers.push_back(std::string(3, static_cast<char>('A' + t)));
    return tickers;
}

// A network of the given shape with drawn weights, and every other field set apart from its default.
SavedNetwork sampleNetwork(double levels, std::array<double, 5> sizes)
{
    NeuralNet net;
    net.setShape(levels, sizes);
    // Drawn twice because roundTripKeepsEveryField rebuilds the original with the same shape and
    // the same two draws, and expects equal weights and generator state from them.
    net.randomizeWeights();
    net.randomizeWeights();
    // Checked after placement, so this count must cross captureNetwork, the file and placeNetwork.
    net.iterationCount = 12;
    SavedNetwork saved;
    captureNetwork(net, saved);
    saved.passCount = 14;
    saved.sensitivity = 17000;
    saved.progress.currentDay = 30;
    saved.progress.frameDrawn = true;
    saved.progress.lastClose = -1.25;
    saved.progress.match.matchQuality = 0.75;
    saved.progress.adviceState = AdviceState::wait;
    saved.progress.adviceGrey = 200;
    saved.matchLamp = Rgb{0, 255, 0};
    saved.sensitivityLamp = Rgb{255, 255, 0};
    saved.sliderDays = 30;
    saved.quoteFile = "/data/quotes.txt";
    saved.tickers = groupOf(sizes);
    for (const std::string &ticker : saved.tickers)
        saved.tickerList += (saved.tickerList.empty() ? "" : ", ") + ticker;
    // at(1) needs at least two tickers; every shape used here has five or more inputs, so two or
    // more tickers.
    saved.chosenTicker = saved.tickers.at(1);
    saved.positions = {"2", "1", "6", "7"};
    saved.dayCount = 480;
    saved.lastDate = "20240105";
    // The last field in the file: dropping the final byte makes the decoder stop inside it.
    saved.storeFingerprint = 0x0123456789abcdefULL;
    return saved;
}

using Breakage = std::function<void(SavedNetwork &, std::string &)>;

} // namespace

// Lets a Breakage travel in a QTest data column.
Q_DECLARE_METATYPE(Breakage)

class TestNetworkFile : public QObject {
    Q_OBJECT

private slots:
    // Written and read again, the network puts back the same weights, all of them, and generator.
    void roundTripKeepsEveryField_data()
    {
        QTest::addColumn<double>("levels");
        QTest::addColumn<QList<double>>("sizes");
        // Each list gives levels 1 to 4; the test puts 0 in front for the unused index 0. The
        // largest row holds 24 tickers and the largest level size a file allows, 256.
        QTest::newRow("three levels") << 3.0 << QList<double>{5, 4, 2, 0};
        QTest::newRow("fractional") << 3.5 << QList<double>{5, 3.5, 2.5, 2};
        QTest::newRow("largest") << 4.0 << QList<double>{49, 256, 256, 24};
    }

    void roundTripKeepsEveryField()
    {
        QFETCH(double, levels);
        QFETCH(QList<double>, sizes);
        const SavedNetwork saved = sampleNetwork(levels, {0, sizes[0], sizes[1], sizes[2], sizes[3]});
        const std::string bytes = networkfile::encode(saved);
        const networkfile::ReadResult read = networkfile::decode(bytes);
        QVERIFY2(read.network.has_value(), read.error.c_str());
        // Encoding the decoded network again must give the very same bytes, which covers every
        // field the file holds; the two fields after it are also checked by value.
        QCOMPARE(networkfile::encode(*read.network), bytes);
        QCOMPARE(read.network->chosenTicker, saved.chosenTicker);
        QCOMPARE(read.network->progress.adviceState, AdviceState::wait);

        NeuralNet original;
        // Shaped from the saved level sizes, the ones the file kept, then drawn twice as
        // sampleNetwork does.
        original.setShape(levels, saved.shape.levelSizes);
        original.randomizeWeights();
        original.randomizeWeights();
        NeuralNet placed;
        placeNetwork(*read.network, placed);
        // Samples every level up to maxLevels, but only every 17th neuron and 13th input up to
        // maxWidth, so entries outside the shape are compared as well.
        for (int l = 1; l <= NeuralNet::maxLevels; ++l)
            for (int m = 1; m <= NeuralNet::maxWidth; m += 17)
                for (int i = 1; i <= NeuralNet::maxWidth; i += 13)
                    QCOMPARE(placed.weight(l, m, i), original.weight(l, m, i));
        // The generator state kept for the last draw must match word for word.
        QCOMPARE(generatorWords(placed.lastDrawStart()), generatorWords(original.lastDrawStart()));
        QCOMPARE(placed.iterationCount, 12);
    }

    void writtenFileReadsBack()
    {
        QTemporaryDir folder;
        const std::string path = folder.filePath("run.orvnet").toStdString();
        const SavedNetwork saved = sampleNetwork(3, {0, 5, 4, 2, 0});
        // write answers an empty string on success and a message otherwise.
        QCOMPARE(networkfile::write(path, saved), std::string());
        const networkfile::ReadResult read = networkfile::read(path);
        QVERIFY2(read.network.has_value(), read.error.c_str());
        QCOMPARE(networkfile::encode(*read.network), networkfile::encode(saved));
        // A folder given as the path is refused with a message that contains "not a file".
        QVERIFY(networkfile::read(folder.path().toStdString()).error.find("not a file") != std::string::npos);
    }

    // Each broken file is refused whole, with the first field that is wrong.
    void brokenFilesAreRefused_data()
    {
        QTest::addColumn<Breakage>("breakage");
        QTest::addColumn<QString>("error");
        // set changes the network before encoding and ignores the bytes; bytes leaves the network
        // alone and changes the encoded file.
        const auto set = [](std::function<void(SavedNetwork &)> change) {
            return Breakage([change](SavedNetwork &saved, std::string &) { change(saved); });
        };
        const auto bytes = [](std::function<void(std::string &)> change) {
            return Breakage([change](SavedNetwork &, std::string &file) { change(file); });
        };
        QTest::newRow("another magic") << bytes([](std::string &f) { f[0] = 'X'; })
                                       << "it is not an Orvenix network file";
        QTest::newRow("empty") << bytes([](std::string &f) { f.clear(); }) << "it is not an Orvenix network file";
        // Byte 8 is read as the format version; 2 is refused by a reader of version 1.
        QTest::newRow("newer version") << bytes([](std::string &f) { f[8] = 2; })
                                       << "it is a network file of version 2, and this program reads version 1";
        // 70 bytes end inside the weights of the 5-4-2 network.
        QTest::newRow("cut in the weights")
            << bytes([](std::string &f) { f.resize(70); }) << "the file ends inside its weights";
        QTest::newRow("cut at the end") << bytes([](std::string &f) { f.pop_back(); })
                                        << "the file ends inside its data fingerprint";
        QTest::newRow("a byte too many") << bytes([](std::string &f) { f.push_back('\0'); })
                                         << "bytes follow its last field";
        QTest::newRow("five levels") << set([](SavedNetwork &s) { s.shape.levelCount = 5; })
                                     << "its level count is not from 2 to 4";
        QTest::newRow("NaN level count") << set([](SavedNetwork &s) { s.shape.levelCount = std::nan(""); })
                                         << "its level count is not a finite number";
        QTest::newRow("level of 257") << set([](SavedNetwork &s) { s.shape.levelSizes[2] = 257; })
                                      << "a level size is not from 0 to 256";
        // The 5-4-2 shape has 5 × 4 + 4 × 2 = 28 weights, so one fewer gives 27.
        QTest::newRow("weights short") << set([](SavedNetwork &s) { s.weights.pop_back(); })
                                       << "it holds 27 weights where its shape has 28";
        QTest::newRow("infinite weight") << set([](SavedNetwork &s) {
            s.weights[3] = std::numeric_limits<float>::infinity();
        }) << "a weight is not a finite number";
        QTest::newRow("generator past its state") << set([](SavedNetwork &s) { s.drawStart.back() = 4000; })
                                                  << "its generator state is not one this program reads";
        QTest::newRow("generator short") << set([](SavedNetwork &s) { s.drawStart.pop_back(); })
                                         << "its generator state is not one this program reads";
        QTest::newRow("negative passes") << set([](SavedNetwork &s) { s.passCount = -1; })
                                         << "its pass count (-1) is not from 0 to 999999999999999";
        // One past the bound and the 64-bit maximum are both refused, with the value read printed
        // in full.
        QTest::newRow("passes at the bound") << set([](SavedNetwork &s) { s.passCount = maxPasses + 1; })
                                             << "its pass count (1000000000000000) is not from 0 to 999999999999999";
        QTest::newRow("passes at the 64-bit maximum")
            << set([](SavedNetwork &s) { s.passCount = INT64_MAX; })
            << "its pass count (9223372036854775807) is not from 0 to 999999999999999";
        QTest::newRow("iterations at the bound")
            << set([](SavedNetwork &s) { s.iterationCount = maxPasses + 1; })
            << "its iteration count (1000000000000000) is not from 0 to 999999999999999";
        QTest::newRow("iterations at the 64-bit maximum")
            << set([](SavedNetwork &s) { s.iterationCount = INT64_MAX; })
            << "its iteration count (9223372036854775807) is not from 0 to 999999999999999";
        QTest::newRow("sensitivity") << set([](SavedNetwork &s) { s.sensitivity = 40000; })
                                     << "its sensitivity (40000) is not from 0 to 32767";
        QTest::newRow("day past the data") << set([](SavedNetwork &s) { s.progress.currentDay = 2002; })
                                           << "its current day (2002) is not from 0 to 2001";
        // 12 lies outside the advice states, so the message gives it as a number.
        QTest::newRow("advice state") << set([](SavedNetwork &s) { s.progress.adviceState = AdviceState(12); })
                                      << "its advice state (12) is not an advice state";
        QTest::newRow("NaN match") << set([](SavedNetwork &s) { s.progress.match.matchSum = std::nan(""); })
                                   << "its match sum is not a finite number";
        QTest::newRow("days slider") << set([](SavedNetwork &s) { s.sliderDays = 7000; })
                                     << "its days slider value (7000) is not from -6553 to 6553";
        QTest::newRow("long file name") << set([](SavedNetwork &s) { s.quoteFile.assign(5000, 'a'); })
                                        << "its quote file name is longer than 4096 bytes";
        // The chosen ticker is cleared as well, so the ticker count is the first field found
        // wrong.
        QTest::newRow("no tickers") << set([](SavedNetwork &s) {
            s.tickers.clear();
            s.chosenTicker.clear();
        }) << "its ticker count (0) is not from 1 to 24";
        QTest::newRow("empty ticker") << set([](SavedNetwork &s) { s.tickers[0].clear(); }) << "a ticker name is empty";
        QTest::newRow("chosen outside the group")
            << set([](SavedNetwork &s) { s.chosenTicker = "CCC"; }) << "its chosen ticker is not in its group";
        QTest::newRow("no days") << set([](SavedNetwork &s) { s.dayCount = 0; })
                                 << "its day count (0) is not from 1 to 2000";
        // The input level needs two inputs per ticker plus one: three tickers need 7, and the
        // shape has 5.
        QTest::newRow("a ticker more than its inputs") << set([](SavedNetwork &s) { s.tickers.push_back("CCC"); })
                                                       << "its input level size (5) is not 7 for its 3 tickers";
        QTest::newRow("outputs of another group") << set([](SavedNetwork &s) {
            s = sampleNetwork(3, {0, 5, 4, 3, 0});
        }) << "its output level size (3) is not 2 for its 2 tickers";
        // 3.5 levels round up to four, making the empty level 4 the output level instead of level
        // 3 with its 2 neurons.
        QTest::newRow("output level rounded up to an empty level 4") << set([](SavedNetwork &s) {
            s = sampleNetwork(3.5, {0, 5, 4, 2, 0});
        }) << "its output level size (0) is not 2 for its 2 tickers";
    }

    // Counts just below the bound are kept as they were.
    void countsBelowTheBoundAreKept()
    {
        SavedNetwork saved = sampleNetwork(3, {0, 5, 4, 2, 0});
        // The largest kept value and the one below it must both come back unchanged.
        saved.iterationCount = maxPasses;
        saved.passCount = maxPasses - 1;
        const networkfile::ReadResult read = networkfile::decode(networkfile::encode(saved));
        QVERIFY2(read.network.has_value(), read.error.c_str());
        QCOMPARE(read.network->iterationCount, maxPasses);
        QCOMPARE(read.network->passCount, maxPasses - 1);
    }

    void brokenFilesAreRefused()
    {
        QFETCH(Breakage, breakage);
        QFETCH(QString, error);
        SavedNetwork saved = sampleNetwork(3, {0, 5, 4, 2, 0});
        std::string none;
        // First called with a throwaway string, so a set breakage changes the network; after
        // encoding, called again with the file, so a bytes breakage changes it. Each breakage
        // takes effect in just one of the two calls.
        breakage(saved, none);
        std::string file = networkfile::encode(saved);
        breakage(saved, file);
        const networkfile::ReadResult read = networkfile::decode(file);
        QVERIFY(!read.network.has_value());
        QCOMPARE(QString::fromStdString(read.error), error);
    }

    // A length far beyond the file takes no memory: the count is checked before anything is kept.
    void hugeCountsAreRefusedAtOnce()
    {
        std::string file = networkfile::encode(sampleNetwork(3, {0, 5, 4, 2, 0}));
        // Bytes 52 to 55 hold the weight count of this 5-4-2 file; all ones there read as
        // 4294967295, which is compared with the shape's 28.
        file.replace(52, 4, std::string("\xff\xff\xff\xff", 4));
        QCOMPARE(networkfile::decode(file).error, std::string("it holds 4294967295 weights where its shape has 28"));
    }
};

ORVENIX_TEST(TestNetworkFile)
#include "test_networkfile.moc"
