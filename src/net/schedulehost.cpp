/*
 * Drives a headless run's schedule from the loop's end-of-pass hold. holdStep counts the steps of
 * each hold; on the first step it reports and counts the pass, and it pauses the loop when this
 * run's passes reach the schedule total. yield, on the hold's last step, resets that counter and
 * moves the schedule on.
 */
#include "net/schedulehost.h"

#include "core/numberformat.h"
#include "net/passcount.h"
#include "net/runloop.h"

#include <cinttypes>

namespace {

// yield acts only when holdStepsDone_ reaches this count.
constexpr int holdSteps = 250;

} // namespace

ScheduleHost::ScheduleHost(std::vector<ScheduleStep> schedule, std::FILE *report)
    : schedule_(std::move(schedule)), report_(report)
{
    // Example: steps {20000,10} and {25000,5} give 15 passes.
    for (const ScheduleStep &step : schedule_)
        totalPasses_ += step.passes;
}

void ScheduleHost::startSchedule()
{
    // front() needs a non-empty schedule.
    setSensitivity(schedule_.front().sensitivity);
}

void ScheduleHost::continueAfter(std::int64_t passes)
{
    pass_ = passes;
}

// The first hold step follows the pass's day N at once.
void ScheduleHost::holdStep()
{
    // Only the first step of a hold counts, so each pass is reported once.
    if (++holdStepsDone_ != 1)
        return;
    reportPass();
    ++passesAtStep_;
    if (++passesRun_ == totalPasses_)
        loop()->pause();
}

// The hold's last yield is the last moment before the next pass.
void ScheduleHost::yield()
{
    if (holdStepsDone_ != holdSteps)
        return;
    holdStepsDone_ = 0;
    advanceSchedule();
}

void ScheduleHost::advanceSchedule()
{
    // Example: with steps of 10 then 5 passes, the hold after the tenth pass moves to step two.
    if (passesAtStep_ < schedule_[step_].passes)
        return;
    ++step_;
    passesAtStep_ = 0;
    setSensitivity(schedule_[step_].sensitivity);
}

void ScheduleHost::reportPass()
{
    // The pass is counted even without a report, so passes() stays right.
    pass_ = passcount::next(pass_);
    if (report_ == nullptr)
        return;
    const RunLoop &run = *loop();
    const Rgb m = matchLampColour;
    const Rgb s = sensitivityLampColour;
    std::fprintf(report_,
                 "pass=%" PRId64 " iterations=%" PRId64 " match=%s shape1=%d,%d,%d shape4=%d,%d,%d advice=%d\n", pass_,
                 run.net().iterationCount, significantDigits(run.match().matchQuality, 9).c_str(), m.red, m.green,
                 m.blue, s.red, s.green, s.blue, static_cast<int>(run.advice().adviceState));
}
