/*
 * Drives the training run. toggleRun starts or pauses it; startRunning prepares, then loops passes
 * over days 1..N, where each day reads the host's controls, trains the network and draws through
 * RunHost. Yields come between steps, and any handler may run inside them, this loop's own
 * included. Handlers such as pause, chooseTicker and the speed and focus calls only change state_,
 * which the loop checks after each yield. active_ keeps a nested Run/Pause from starting a second
 * loop. progress and resumeFrom copy the per-run values out and in for saved networks.
 */
#include "net/runloop.h"

#include "net/passcount.h"
#include "net/prediction.h"
#include "net/sensitivity.h"

#include <cmath>

namespace {

constexpr int holdSteps = 250;
constexpr int dayPauseMs = 10;

} // namespace

RunLoop::RunLoop(MarketDataStore &store, NeuralNet &net, RunHost &host) : store_(store), net_(net), host_(host)
{
}

void RunLoop::toggleRun()
{
    // A dark display is powered up instead, and the run mode is left as it is.
    if (!host_.displayOn()) {
        host_.powerUp();
        return;
    }
    if (store_.tickerCount == 0) {
        state_.chartState = ChartState::blank;
        host_.showInstructions();
        host_.yield();
        return;
    }
    // While a load is still under way, events are only pumped and the run mode stays unchanged.
    if (store_.loadState != LoadState::done) {
        host_.yield();
        return;
    }
    state_.runMode = state_.runMode == RunMode::stopped ? RunMode::running : RunMode::stopped;
    // Pausing with no chosen ticker shows the paused screen; with one, the chart stays as drawn.
    if (state_.runMode == RunMode::stopped) {
        if (state_.chosenTicker == 0)
            host_.showPaused();
        return;
    }
    startRunning();
}

void RunLoop::startRunning()
{
    // Claimed before the preparation, which may pump events: a Run/Pause arriving there must not
    // start a second loop.
    const bool alreadyActive = active_;
    active_ = true;
    prepareRun();
    // A nested call from inside a yield only prepares, and the outer loop goes on with the new
    // state and clears active_ itself.
    if (alreadyActive)
        return;
    runPasses();
    active_ = false;
    host_.yield();
}

void RunLoop::prepareRun()
{
    const int n = store_.dayCount;
    // For N = 500: floor(20 + 1) / 20 = 1.05; for N = 1000: floor(11) / 20 = 0.55. N = 0 keeps the
    // previous scale.
    if (n != 0)
        state_.dayScale = std::floor(20 * (500.0 / n) + 1) / 20;
    state_.outputScale = outputScaleFor(n);
    // A saved day is kept only within 1..N - 2; otherwise the run starts at day 1.
    if (state_.currentDay < 1 || state_.currentDay > n - 2)
        state_.currentDay = 1;
    host_.writeShapeFields(shapeFieldTexts(NetworkShape{net_.levelCount, net_.levelSizes}));
    state_.chosenTicker = matchTicker(0);
    if (state_.chosenTicker == 0) {
        state_.chartState = ChartState::blank;
        host_.showRunning(*this);
        if (!state_.speedHeld)
            host_.focusTickerList();
    }
    host_.restoreTickerHeading();
    // runDay applies resumeDay once, on the first day of the loop.
    state_.resumeDay = state_.currentDay;
}

// The last ticker whose name equals tickerChooser's text exactly, or noMatch.
int RunLoop::matchTicker(int noMatch) const
{
    const std::string text = host_.tickerText();
    int chosen = noMatch;
    // A later exact match overrides an earlier one, so with duplicate names the last index wins;
    // the comparison is case-sensitive.
    for (int t = 1; t <= store_.tickerCount; ++t) {
        if (store_.tickerNames[t] == text)
            chosen = t;
    }
    return chosen;
}

void RunLoop::runPasses()
{
    // Set so that the first runDay jumps from day 1 to resumeDay.
    resumePending_ = true;
    while (state_.runMode == RunMode::running) {
        if (!runPass() || !holdAfterPass())
            return;
    }
}

// Leaves currentDay at N + 1 after a complete pass. N is read anew before every day, as a load
// inside a yield may have replaced the data.
bool RunLoop::runPass()
{
    // The resume jump changes currentDay inside the first iteration, so the loop carries on from
    // that day.
    for (state_.currentDay = 1; state_.currentDay <= store_.dayCount; ++state_.currentDay) {
        if (!runDay())
            return false;
    }
    return true;
}

bool RunLoop::runDay()
{
    if (!dataUsable())
        return false;
    // Read before drawing the scale, which takes the horizon from the loop.
    horizon_ = host_.horizonDays();
    if (state_.frameDrawn && host_.drawEnabled())
        host_.drawScaleAndLabels(*this);
    if (resumePending_) {
        resumePending_ = false;
        // A resumeDay of 1 is the same as starting; any other value moves currentDay.
        if (state_.resumeDay != 1)
            state_.currentDay = state_.resumeDay;
    }
    host_.yield();
    // Checked again because a load inside the yield may have replaced or shortened the store.
    if (!dataUsable())
        return false;
    trainAndShowDay();
    host_.yield();
    if (state_.runMode == RunMode::stopped)
        return false;
    // Holding the speed button skips the 10 ms pause between days.
    if (!state_.speedHeld)
        host_.pause(dayPauseMs);
    return true;
}

