#include "net/sharingchoice.h"

#include "support/testregistry.h"

#include <QTest>

#include <algorithm>
#include <chrono>
#include <vector>

using namespace std::chrono_literals;

namespace {

// The ways the next `days` days take, each recorded as taking what `took` says of that way.
std::vector<bool> choices(SharingChoice &choice, int days, std::chrono::nanoseconds solo,
                          std::chrono::nanoseconds shared)
{
    std::vector<bool> ways;
    for (int d = 0; d < days; ++d) {
        const bool share = choice.shareNext();
        choice.record(share, share ? shared : solo);
        ways.push_back(share);
    }
    return ways;
}

int sharedDays(const std::vector<bool> &ways)
{
    return static_cast<int>(std::count(ways.begin(), ways.end(), true));
}

} // namespace

class TestSharingChoice : public QObject {
    Q_OBJECT

private slots:
    // Both ways are timed first; then the faster one runs, the other once every retryEvery days.
    void keepsTheFasterWay()
    {
        SharingChoice choice;
        const std::vector<bool> first = choices(choice, 2, 700us, 6ms);
        QCOMPARE(first, (std::vector<bool>{true, false}));
        const std::vector<bool> busy = choices(choice, 2 * SharingChoice::retryEvery, 700us, 6ms);
        QCOMPARE(sharedDays(busy), 2);

        SharingChoice quiet;
        const std::vector<bool> ways = choices(quiet, 2 + 2 * SharingChoice::retryEvery, 700us, 430us);
        QCOMPARE(sharedDays(ways), 1 + 2 * SharingChoice::retryEvery - 2);
    }

    // A retry that finds the other way faster now switches at once; a slow spell of the kept
    // way switches after a few days.
    void followsTheMachinesLoad()
    {
        SharingChoice choice;
        choices(choice, SharingChoice::retryEvery - 1, 700us, 6ms);
        QCOMPARE(choices(choice, 1, 700us, 430us), std::vector<bool>{true}); // the retry
        QCOMPARE(sharedDays(choices(choice, 10, 700us, 430us)), 10);

        const std::vector<bool> loaded = choices(choice, 10, 700us, 6ms);
        QVERIFY(!loaded.back());
        QVERIFY(sharedDays(loaded) < 3);
    }

    void forgetMeasuresBothAgain()
    {
        SharingChoice choice;
        choices(choice, 10, 700us, 6ms);
        choice.forget();
        QCOMPARE(choices(choice, 2, 700us, 6ms), (std::vector<bool>{true, false}));
    }
};

ORVENIX_TEST(TestSharingChoice)
#include "test_sharingchoice.moc"
