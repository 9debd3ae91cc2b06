#pragma once

#include "net/kernelshare.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

// The processor's cores, at least 1.
int processorCores();

// The calling thread and up to threads - 1 helpers that run one piece of work together. Helpers
// that cannot be started leave their shares to the others.
class KernelTeam {
public:
    explicit KernelTeam(int threads);
    ~KernelTeam();
    KernelTeam(const KernelTeam &) = delete;
    KernelTeam &operator=(const KernelTeam &) = delete;

    int size() const { return static_cast<int>(helpers_.size()) + 1; }

    // Calls work(share) for every share, share 0 on the calling thread; returns when all are done.
    template <class Work> void run(Work &work)
    {
        runErased(&work, [](void *context, const KernelShare &share) { (*static_cast<Work *>(context))(share); });
    }

private:
    using Call = void (*)(void *context, const KernelShare &share);

    void runErased(void *context, Call call);
    void serve(int index);

    std::vector<std::thread> helpers_;
    std::unique_ptr<KernelMeeting> meeting_;
    std::atomic<std::uint64_t> round_{0};
    std::atomic<int> busy_{0};
    std::atomic<bool> stopping_{false};
    void *context_ = nullptr;
    Call call_ = nullptr;
};
