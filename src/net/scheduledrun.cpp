/*
 * Builds a headless run around a RunLoop driven by a ScheduleHost, feeding it the recipe's slider,
 * shape and ticker in the window's order, and packages it as per-day runs for a walk-forward. The
 * order is install, then optionally resume, then train, which reshapes unless resumed, chooses the
 * ticker, sets the schedule's first sensitivity and runs until the host pauses after the last
 * pass. The run keeps a reference to the recipe, so the recipe must outlive it.
 */
#include "net/scheduledrun.h"

#include "net/networkmatch.h"

#include <cmath>
#include <memory>

ScheduledRun::ScheduledRun(const RunRecipe &recipe, std::FILE *report, RunData &data)
    : store(data.store), net(data.net), host(recipe.schedule, report), loop(store, net, host), recipe_(recipe)
{
    // Attached first, so that the host can reach this loop when its hold steps pause the run.
    host.attach(loop);
    host.setSliderDays(recipe.sliderDays);
}

bool ScheduledRun::install(LoadOutcome &outcome)
{
    outcome.applyTo(store);
    // With no data, finishLoad is skipped and the caller must not train.
    if (!outcome.yieldedData())
        return false;
    loop.finishLoad(true);
    return true;
}

void ScheduledRun::resume(const SavedNetwork &saved)
{
    resumeSavedRun(saved, net, loop, host);
    host.sensitivityValue = saved.sensitivity;
    // Only the printed numbering goes on from the saved count; this run's own pass counter starts
    // at zero, so the whole schedule still runs.
    host.continueAfter(saved.passCount);
    resumed_ = true;
}

void ScheduledRun::train(const std::string &ticker)
{
    // A resumed network keeps its saved shape, because renewNetwork would replace its weights.
    if (recipe_.reshapes() && !resumed_)
        reshape();
    host.chosenTickerText = ticker;
    loop.chooseTicker();
    // The first value is set before Run/Pause so that pass one uses it; toggleRun returns only
    // when the host has paused after the last pass.
    host.startSchedule();
    loop.toggleRun();
}

ShapeFields ScheduledRun::typedShape() const
{
    // The load's fields come first, so a recipe that gives only the levels keeps the load's sizes.
    ShapeFields fields = host.shapeFields();
    if (recipe_.levels)
        fields.levelCountBox = *recipe_.levels;
    if (recipe_.sizes) {
        const auto &sizes = *recipe_.sizes;
        fields.level1SizeBox = sizes[0];
        fields.level2SizeBox = sizes[1];
        fields.level3SizeBox = sizes[2];
        fields.level4SizeBox = sizes[3];
    }
    return fields;
}

// The typed shape, then the delayed reshape.
void ScheduledRun::reshape()
{
    host.writeShapeFields(typedShape());
    loop.renewNetwork();
}

WalkForwardPlan planWalkForward(ScheduledRun &loaded, const std::string &ticker, int firstDay, int step, int jobs)
{
    WalkForwardPlan plan;
    plan.firstDay = firstDay;
    plan.step = step;
    plan.jobs = jobs;
    loaded.host.chosenTickerText = ticker;
    loaded.loop.chooseTicker();
    // The index the loop resolved from the text, which may differ from the typed ticker.
    plan.ticker = loaded.loop.state().chosenTicker;
    plan.horizon = loaded.host.horizon;
    return plan;
}

RunEnd runTestDay(const RunRecipe &recipe, const std::string &ticker, RunData &data, LoadOutcome &asOfDay)
{
    // No report: the passes are counted, not printed.
    ScheduledRun batch(recipe, nullptr, data);
    const bool installed = batch.install(asOfDay);
    if (installed)
        batch.train(ticker);
    // A store the preparation refused (an overflow in those days alone) predicts nothing.
    return RunEnd{installed ? batch.loop.predictedChange() : std::nan(""), batch.host.matchLampColour,
                  batch.host.sensitivityLampColour, batch.loop.advice().adviceState};
}

MakeTestDayRun testDayRuns(const RunRecipe &recipe, const std::string &ticker)
{
    // The outer call makes one RunData per worker, and the inner one shares it by shared_ptr, so
    // the data lives as long as any copy; restarting the network each day makes every day's run
    // start alike.
    return [recipe, ticker] {
        auto data = std::make_shared<RunData>();
        return [recipe, ticker, data](LoadOutcome &asOfDay) {
            data->net.restart();
            return runTestDay(recipe, ticker, *data, asOfDay);
        };
    };
}
