#include "ui/evaluation/outofsampleevaluation.h"

#include "core/loadobserver.h"
#include "core/quotehistory.h"
#include "core/quoteloader.h"
#include "net/scheduledrun.h"

#include <new>
#include <string>

namespace {

EvaluationOutcome failed(std::string why)
{
    EvaluationOutcome outcome;
    outcome.ending = EvaluationOutcome::Ending::failed;
    outcome.failure = std::move(why);
    return outcome;
}

// The load's own words when it has them (its failure, else its last message).
std::string loadFailure(const LoadOutcome &load, const std::string &quoteFile)
{
    if (!load.failureMessage.empty())
        return load.failureMessage;
    if (!load.messages.empty())
        return load.messages.back();
    return "The quote file " + quoteFile + " yielded no data to evaluate.";
}

// What keeps the ticker from being evaluated in the loaded data; empty when nothing does.
std::string tickerRefusal(const MarketDataStore &store, const std::string &ticker)
{
    const int number = store.tickerNumber(ticker);
    if (number == 0)
        return "The ticker " + ticker + " is not in the loaded group.";
    if (store.valueCounts[number] == 0)
        return "The ticker " + ticker + " has no values in the loaded file.";
    return {};
}

EvaluationOutcome walk(const EvaluationSetup &setup, const TestDaySpan &span, const std::atomic<bool> &cancel,
                       const WalkForwardProgress &progress)
{
    RunData data;
    ScheduledRun loaded(setup.recipe, nullptr, data);
    QuoteHistory history;
    NullLoadObserver observer;
    LoadOutcome load = QuoteLoader::load(setup.request, observer, &history);
    if (!loaded.install(load))
        return failed(loadFailure(load, setup.request.quoteFile));
    if (const std::string refusal = tickerRefusal(loaded.store, setup.ticker); !refusal.empty())
        return failed(refusal);
    const WalkForwardPlan plan = planWalkForward(loaded, setup.ticker, span.firstDay, span.step, span.jobs);
    if (const std::string refusal = testDaysRefusal(plan.firstDay, plan.step, loaded.store.dayCount, plan.horizon);
        !refusal.empty())
        return failed(refusal);
    WalkForwardResult result = walkForward(history, loaded.store, plan, testDayRuns(setup.recipe, setup.ticker),
                                           progress, &cancel);
    EvaluationOutcome outcome;
    if (result.cancelled) {
        outcome.ending = EvaluationOutcome::Ending::cancelled;
        return outcome;
    }
    outcome.days = std::move(result.days);
    outcome.horizon = plan.horizon;
    outcome.summary = summarize(outcome.days);
    return outcome;
}

} // namespace

EvaluationOutcome evaluateOutOfSample(const EvaluationSetup &setup, const TestDaySpan &span,
                                      const std::atomic<bool> &cancel, const WalkForwardProgress &progress)
{
    try {
        return walk(setup, span, cancel, progress);
    } catch (const std::bad_alloc &) {
        return failed("There is not enough memory for the evaluation.");
    } catch (const std::exception &error) {
        return failed(std::string("The evaluation failed: ") + error.what());
    }
}
