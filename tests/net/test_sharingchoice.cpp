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
    // Both ways are timed first, sharing on its second day (its first wakes the helpers); then
    // the faster way runs, the other for two days every retryEvery days.
    void keepsTheFasterWay()
    {
        SharingChoice busy;
        QCOMPARE(choices(busy, 3, 700us, 6ms), (std::vector<bool>{true, true, false}));
        QCOMPARE(sharedDays(choices(busy, 2 * SharingChoice::retryEvery, 700us, 6ms)), 4);

        SharingChoice quiet;
        QCOMPARE(choices(quiet, 3, 700us, 430us), (std::vector<bool>{true, true, false}));
        QCOMPARE(sharedDays(choices(quiet, 2 * SharingChoice::retryEvery, 700us, 430us)),
                 2 * SharingChoice::retryEvery - 4);
    }

    // A retry that finds the other way faster now switches at once; a slow spell of the kept
    // way switches back within days.
    void followsTheMachinesLoad()
    {
        SharingChoice choice;
        choices(choice, SharingChoice::retryEvery - 1, 700us, 6ms);
        QCOMPARE(choices(choice, 2, 700us, 430us), (std::vector<bool>{true, true})); // the retry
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
        QCOMPARE(choices(choice, 3, 700us, 6ms), (std::vector<bool>{true, true, false}));
    }
};

ORVENIX_TEST(TestSharingChoice)
#include "test_sharingchoice.moc"
