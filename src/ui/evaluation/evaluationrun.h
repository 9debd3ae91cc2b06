#pragma once

#include "ui/evaluation/evaluationoutcome.h"
#include "ui/evaluation/evaluationsetup.h"
#include "ui/evaluation/outofsampleevaluation.h"

#include <QObject>

#include <atomic>
#include <thread>

// An out-of-sample evaluation on a thread of its own, so the window stays responsive: progress
// and the outcome reach the object's thread by queued calls, the progress at most once a frame
// (the last test day's always). Its thread never outlives it: destruction cancels a run under
// way and waits for the test days in hand.
class EvaluationRun : public QObject {
    Q_OBJECT

public:
    explicit EvaluationRun(QObject *parent = nullptr);
    ~EvaluationRun() override;
    EvaluationRun(const EvaluationRun &) = delete;
    EvaluationRun &operator=(const EvaluationRun &) = delete;

    // Starts the evaluation; false while one is under way.
    bool start(const EvaluationSetup &setup, const TestDaySpan &span);
    // Asks a run under way to take no new test day; it then finishes cancelled.
    void cancel();
    // From start() until `finished` is emitted.
    [[nodiscard]] bool running() const { return worker_.joinable(); }

signals:
    // Test days done of all, and an estimate of the seconds left.
    void progressed(int done, int total, double secondsLeft);
    // The run's thread has ended.
    void finished(const EvaluationOutcome &outcome);

private:
    void work(EvaluationSetup setup, TestDaySpan span);

    std::thread worker_;
    std::atomic<bool> cancel_{false};
};
