#include "support/testregistry.h"

#include "net/matchstatistics.h"
#include "net/neuralnet.h"
#include "net/prediction.h"

#include "syntheticstore.h"

#include <QTest>

#include <cmath>
#include <cstdint>
#include <random>

namespace {

// Output t of a two-level net over T tickers is the constant input times outputs[t - 1].
void setConstantOutputs(NeuralNet &net, int tickers, std::initializer_list<float> outputs)
{
    const int inputs = 2 * tickers + 1;
    net.setShape(2, {0, double(inputs), double(tickers), 0, 0});
    for (int t = 1; t <= tickers; ++t)
        for (int i = 1; i <= inputs; ++i)
            net.setWeight(1, t, i, i == inputs ? outputs.begin()[t - 1] : 0.0f);
}

// Every weight, activation and Jacobian cell the accessors reach.
std::vector<float> allCells(const NeuralNet &net)
{
    std::vector<float> cells;
    for (int l = 1; l <= NeuralNet::maxLevels; ++l)
        for (int m = 1; m <= NeuralNet::maxWidth; ++m) {
            cells.push_back(net.activation(l, m));
            for (int i = 1; i <= NeuralNet::maxWidth; ++i) {
                cells.push_back(net.weight(l, m, i));
                cells.push_back(net.jacobian(l, m, i));
            }
        }
    return cells;
}

// New weights for a three-level shape, then the store's first days trained.
void drawAndTrain(NeuralNet &net, const MarketDataStore &store)
{
    net.setShape(3, {0, 7, 5, 3, 0});
    net.learningRate = 0.7;
    net.randomizeWeights();
    for (int d = 1; d <= 12; ++d) {
        net.presentDay(store, d);
        net.learnDay(store, d, 2, 3.0);
    }
}

} // namespace

class TestNeuralNet : public QObject {
    Q_OBJECT

private slots:
    void freshNetsDrawTheSameWeights();
    void weightsContinueTheSequence();
    void restartedNetActsAsNew();
    void restartedNetTrainsAsNewWithoutDraw();
    void predictedChangeInPriceUnits();
    void passWithoutDrawnDayGivesZero();
    void closeMatch_data();
    void closeMatch();
    void accumulateMatchAddsAdvances();
};

// The generator's first draws 3499211612 and 581869302 of 2^32 land in W(1, 1, 1) and
// W(1, 2, 1): m runs innermost.
void TestNeuralNet::freshNetsDrawTheSameWeights()
{
    NeuralNet first;
    NeuralNet second;
    first.randomizeWeights();
    second.randomizeWeights();
    QCOMPARE(first.weight(1, 1, 1), float((3499211612.0 / 4294967296.0 - 0.5) / 100));
    QCOMPARE(first.weight(1, 2, 1), float((581869302.0 / 4294967296.0 - 0.5) / 100));
    for (int l = 1; l <= 4; ++l)
        for (int m = 1; m <= 256; ++m)
            for (int i = 1; i <= 256; ++i) {
                const float w = first.weight(l, m, i);
                QVERIFY(w == second.weight(l, m, i));
                QVERIFY(w >= -0.005f && w <= 0.005f);
            }
}

// A second randomizeWeights takes the generator's next 4 x 256 x 256 draws: W(1, 1, 1) gets the
// 262145th draw of the default-seeded Mersenne Twister, W(4, 256, 256) the 524288th.
void TestNeuralNet::weightsContinueTheSequence()
{
    NeuralNet net;
    net.randomizeWeights();
    net.randomizeWeights();
    constexpr unsigned long long drawsPerRandomize = 4ULL * 256 * 256;
    std::mt19937 generator;
    const auto weightOfDraw = [](std::uint32_t draw) { return float((draw / 4294967296.0 - 0.5) / 100); };
    generator.discard(drawsPerRandomize);
    QCOMPARE(net.weight(1, 1, 1), weightOfDraw(generator()));
    generator.discard(drawsPerRandomize - 2);
    QCOMPARE(net.weight(4, 256, 256), weightOfDraw(generator()));
}

// Whatever a restarted network did before, it reads, draws and trains as a new one: its first
// two draws are copied from the ones it kept (and trained on since), the third comes from its
// generator.
void TestNeuralNet::restartedNetActsAsNew()
{
    const MarketDataStore store = syntheticStore(3, 20);
    NeuralNet used;
    for (int round = 1; round <= 3; ++round) {
        used.restart();
        NeuralNet fresh;
        QVERIFY(allCells(used) == allCells(fresh));
        QCOMPARE(used.levelCount, 0.0);
        QCOMPARE(used.iterationCount, std::int64_t(0));
        for (int draw = 1; draw <= 3; ++draw) {
            drawAndTrain(used, store);
            drawAndTrain(fresh, store);
            QVERIFY(allCells(used) == allCells(fresh));
        }
    }
}

