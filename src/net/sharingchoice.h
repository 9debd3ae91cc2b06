#pragma once

#include <chrono>

// Whether the next day's learning is shared between threads, from how long shared and solo days
// took lately. On a busy processor a helper may wait for a core at every meeting, and a shared day
// then takes many times a solo one; so the faster way is kept, and the other one is tried again
// every retryEvery days, its time then taken afresh.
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
};
