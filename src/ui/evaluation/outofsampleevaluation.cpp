/*
 * Runs one evaluation on the calling thread: reads the quote file again into a QuoteHistory and a
 * ScheduledRun, checks the ticker, plans the walk-forward, turns a first date into a day, checks
 * the test days, then walks forward and sums up the days run. Each refusal on the way becomes an
 * outcome ending failed, with words for the user; a cancel ends cancelled with no days; a
 * std::exception thrown below is caught at the top and told as a failure.
 */
#include "ui/evaluation/outofsampleevaluation.h"

#include "core/loadobserver.h"
#include "core/quotedate.h"
#include "core/quotehistory.h"
#include "core/quoteloader.h"
#include "net/scheduledrun.h"

#include <new>
#include <string>
#include <variant>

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
    // The load's failure message is preferred, then its last message, then a sentence of this
    // file's own.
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
    // A ticker number of 0 counts as not in the group; a known ticker with no values is refused
    // too.
    if (number == 0)
        return "The ticker " + ticker + " is not in the loaded group.";
    if (store.valueCounts[number] == 0)
        return "The ticker " + ticker + " has no values in the loaded file.";
    return {};
}

std::string dateText(std::chrono::year_month_day date)
{
    // Pads to two digits: 5 gives "05", 12 stays "12"; the year is written as it is.
    const auto two = [](unsigned value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    return std::to_string(int(date.year())) + "-" + two(unsigned(date.month())) + "-" + two(unsigned(date.day()));
}

// The first test day from 2 on whose date is not before `date`; the reason in words when no day
// up to the last one with a known outcome is.
std::variant<int, std::string> firstDayOnOrAfter(const QuoteHistory &history, const WalkForwardPlan &plan, int dayCount,
                                                 std::chrono::year_month_day date)
{
    const int last = lastTestDay(dayCount, plan.horizon);
    // Days are tried from 2 up, and a day whose date does not read is passed over rather than
    // ending the search.
    for (int day = 2; day <= last; ++day) {
        const auto dayDate = quoteDate(history.dateAt(plan.ticker, day));
        if (dayDate && *dayDate >= date)
            return day;
    }
    const auto lastDate = quoteDate(last >= 2 ? history.dateAt(plan.ticker, last) : std::string());
    // The reason names the last test day's date when it reads, and else blames the file's date
    // format.
    return "No test day falls on or after " + dateText(date) +
           (lastDate
                ? ": the last day whose outcome is known, " + std::to_string(last) + ", is " + dateText(*lastDate) + "."
                : ": the quote file's dates are not written as YYYYMMDD or YYYY-MM-DD.");
}

EvaluationOutcome walk(const EvaluationSetup &setup, const TestDaySpan &span, const std::atomic<bool> &cancel,
                       const WalkForwardProgress &progress)
{
    RunData data;
    ScheduledRun loaded(setup.recipe, nullptr, data);
    QuoteHistory history;
    NullLoadObserver observer;
    // The history keeps the file's dates, which firstDayOnOrAfter and walkForward read later.
    LoadOutcome load = QuoteLoader::load(setup.request, observer, &history);
    if (!loaded.install(load))
        return failed(loadFailure(load, setup.request.quoteFile));
    if (const std::string refusal = tickerRefusal(loaded.store, setup.ticker); !refusal.empty())
        return failed(refusal);
    // Planned with the span's first day; a date, when given, replaces it with the day found.
    WalkForwardPlan plan = planWalkForward(loaded, setup.ticker, span.firstDay, span.step, span.jobs);
    if (span.firstDate) {
        const auto first = firstDayOnOrAfter(history, plan, loaded.store.dayCount, *span.firstDate);
        if (const auto *refusal = std::get_if<std::string>(&first))
            return failed(*refusal);
        plan.firstDay = std::get<int>(first);
    }
    // Checked again against the day count actually loaded and the plan's horizon, as the window
    // only checked its setup's numbers and could not check a date's day.
    if (const std::string refusal = testDaysRefusal(plan.firstDay, plan.step, loaded.store.dayCount, plan.horizon);
        !refusal.empty())
        return failed(refusal);
    WalkForwardResult result = walkForward(history, loaded.store, plan, testDayRuns(setup.recipe, setup.ticker),
                                           progress, &cancel);
    EvaluationOutcome outcome;
    // A cancelled walk keeps none of its days.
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
