/*
 * Trains the shipped NeuralNet side by side with a ReferenceNet on synthetic market data and
 * requires bit-identical weights, Jacobians and activations across kernel variants, thread counts
 * and odd shapes. Each case sets the net's shape, weights and rate, copies that state into the
 * reference, then presents and learns the same days on both in the same order. firstDifference
 * names the first cell that differs. Hand-built stores check single steps against numbers worked
 * by hand, and a huge rate checks that training goes on once values stop being finite.
 */
#include "referencekernel.h"
#include "support/testregistry.h"
#include "syntheticstore.h"

#include "net/neuralnet.h"
#include "net/prediction.h"
#include "net/trainingkernel.h"

#include <QTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

// Sizes are indexed by level, 1 to 4, so entry 0 is unused (every row sets it to 0). levels is a
// double because fractional counts such as 2.5 are tested.
struct Shape {
    double levels;
    std::array<double, 5> sizes;
};
// Registered so Shape and KernelVariant can be QTest data columns.
Q_DECLARE_METATYPE(Shape)
Q_DECLARE_METATYPE(KernelVariant)

namespace {

bool sameBits(float a, float b)
{
    // Bits are compared rather than values, so a NaN matches the same NaN while 0 and -0 count as
    // different. With ==, the first would fail and the second would pass.
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// The first cell where the shipped net and the reference differ, or an empty text. J(1), which
// nothing reads, is left uncomputed by the kernel.
QString firstDifference(const NeuralNet &net, const ReferenceNet &reference)
{
    // Every cell up to 256 is scanned, not just those inside the shape, so stale values beyond the
    // current sizes also show up.
    const auto &r = *reference.arrays;
    for (int l = 1; l <= 4; ++l)
        for (int m = 1; m <= 256; ++m)
            for (int i = 1; i <= 256; ++i) {
                if (!sameBits(net.weight(l, m, i), r.W[l][m][i]))
                    return QString("W(%1, %2, %3): %4 vs %5")
                        .arg(l)
                        .arg(m)
                        .arg(i)
                        .arg(net.weight(l, m, i))
                        .arg(r.W[l][m][i]);
                if (l >= 2 && !sameBits(net.jacobian(l, m, i), r.J[l][m][i]))
                    return QString("J(%1, %2, %3): %4 vs %5")
                        .arg(l)
                        .arg(m)
                        .arg(i)
                        .arg(net.jacobian(l, m, i))
                        .arg(r.J[l][m][i]);
            }
    for (int l = 1; l <= 5; ++l)
        for (int i = 1; i <= 256; ++i)
            if (!sameBits(net.activation(l, i), r.A[l][i]))
                return QString("A(%1, %2): %3 vs %4").arg(l).arg(i).arg(net.activation(l, i)).arg(r.A[l][i]);
    return {};
}

std::vector<float> allWeights(const NeuralNet &net)
{
    // Weights are flattened in level, row, column order, 4 × 256 × 256 = 262,144 values, so two
    // snapshots line up index by index.
    std::vector<float> weights;
    for (int l = 1; l <= 4; ++l)
        for (int m = 1; m <= 256; ++m)
            for (int i = 1; i <= 256; ++i)
                weights.push_back(net.weight(l, m, i));
    return weights;
}

int changedWeights(const std::vector<float> &before, const std::vector<float> &after)
{
    int changed = 0;
    // before and after must have equal lengths, as two allWeights snapshots always do.
    for (std::size_t k = 0; k < before.size(); ++k)
        changed += sameBits(before[k], after[k]) ? 0 : 1;
    return changed;
}

void prepare(NeuralNet &net, const Shape &shape, double rate)
{
    // The shape is set before the weights are randomized, and the rate last. Callers copy the net
    // into a reference only after this.
    net.setShape(shape.levels, shape.sizes);
    net.randomizeWeights();
    net.learningRate = rate;
}

void trainBoth(NeuralNet &net, ReferenceNet &reference, const MarketDataStore &store, int days, int horizon)
{
    // outputScale depends only on dayCount, so it is computed once for all steps.
    const double outputScale = outputScaleFor(store.dayCount);
    for (int step = 0; step < days; ++step) {
        // Days cycle from 1 to dayCount, so 300 steps over 150 days visit each day twice.
        const int day = step % store.dayCount + 1;
        // Both nets present and then learn the same day, which keeps them in step, so a difference
        // points at one step's arithmetic.
        net.presentDay(store, day);
        reference.presentDay(store, day);
        net.learnDay(store, day, horizon, outputScale);
        reference.learnDay(store, day, horizon, outputScale);
    }
}

} // namespace

class TestTraining : public QObject {
    Q_OBJECT

private slots:
    void matchesReference_data();
    void matchesReference();
    void reshapeForgetsEarlierActivations();
    void twoLevelUpdateDividesByLinearOutput();
    void singleTickerReadsConstantAsInputThree();
    void hugeLearningRateRunsOn();
};

void TestTraining::matchesReference_data()
{
    QTest::addColumn<KernelVariant>("variant");
    QTest::addColumn<int>("tickers");
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<int>("dayCount");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("horizon");
    QTest::addColumn<double>("rate");
    QTest::addColumn<bool>("learns");
    // threads is the kernel thread count; rows from rows[] all get 1.
    QTest::addColumn<int>("threads");

    struct Row {
        const char *name;
        int tickers;
        Shape shape;
        int dayCount, days, horizon;
        double rate;
        bool learns;
    };
    // learns says whether any weight bit should change. Rows with a level of size 0 or less,
    // L=3.5, a rate of 0, or a horizon at or beyond the day count must leave every weight as it
    // was.
    const Row rows[] = {
        {"L=2 T=1", 1, {2, {0, 3, 1, 0, 0}}, 150, 300, 15, 0.26595, true},
        {"L=2 T=4", 4, {2, {0, 9, 4, 0, 0}}, 150, 300, 15, 5.0, true},
        {"L=3 T=1", 1, {3, {0, 3, 1, 1, 0}}, 150, 300, 15, 0.26595, true},
        {"L=3 T=4 default", 4, {3, {0, 9, 6, 4, 0}}, 150, 300, 15, 0.26595, true},
        {"L=3 T=24 default", 24, {3, {0, 49, 34, 24, 0}}, 150, 300, 15, 20.0, true},
        {"L=4 T=4", 4, {4, {0, 9, 6, 5, 4}}, 150, 300, 15, 5.0, true},
        {"L=4 T=24 256 wide", 24, {4, {0, 49, 256, 256, 24}}, 60, 100, 15, 100.0, true},
        {"L=4 odd widths", 3, {4, {0, 7, 37, 70, 3}}, 150, 300, 10, 100.0, true},
        {"L=4 ragged groups", 24, {4, {0, 49, 61, 29, 24}}, 100, 200, 10, 50.0, true},
        {"hidden smaller than output", 24, {3, {0, 49, 5, 24, 0}}, 150, 300, 15, 20.0, true},
        {"hidden level of size 0", 4, {3, {0, 9, 0, 4, 0}}, 150, 300, 15, 5.0, false},
        {"L=4 empty level 3", 4, {4, {0, 9, 6, 0, 4}}, 150, 300, 15, 5.0, false},
        {"negative hidden size", 4, {3, {0, 9, -3, 4, 0}}, 150, 300, 15, 5.0, false},
        {"fractional sizes", 4, {3, {0, 9, 6.5, 4, 0}}, 150, 300, 15, 5.0, true},
        {"L=2.5", 4, {2.5, {0, 9, 4, 3, 0}}, 150, 300, 15, 5.0, true},
        {"L=3.5", 4, {3.5, {0, 9, 6, 5, 4}}, 150, 300, 15, 5.0, false},
        {"L=3.25", 4, {3.25, {0, 9, 6, 4, 0}}, 150, 300, 15, 5.0, true},
        {"learning rate 0", 4, {3, {0, 9, 6, 4, 0}}, 150, 300, 15, 0.0, false},
        {"horizon = N", 4, {3, {0, 9, 6, 4, 0}}, 150, 300, 150, 5.0, false},
        {"horizon > N", 4, {3, {0, 9, 6, 4, 0}}, 150, 300, 400, 5.0, false},
    };
    // Shapes large enough for threads to share the learning, split evenly and unevenly.
    const Row sharedRows[] = {
        {"L=4 T=24 256 wide", 24, {4, {0, 49, 256, 256, 24}}, 40, 30, 15, 100.0, true},
        {"L=4 ragged shares", 23, {4, {0, 47, 250, 131, 23}}, 40, 30, 10, 50.0, true},
        {"L=3 shared", 24, {3, {0, 49, 256, 24, 0}}, 40, 30, 15, 50.0, true},
    };
    // Unsupported variants add no rows, so their cases are absent rather than failing.
    for (KernelVariant variant : {KernelVariant::portable, KernelVariant::avx2, KernelVariant::avx512}) {
        if (!kernelVariantSupported(variant))
            continue;
        for (const Row &row : rows)
            QTest::addRow("%s %s", row.name, kernelVariantName(variant))
                << variant << row.tickers << row.shape << row.dayCount << row.days << row.horizon << row.rate
                << row.learns << 1;
        for (const Row &row : sharedRows)
            for (int threads : {2, 3})
                QTest::addRow("%s %s %d threads", row.name, kernelVariantName(variant), threads)
                    << variant << row.tickers << row.shape << row.dayCount << row.days << row.horizon << row.rate
                    << row.learns << threads;
    }
}

// Hundreds of training days on the shipped kernel give the reference loops' bits exactly.
void TestTraining::matchesReference()
{
    QFETCH(KernelVariant, variant);
    QFETCH(int, tickers);
    QFETCH(Shape, shape);
    QFETCH(int, dayCount);
    QFETCH(int, days);
    QFETCH(int, horizon);
    QFETCH(double, rate);
    QFETCH(bool, learns);
    QFETCH(int, threads);

    NeuralNet net;
    net.setKernelVariant(variant);
    // Reading back the variant and the thread count confirms that the requested settings were
    // taken as given.
    QCOMPARE(net.kernelVariant(), variant);
    net.setKernelThreads(threads);
    QCOMPARE(net.kernelThreads(), threads);
    // Rows with more than one thread must use shapes that worthSharing accepts for their planned
    // levels; a shape it rejects fails the row here.
    if (threads > 1)
        QVERIFY(worthSharing(planLevels(shape.levels, shape.sizes)));
    prepare(net, shape, rate);
    ReferenceNet reference;
    // The reference copies the net after prepare, so both start from the same shape, weights and
    // rate.
    reference.copyFrom(net);
    const std::vector<float> initial = allWeights(net);
    const MarketDataStore store = syntheticStore(tickers, dayCount);

    trainBoth(net, reference, store, days, horizon);

    QCOMPARE(firstDifference(net, reference), QString());
    const int changed = changedWeights(initial, allWeights(net));
    // changed > 0 must equal learns: rows expected to learn must move at least one weight, and the
    // others none.
    QCOMPARE(changed > 0, learns);
}

// A smaller shape after a larger one computes as if it had been the first: cells beyond the
// new sizes, which the Jacobian's divisor reads, hold 0.
void TestTraining::reshapeForgetsEarlierActivations()
{
    const MarketDataStore store = syntheticStore(24, 120);
    NeuralNet net;
    prepare(net, {3, {0, 49, 40, 24, 0}}, 20);
    ReferenceNet warmUp;
    warmUp.copyFrom(net);
    trainBoth(net, warmUp, store, 30, 15);
    // Cell 30 of level 2 lies inside the first shape's 40 cells but outside the later 5, so this
    // proves a stale value existed before the reshape.
    QVERIFY(net.activation(2, 30) != 0);

    net.setShape(3, {0, 49, 5, 24, 0});
    ReferenceNet reference;
    reference.copyFrom(net);
    // A fresh reference copied after the reshape stands for a net that never had the larger shape.
    trainBoth(net, reference, store, 200, 15);
    QCOMPARE(firstDifference(net, reference), QString());
}

// With two levels the output is linear and the update divides by its square plus one.
void TestTraining::twoLevelUpdateDividesByLinearOutput()
{
    MarketDataStore store;
    store.tickerCount = 1;
    store.dayCount = 2;
    // Day 1's values give A(1, 1) = 2, A(1, 2) = -1 and A(1, 3) = 1, as the output and the weight
    // steps below show. The 17.5 on day 2 is the target that learning with horizon 1 reads.
    store.series(1, 1) = 2;
    store.series(2, 1) = -1;
    store.series(3, 1) = 1;
    store.series(1, 2) = 17.5;
    NeuralNet net;
    net.setShape(2, {0, 3, 1, 0, 0});
    // Only W(1, 1, 1..3) feed the single output, and they are set by hand so the update can be
    // checked exactly.
    net.setWeight(1, 1, 1, 0.5f);
    net.setWeight(1, 1, 2, 0.25f);
    net.setWeight(1, 1, 3, 0.0f);
    net.learningRate = 1000;

    net.presentDay(store, 1);
    QCOMPARE(net.output(1), 0.75f); // 0.5 * 2 + 0.25 * -1, no arctangent
    net.learnDay(store, 1, 1, 10.0);

    // divisor 0.75^2 + 1 = 1.5625; e = 17.5 / 10 - 0.75 = 1; step = A(1, i) / 1.5625
    QCOMPARE(net.weight(1, 1, 1), 0.5f + 1.28f);
    QCOMPARE(net.weight(1, 1, 2), 0.25f - 0.64f);
    // Weight 3 starts at 0, so its new value is the step alone, 1 / 1.5625.
    QCOMPARE(net.weight(1, 1, 3), 0.64f);
}

void TestTraining::singleTickerReadsConstantAsInputThree()
{
    MarketDataStore store = syntheticStore(1, 10);
    NeuralNet net;
    net.setShape(3, {0, 3, 1, 1, 0});
    net.setWeight(1, 1, 1, 0.0f);
    net.setWeight(1, 1, 2, 0.0f);
    // Only input 3 has a weight, so level 2 reads 0.5 × A(1, 3). A(1, 3) = 1 makes it atan(0.5).
    net.setWeight(1, 1, 3, 0.5f);
    net.setWeight(2, 1, 1, 2.0f);

    net.presentDay(store, 4);

    QCOMPARE(net.activation(1, 3), 1.0f);
    QCOMPARE(net.activation(2, 1), float(std::atan(0.5)));
    // The output level takes no arctangent with three levels either: 2 × atan(0.5).
    QCOMPARE(net.output(1), 2.0f * float(std::atan(0.5)));
}

// Weights beyond the single-precision range make the values infinite or not a number; the
// days go on.
void TestTraining::hugeLearningRateRunsOn()
{
    const MarketDataStore store = syntheticStore(4, 100);
    NeuralNet net;
    prepare(net, {3, {0, 9, 6, 4, 0}}, 1e300);
    // All 100 days are presented and learned with no check in between, so the test passes only if
    // non-finite values neither stop the loop nor throw.
    for (int day = 1; day <= 100; ++day) {
        net.presentDay(store, day);
        net.learnDay(store, day, 15, outputScaleFor(100));
    }
    // Both a weight and the output are checked; infinity and not-a-number fail isfinite alike.
    QVERIFY(!std::isfinite(net.weight(1, 1, 1)));
    QVERIFY(!std::isfinite(net.output(1)));
}

ORVENIX_TEST(TestTraining)
#include "test_training.moc"
