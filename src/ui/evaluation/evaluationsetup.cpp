/*
 * The evaluation's default first test day, the reasons a chosen span of test days cannot run, and
 * the run's schedule in words.
 */
#include "ui/evaluation/evaluationsetup.h"

#include "net/walkforward.h"

#include <algorithm>

namespace {

std::string passes(int count)
{
    return std::to_string(count) + (count == 1 ? " pass" : " passes");
}

} // namespace

int EvaluationSetup::defaultFirstDay() const
{
    // A last test day of 300 gives 300 - 249 = 51, so days 51 to 300, 250 of them; a last day of
    // 100 gives -149, raised to 2.
    return std::max(2, lastTestDay(dayCount, horizon) - (defaultTestDays - 1));
}

// The rules are checked in this order, and only the first one broken is told.
std::string testDaysRefusal(int firstDay, int step, int dayCount, int horizon)
{
    if (horizon < 1)
        return "The evaluation needs a horizon of at least 1 business day: set the days slider to at least 2 days.";
    if (firstDay < 2)
        return "The first test day must be at least 2: a run needs a day before it to train on.";
    if (step < 1)
        return "The step between test days must be at least 1.";
    const int last = lastTestDay(dayCount, horizon);
    if (firstDay > last)
        return "The first test day must be at most " + std::to_string(last) +
               ", the last day whose outcome is known (" + std::to_string(dayCount) + " days loaded, horizon " +
               std::to_string(horizon) + " business days).";
    return {};
}

std::string scheduleInWords(const RunRecipe &recipe)
{
    std::string text;
    for (const ScheduleStep &step : recipe.schedule) {
        // The first step opens with "sensitivity ", each later one with ", then "; with no step
        // the text stays empty and "no passes" is returned.
        text += text.empty() ? "sensitivity " : ", then ";
        text += std::to_string(step.sensitivity) + " for " + passes(step.passes);
    }
    return text.empty() ? "no passes" : text;
}
