#pragma once

#include "net/runrecipe.h"

#include "net/headlesshost.h"

#include <cstdint>
#include <cstdio>
#include <vector>

// The host of a headless run: reports every completed pass, moves the sensitivity scroll bar
// along the schedule between passes (after the end-of-pass hold) and pauses the run after the
// last pass's day N. Without a report the passes are counted, not printed.
class ScheduleHost : public HeadlessHost {
public:
    ScheduleHost(std::vector<ScheduleStep> schedule, std::FILE *report);

    // Sets the scroll bar to the schedule's first value.
    void startSchedule();
    // Before the first pass: the schedule follows `passes` passes of an earlier run, which its
    // numbering goes on from.
    void continueAfter(std::int64_t passes);
    // Passes made, those of an earlier run included, stopping at passcount::maximum.
    std::int64_t passes() const { return pass_; }

    void holdStep() override;
    void yield() override;

private:
    void reportPass();
    void advanceSchedule();

    std::vector<ScheduleStep> schedule_;
    std::FILE *report_;
    std::int64_t totalPasses_ = 0; // a schedule may ask for more passes than an int counts
    std::int64_t passesRun_ = 0;   // this run's own, which end it
    std::int64_t pass_ = 0;        // the number printed, going on from an earlier run's
    std::size_t step_ = 0;
    int passesAtStep_ = 0;
    int holdStepsDone_ = 0;
};