// A load rebuilding the store, a failed load or a shorter new data set end the loop rather than
// let it read a store that does not hold the day in progress.
bool RunLoop::dataUsable() const
{
    return store_.loadState == LoadState::done && store_.tickerCount > 0 && state_.currentDay >= 1 &&
           state_.currentDay <= store_.dayCount;
}

void RunLoop::trainAndShowDay()
{
    const int d = state_.currentDay;
    const int n = store_.dayCount;
    // Read again because the slider may have moved during the yield.
    horizon_ = host_.horizonDays();
    const int h = horizon_;
    sensitivity_ = host_.sensitivity();
    // The rate is worked out anew each day, so a sensitivity move takes effect on the next day.
    net_.learningRate = rateFromSensitivity(sensitivity_, net_.levelCount);
    net_.presentDay(store_, d);
    // Counted once per pass, at day N - h, the last day that has an update target; passcount::next
    // caps the count. With N = 500 and h = 5, that is day 495.
    if (d == n - h)
        net_.iterationCount = passcount::next(net_.iterationCount);
    if (state_.frameDrawn && state_.chosenTicker != 0 && host_.drawEnabled())
        drawDay(d, n, h);
    advice_.showDay(host_, d, n, h, host_.tickerText());
    // Read after presentDay and before learnDay, so lastOutput is this day's forward-pass output.
    if (state_.chosenTicker != 0)
        rememberChosenValues(d, n, h);
    // Runs last because it uses the activations presentDay left.
    net_.learnDay(store_, d, h, state_.outputScale);
}

void RunLoop::drawDay(int day, int dayCount, int h)
{
    const int k0 = state_.chosenTicker;
    // Day N - h closes the pass: the marker is drawn, the match is closed and the indicators show
    // its quality.
    if (day == dayCount - h) {
        host_.drawPassEnd(*this);
        match_.closeMatch();
        advice_.showIndicators(host_, sensitivity_, net_.learningRate, match_.matchQuality);
    }
    // The match collects only days strictly before N - h.
    if (day < dayCount - h)
        match_.accumulateMatch(store_, net_, k0, day, h, state_.outputScale);
    state_.chartState = ChartState::drawn;
    host_.drawDayCurves(*this);
    // Checked only while day + h is within the data, where lastFutureClose is current.
    if (day <= dayCount - h)
        checkDivergence(dayCount);
    if (day == dayCount) {
        const double change = predictedChange();
        // The prediction is kept for the tooltip only in the prediction advice state;
        // showPrediction and evaluate run either way.
        if (advice_.adviceState == AdviceState::prediction)
            shownPrediction_ = ShownPrediction{state_.chosenTicker, h, change};
        advice_.showPrediction(host_, h, change);
        advice_.evaluate(sensitivity_, match_.matchQuality, net_.learningRate, net_.iterationCount, store_.tickerCount);
    }
}

void RunLoop::checkDivergence(int dayCount)
{
    const int k = 2 * state_.chosenTicker - 1;
    // u = 10 x columnNorms[k] / (N x chartUnits[k]); the divergence passed with it is the scaled
    // output minus the actual future close, both in column values.
    const double u = 10 * store_.columnNorms[k] / (dayCount * store_.chartUnits[k]);
    advice_.checkDivergence(host_, u, state_.outputScale * state_.lastOutput - state_.lastFutureClose);
}

void RunLoop::rememberChosenValues(int day, int dayCount, int h)
{
    const int k0 = state_.chosenTicker;
    const int k = 2 * k0 - 1;
    state_.lastOutput = net_.output(k0);
    // Past N - h there is no future close, so the last one stays.
    if (day <= dayCount - h)
        state_.lastFutureClose = store_.series(k, day + h);
    state_.lastClose = store_.series(k, day);
    // The frame is redrawn on day 1 or after any handler cleared frameDrawn, with chartState set
    // to blank before drawFrame.
    if (day == 1 || !state_.frameDrawn) {
        state_.chartState = ChartState::blank;
        host_.drawFrame(*this);
        state_.frameDrawn = true;
    }
}

bool RunLoop::holdAfterPass()
{
    for (int step = 0; step < holdSteps; ++step) {
        host_.holdStep();
        if (state_.runMode == RunMode::stopped)
            return false;
        // Within the hold, a pause happens only while running, with a drawn chart and the speed
        // button not held.
        if (state_.runMode == RunMode::running && state_.chartState == ChartState::drawn && !state_.speedHeld)
            host_.pause(dayPauseMs);
        host_.yield();
    }
    // Focus moves to the sensitivity bar only with a chosen ticker, the ticker list unfocused,
    // sensitivity at its design value and speed not held.
    if (state_.chosenTicker != 0 && !state_.tickerListFocused && host_.sensitivity() == sensitivity::design &&
        !state_.speedHeld)
        host_.focusSensitivity();
    return true;
}