// A restarted network that trains before any draw, with every weight zero or with one set by
// hand, trains as a new one: nothing of the weights it had before shows.
void TestNeuralNet::restartedNetTrainsAsNewWithoutDraw()
{
    const MarketDataStore store = syntheticStore(3, 20);
    for (const bool oneWeightSet : {false, true}) {
        NeuralNet used;
        drawAndTrain(used, store);
        used.restart();
        NeuralNet fresh;
        for (NeuralNet *net : {&used, &fresh}) {
            net->setShape(3, {0, 7, 5, 3, 0});
            net->learningRate = 0.7;
            if (oneWeightSet)
                net->setWeight(2, 1, 1, 0.25f);
            for (int d = 1; d <= 12; ++d) {
                net->presentDay(store, d);
                net->learnDay(store, d, 2, 3.0);
            }
        }
        QVERIFY(allCells(used) == allCells(fresh));
    }
}

// Ticker 2 (close column 3), N = 4: outputScale 20, output 0.25, last close 1.5 in series
// units, norm 8: 8 / 4 x (20 x 0.25 - 1.5) = 7.
void TestNeuralNet::predictedChangeInPriceUnits()
{
    MarketDataStore store;
    store.tickerCount = 2;
    store.dayCount = 4;
    store.columnNorms[3] = 8;
    store.series(3, 4) = 1.5;
    for (int d = 1; d <= 4; ++d)
        store.series(5, d) = 1;
    NeuralNet net;
    setConstantOutputs(net, 2, {0.5f, 0.25f});
    net.presentDay(store, 4);

    QCOMPARE(outputScaleFor(4), 20.0);
    QCOMPARE(predictedChange(store, net, 2, outputScaleFor(4)), 7.0);
}

void TestNeuralNet::passWithoutDrawnDayGivesZero()
{
    MatchStatistics match;
    match.matchQuality = 0.9;
    match.closeMatch();
    QCOMPARE(match.matchQuality, 0.0);
}

void TestNeuralNet::closeMatch_data()
{
    QTest::addColumn<double>("matchSum");
    QTest::addColumn<double>("constructedSumSq");
    QTest::addColumn<double>("actualSumSq");
    QTest::addColumn<double>("quality");

    // slope 0.5 does not exceed 2 x 2 / 1 = 4: the slope stays
    QTest::newRow("slope") << 2.0 << 4.0 << 1.0 << 0.5;
    // slope 2 exceeds 2 x 1 / 4 = 0.5: the correlation 2 / (1 x 4)
    QTest::newRow("correlation") << 2.0 << 1.0 << 16.0 << 0.5;
    // slope -2 does not exceed -2 x 1 / 4 = -0.5
    QTest::newRow("negative slope") << -2.0 << 1.0 << 16.0 << -2.0;
    // slope -0.5 exceeds -2 x 2 / 1 = -4: the correlation -2 / (2 x 1)
    QTest::newRow("negative correlation") << -2.0 << 4.0 << 1.0 << -1.0;
}

void TestNeuralNet::closeMatch()
{
    QFETCH(double, matchSum);
    QFETCH(double, constructedSumSq);
    QFETCH(double, actualSumSq);
    QFETCH(double, quality);
    MatchStatistics match;
    match.matchSum = matchSum;
    match.constructedSumSq = constructedSumSq;
    match.actualSumSq = actualSumSq;

    match.closeMatch();

    QCOMPARE(match.matchQuality, quality);
    QCOMPARE(match.matchSum, 0.0);
    QCOMPARE(match.constructedSumSq, 0.001);
    QCOMPARE(match.actualSumSq, 0.001);
}

// Ticker 1, h = 2, outputScale 4, output 0.25: on day 1 D = 5 - 2 = 3 and G = 1 - 2 = -1.
void TestNeuralNet::accumulateMatchAddsAdvances()
{
    MarketDataStore store;
    store.tickerCount = 1;
    store.dayCount = 3;
    store.series(1, 1) = 2;
    store.series(1, 3) = 5;
    store.series(3, 1) = 1;
    NeuralNet net;
    setConstantOutputs(net, 1, {0.25f});
    net.presentDay(store, 1);
    MatchStatistics match;

    match.accumulateMatch(store, net, 1, 1, 2, 4.0);

    QCOMPARE(match.matchSum, -3.0);
    QCOMPARE(match.actualSumSq, 9.001);
    QCOMPARE(match.constructedSumSq, 1.001);
}

ORVENIX_TEST(TestNeuralNet)
#include "test_neuralnet.moc"
