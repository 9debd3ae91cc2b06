#pragma once

#include <atomic>
#include <cstdint>

// Where the threads of a team wait for each other; it spins a while before it sleeps, as the
// others usually come within microseconds.
class KernelMeeting {
public:
    explicit KernelMeeting(int count) : count_(count) {}
    // Returns when all count threads have called it since the last meeting ended.
    void arriveAndWait();

private:
    const int count_;
    std::atomic<int> arrived_{0};
    std::atomic<std::uint64_t> generation_{0};
};

// One thread's part of a day's arithmetic: share `index` of `count`. Every share runs the same
// loops over its own neurons and meets the others between levels, as a level reads the whole of
// the one computed before it.
class KernelShare {
public:
    KernelShare() = default; // all of the work, on the calling thread alone
    KernelShare(int index, int count, KernelMeeting *meeting) : index_(index), count_(count), meeting_(meeting) {}

    struct Range {
        int begin;
        int end;
    };
    // This share's neurons of 0..items-1, cut at multiples of 16 (a cache line of floats), so no
    // two threads write one line.
    Range part(int items) const;
    // Returns when every share has got here.
    void meet() const;

private:
    int index_ = 0;
    int count_ = 1;
    KernelMeeting *meeting_ = nullptr;
};
