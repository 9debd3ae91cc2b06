#pragma once

#include <atomic>
#include <chrono>

#include <emmintrin.h>

// Returns once value differs from old, spinning first for a while: within a run of days the next
// round comes within microseconds, and waking a sleeping thread takes longer than that.
template <class T> void awaitChange(const std::atomic<T> &value, T old)
{
    constexpr auto spinTime = std::chrono::microseconds(200);
    const auto sleepFrom = std::chrono::steady_clock::now() + spinTime;
    while (value.load(std::memory_order_acquire) == old) {
        if (std::chrono::steady_clock::now() > sleepFrom) {
            value.wait(old, std::memory_order_acquire);
            return;
        }
        _mm_pause();
    }
}
