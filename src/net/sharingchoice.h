#pragma once

#include <chrono>

// Whether the next day's learning is shared between threads, from how long shared and solo days
// took lately. On a busy processor a helper may wait for a core at every meeting, and a shared day
// then takes many times a solo one; so the faster way is kept, and the other one is tried again
// for two days every retryEvery days, its time then taken afresh. The first of a run of shared
// days is not counted: its helpers were asleep, and waking them is not what sharing costs.
class SharingChoice {
public:
    static constexpr int retryEvery = 64;

    bool shareNext();
    void record(bool shared, std::chrono::nanoseconds took);
    // Both ways measured anew, as after a change of shape.
    void forget();

private:
    bool preferShared() const { return averageNanoseconds_[1] <= averageNanoseconds_[0]; }

    double averageNanoseconds_[2] = {0, 0}; // solo, shared; 0 while not measured
    long long day_ = 0;
    bool lastShared_ = false;
    bool retryShared_ = false; // the way the two days of a retry take
};
