/*
 * Runs one callable on the calling thread and on helper threads at once. A round counter wakes the
 * helpers, and a busy counter tells the caller when they are done. A stop flag with one last round
 * ends them in the destructor. Helpers read the stored work pointer and function, which are set
 * before the round moves.
 */
#include "net/kernelteam.h"

#include "net/spinwait.h"

#include <algorithm>
#include <system_error>

int processorCores()
{
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

KernelTeam::KernelTeam(int threads)
{
    for (int index = 1; index < threads; ++index) {
        try {
            helpers_.emplace_back(&KernelTeam::serve, this, index);
        } catch (const std::system_error &) {
            // When a thread cannot be started, the team stays smaller and size() counts only the
            // helpers that started.
            break;
        }
    }
    // The helpers first use the meeting in a round, which starts after this.
    meeting_ = std::make_unique<KernelMeeting>(size());
}

KernelTeam::~KernelTeam()
{
    stopping_.store(true, std::memory_order_relaxed);
    round_.fetch_add(1, std::memory_order_release);
    round_.notify_all();
    for (std::thread &helper : helpers_)
        helper.join();
}

void KernelTeam::runErased(void *context, Call call)
{
    if (helpers_.empty()) {
        call(context, KernelShare());
        return;
    }
    context_ = context;
    call_ = call;
    // busy_ is set before the releasing increment of round_, so a helper that sees the new round
    // decrements a count that already includes it.
    busy_.store(static_cast<int>(helpers_.size()), std::memory_order_relaxed);
    round_.fetch_add(1, std::memory_order_release);
    round_.notify_all();
    call(context, KernelShare(0, size(), meeting_.get()));
    for (int busy = busy_.load(std::memory_order_acquire); busy != 0; busy = busy_.load(std::memory_order_acquire))
        awaitChange(busy_, busy);
}

void KernelTeam::serve(int index)
{
    std::uint64_t seen = 0;
    for (;;) {
        awaitChange(round_, seen);
        seen = round_.load(std::memory_order_acquire);
        if (stopping_.load(std::memory_order_relaxed))
            return;
        call_(context_, KernelShare(index, size(), meeting_.get()));
        if (busy_.fetch_sub(1, std::memory_order_acq_rel) == 1)
            busy_.notify_one();
    }
}