void RunLoop::chooseTicker()
{
    // The previous choice is kept when no name matches.
    state_.chosenTicker = matchTicker(state_.chosenTicker);
    // While stopped, only the choice changes; the chart is cleared only during a run.
    if (state_.runMode == RunMode::stopped)
        return;
    state_.chartState = ChartState::blank;
    host_.clearForNewTicker();
    state_.frameDrawn = false;
}

void RunLoop::sensitivityChanged()
{
    sensitivityStepped();
    if (!state_.speedHeld)
        host_.focusTickerList();
}

void RunLoop::sensitivityStepped()
{
    advice_.sensitivityChanged();
    const int value = host_.sensitivity();
    // A value exactly one snapStep from the design value snaps to it; a repeated call then finds
    // the design value and sets nothing more.
    if (value == sensitivity::design + sensitivity::snapStep || value == sensitivity::design - sensitivity::snapStep)
        host_.setSensitivity(sensitivity::design);
}

void RunLoop::sensitivityKeyPressed()
{
    if (!state_.speedHeld)
        host_.focusTickerList();
}

void RunLoop::sensitivityScrolled()
{
    host_.yield();
}

void RunLoop::holdSpeed()
{
    state_.speedHeld = true;
}

void RunLoop::releaseSpeed()
{
    state_.speedHeld = false;
}

void RunLoop::tickerGroupFocused()
{
    state_.tickerListFocused = true;
}

void RunLoop::tickerGroupUnfocused()
{
    state_.tickerListFocused = false;
}

void RunLoop::pause()
{
    state_.runMode = RunMode::stopped;
}

void RunLoop::requestNewFrame()
{
    state_.frameDrawn = false;
}

void RunLoop::chartCleared()
{
    state_.chartState = ChartState::blank;
}

void RunLoop::resumeAfterSliderRelease()
{
    state_.frameDrawn = false;
    state_.runMode = RunMode::running;
}

void RunLoop::finishLoad(bool yieldedData)
{
    // Only a load that gave data sets the default shape and draws new weights; the resets below
    // happen in every case.
    if (yieldedData) {
        const NetworkShape shape = defaultShape(store_.tickerCount);
        net_.setShape(shape.levelCount, shape.levelSizes);
        host_.writeShapeFields(shapeFieldTexts(shape));
        // Set after setShape, because the rate depends on the new level count.
        net_.learningRate = rateFromSensitivity(host_.sensitivity(), net_.levelCount);
        net_.randomizeWeights();
    }
    host_.setSensitivity(sensitivity::design);
    host_.setMatchLamp(lampColour::orange);
    host_.setSensitivityLamp(lampColour::orange);
    state_.chosenTicker = 0;
    host_.setHorizonDays(horizonFromSlider(host_.sliderDays()));
    net_.iterationCount = 0;
    state_.frameDrawn = false;
}

void RunLoop::renewNetwork()
{
    net_.iterationCount = 0;
    host_.setSensitivity(sensitivity::design);
    host_.hideAdvice();
    // applyShapeFields gives the shape, the field texts to write back and the horizon together.
    const AppliedShape applied = applyShapeFields(host_.shapeFields(), store_.tickerCount, host_.sliderDays());
    host_.setHorizonDays(applied.horizonDays);
    net_.setShape(applied.shape.levelCount, applied.shape.levelSizes);
    host_.writeShapeFields(applied.fields);
    net_.randomizeWeights();
    state_.frameDrawn = false;
}

RunProgress RunLoop::progress() const
{
    // Holds the per-day values, the match and the advice state; the run mode, the chosen ticker
    // and the scales are not included.
    return RunProgress{state_.currentDay,         state_.frameDrawn,
                       state_.lastOutput,         state_.lastFutureClose,
                       state_.lastClose,          match_,
                       advice_.adviceState,       advice_.previousAdviceState,
                       advice_.adviceRepeatCount, advice_.adviceGrey};
}

void RunLoop::resumeFrom(const RunProgress &progress)
{
    state_.currentDay = progress.currentDay;
    state_.frameDrawn = progress.frameDrawn;
    state_.lastOutput = progress.lastOutput;
    state_.lastFutureClose = progress.lastFutureClose;
    state_.lastClose = progress.lastClose;
    match_ = progress.match;
    advice_.adviceState = progress.adviceState;
    advice_.previousAdviceState = progress.previousAdviceState;
    advice_.adviceRepeatCount = progress.adviceRepeatCount;
    advice_.adviceGrey = progress.adviceGrey;
}

double RunLoop::predictedChange() const
{
    // The leading :: calls the free function from prediction.h, not this member.
    return ::predictedChange(store_, net_, state_.chosenTicker, state_.outputScale);
}
