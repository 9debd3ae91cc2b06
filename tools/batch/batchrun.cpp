/*
 * Drives one headless run through the window's steps: the constructor ties the host to the loop
 * and sets the days slider, install hands a load to the store, and train reshapes when asked,
 * chooses the ticker, starts the schedule and presses Run.
 */
#include "batchrun.h"

BatchRun::BatchRun(const BatchOptions &options, std::FILE *report, RunData &data)
    : store(data.store), net(data.net), host(options.schedule, report), loop(store, net, host), options_(options)
{
    host.attach(loop);
    host.setSliderDays(options.sliderDays);
}

bool BatchRun::install(LoadOutcome &outcome)
{
    outcome.applyTo(store);
    // Without data, finishLoad is never called.
    if (!outcome.yieldedData())
        return false;
    loop.finishLoad(true);
    return true;
}

void BatchRun::train(const std::string &ticker)
{
    if (options_.reshapes())
        reshape();
    host.chosenTickerText = ticker;
    loop.chooseTicker();
    host.startSchedule();
    loop.toggleRun();
}

// The shape fields as the user would type them, then the delayed reshape.
void BatchRun::reshape()
{
    ShapeFields fields = host.shapeFields();
    if (options_.levels)
        fields.levelCountBox = *options_.levels;
    if (options_.sizes) {
        const auto &sizes = *options_.sizes;
        fields.level1SizeBox = sizes[0];
        fields.level2SizeBox = sizes[1];
        fields.level3SizeBox = sizes[2];
        fields.level4SizeBox = sizes[3];
    }
    host.writeShapeFields(fields);
    loop.renewNetwork();
}
