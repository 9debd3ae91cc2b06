#include "ui/evaluation/evaluationrun.h"

#include "ui/platform/repaintthrottle.h"

#include <chrono>
#include <memory>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

// The walk-forward's progress passed on at most once a frame, the last test day always. The
// walk-forward never calls it twice at once.
class FrameProgress {
public:
    explicit FrameProgress(EvaluationRun *run) : run_(run) {}

    void operator()(int done, int total)
    {
        const Clock::time_point now = Clock::now();
        if (done < total && now - sent_ < std::chrono::milliseconds(RepaintThrottle::frameMilliseconds))
            return;
        sent_ = now;
        const std::chrono::duration<double> spent = now - start_;
        const double left = spent.count() / done * (total - done);
        EvaluationRun *run = run_;
        QMetaObject::invokeMethod(
            run, [run, done, total, left] { emit run->progressed(done, total, left); }, Qt::QueuedConnection);
    }

private:
    EvaluationRun *run_;
    Clock::time_point start_ = Clock::now();
    Clock::time_point sent_{};
};

} // namespace

EvaluationRun::EvaluationRun(QObject *parent) : QObject(parent)
{
}

EvaluationRun::~EvaluationRun()
{
    cancel_ = true;
    if (worker_.joinable())
        worker_.join();
}

bool EvaluationRun::start(const EvaluationSetup &setup, const TestDaySpan &span)
{
    if (running())
        return false;
    cancel_ = false;
    worker_ = std::thread(&EvaluationRun::work, this, setup, span);
    return true;
}

void EvaluationRun::cancel()
{
    cancel_ = true;
}

void EvaluationRun::work(EvaluationSetup setup, TestDaySpan span)
{
    auto outcome = std::make_shared<EvaluationOutcome>(evaluateOutOfSample(setup, span, cancel_, FrameProgress(this)));
    // The thread is joined on the object's own thread before the outcome is told, so a handler
    // of `finished` may start the next run. A call still queued when the object goes is dropped.
    QMetaObject::invokeMethod(
        this,
        [this, outcome] {
            worker_.join();
            emit finished(*outcome);
        },
        Qt::QueuedConnection);
}
