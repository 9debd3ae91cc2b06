/*
 * Decides whether the next day's learning is shared: shareNext picks the way and counts the day,
 * record folds each day's time into that way's average, and forget clears both averages.
 */
#include "net/sharingchoice.h"

#include <algorithm>

bool SharingChoice::shareNext()
{
    ++day_;
    // Shared runs until it has a time, then solo until it has one; only with both measured does
    // the faster way rule.
    if (averageNanoseconds_[1] == 0)
        return true;
    if (averageNanoseconds_[0] == 0)
        return false;
    if (day_ % retryEvery == 0)
        retryShared_ = !preferShared();
    return day_ % retryEvery < 2 ? retryShared_ : preferShared();
}

void SharingChoice::record(bool shared, std::chrono::nanoseconds took)
{
    const bool waking = shared && !lastShared_;
    lastShared_ = shared;
    if (waking)
        return;
    const double sample = std::max(1.0, static_cast<double>(took.count()));
    double &average = averageNanoseconds_[shared ? 1 : 0];
    // A time for the way not preferred comes from a retry, so it replaces the old average instead
    // of blending into it.
    const bool retried = average != 0 && shared != preferShared();
    average = average == 0 || retried ? sample : 0.75 * average + 0.25 * sample;
}

void SharingChoice::forget()
{
    averageNanoseconds_[0] = 0;
    averageNanoseconds_[1] = 0;
    day_ = 0;
    lastShared_ = false;
}
