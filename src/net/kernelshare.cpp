/*
 * Splits neurons among a team's threads in blocks of 16 floats, and holds the threads at a
 * counting meeting whose generation number each waiter watches for a change.
 */
#include "net/kernelshare.h"

#include "net/spinwait.h"

#include <algorithm>

KernelShare::Range KernelShare::part(int items) const
{
    constexpr int line = 16;
    const int lines = (items + line - 1) / line;
    // Example: 100 items make 7 lines; share 1 of 3 gets items 32 up to 64, and share 2 gets 64 up
    // to 112, clamped to 100.
    const int first = lines * index_ / count_ * line;
    const int end = lines * (index_ + 1) / count_ * line;
    return {std::min(first, items), std::min(end, items)};
}

void KernelShare::meet() const
{
    if (meeting_)
        meeting_->arriveAndWait();
}

void KernelMeeting::arriveAndWait()
{
    // The generation is read before arriving, so the last to arrive cannot have moved it yet.
    const std::uint64_t generation = generation_.load(std::memory_order_acquire);
    if (arrived_.fetch_add(1, std::memory_order_acq_rel) + 1 == count_) {
        // The count is reset before the generation moves, so a released waiter that arrives again
        // is never wiped out by a late reset.
        arrived_.store(0, std::memory_order_relaxed);
        generation_.fetch_add(1, std::memory_order_release);
        generation_.notify_all();
        return;
    }
    awaitChange(generation_, generation);
}
