#include "support/testregistry.h"

#include "net/kernelbody.h"
#include "net/trainingkernel.h"

#include <QTest>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

Q_DECLARE_METATYPE(KernelVariant)

namespace {

// What the forward pass must give a squashed neuron whose sum is s.
float scalarArctangent(float sum)
{
    return static_cast<float>(std::atan(static_cast<double>(sum)));
}

bool sameBits(float a, float b)
{
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// Calls check(sums) for every stride-th float bit pattern and the edges of the vector
// arctangent's range, 16 at a time. The full run over all 2^32 patterns takes about 80 s per
// instruction set: ORVENIX_ARCTANGENT_STRIDE=1.
template <class Check> void forEachSixteenSums(Check &&check)
{
    const char *asked = std::getenv("ORVENIX_ARCTANGENT_STRIDE");
    const std::uint64_t stride = asked ? std::max(1ULL, std::strtoull(asked, nullptr, 10)) : 2053;
    std::vector<float> sums = {0.0f,
                               -0.0f,
                               0x1p-60f,
                               -0x1p-60f,
                               0x1.fffffep-61f,
                               0x1p60f,
                               0x1.000002p60f,
                               1.0f,
                               -1.0f,
                               std::numeric_limits<float>::denorm_min(),
                               std::numeric_limits<float>::max(),
                               std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity(),
                               std::numeric_limits<float>::quiet_NaN()};
    for (std::uint64_t bits = 0; bits < (std::uint64_t{1} << 32); bits += stride) {
        sums.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
        if (sums.size() == 16) {
            check(sums);
            sums.clear();
        }
    }
    if (!sums.empty())
        check(sums);
}

} // namespace

class TestArctangent : public QObject {
    Q_OBJECT

private slots:
    void forwardPassGivesScalarArctangent_data();
    void forwardPassGivesScalarArctangent();
    void nearMidpointsAskTheScalarArctangent_data();
    void nearMidpointsAskTheScalarArctangent();
};

void TestArctangent::forwardPassGivesScalarArctangent_data()
{
    QTest::addColumn<KernelVariant>("variant");
    for (KernelVariant variant : {KernelVariant::portable, KernelVariant::avx2, KernelVariant::avx512})
        if (kernelVariantSupported(variant))
            QTest::addRow("%s", kernelVariantName(variant)) << variant;
}

// A 1-16-1 network with input 1 makes each hidden neuron's sum its weight, so the hidden level
// shows the arctangent of 16 chosen sums at a time, bit for bit the scalar one's.
void TestArctangent::forwardPassGivesScalarArctangent()
{
    QFETCH(KernelVariant, variant);
    const TrainingKernel &kernel = trainingKernel(variant);
    const LevelPlan plan = planLevels(3, {0, 1, 16, 1, 0});
    QVERIFY(plan.squashed[2]);
    auto arrays = std::make_unique<NetworkArrays>();
    arrays->activations[1][0] = 1.0f;
    int mismatches = 0;
    forEachSixteenSums([&](const std::vector<float> &sums) {
        std::copy(sums.begin(), sums.end(), arrays->weightsByInput[1][0]);
        kernel.forwardPass(*arrays, plan);
        for (std::size_t m = 0; m < sums.size(); ++m) {
            const float sum = 0.0f + sums[m] * 1.0f;
            const float expected = scalarArctangent(sum);
            const float got = arrays->activations[2][m];
            if (!sameBits(got, expected) && !(std::isnan(got) && std::isnan(expected)) && ++mismatches <= 5)
                qWarning("atan(%a): %a, the scalar arctangent %a", double(sum), double(got), double(expected));
        }
    });
    QCOMPARE(mismatches, 0);
}

void TestArctangent::nearMidpointsAskTheScalarArctangent_data()
{
    QTest::addColumn<float>("input");
    QTest::addColumn<double>("result");
    QTest::addColumn<bool>("kept");
    const double nearOne = 0x1.8p-1; // a float: its low 29 bits are 0
    const auto withLowBits = [](double value, std::int64_t low) {
        return std::bit_cast<double>((std::bit_cast<std::uint64_t>(value) & ~((std::uint64_t{1} << 29) - 1)) |
                                     static_cast<std::uint64_t>(low));
    };
    const std::int64_t half = std::int64_t{1} << 28;
    QTest::newRow("a float") << 1.0f << nearOne << true;
    QTest::newRow("the midpoint") << 1.0f << withLowBits(nearOne, half) << false;
    QTest::newRow("64 below the midpoint") << 1.0f << withLowBits(nearOne, half - 64) << false;
    QTest::newRow("65 above the midpoint") << 1.0f << withLowBits(nearOne, half + 65) << true;
    QTest::newRow("tiny input") << 0x1p-61f << 0x1p-61 << false;
    QTest::newRow("huge input") << 0x1p61f << 0x1.921fb54442d18p0 << false;
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << nearOne << false;
}

// The vector arctangent's result is rounded only where it cannot round otherwise than the
// scalar one's.
void TestArctangent::nearMidpointsAskTheScalarArctangent()
{
    QFETCH(float, input);
    QFETCH(double, result);
    QFETCH(bool, kept);
    QCOMPARE(kernelbody::roundsAsScalarArctangent(input, result), kept);
}

ORVENIX_TEST(TestArctangent)
#include "test_arctangent.moc"
