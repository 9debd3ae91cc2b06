#pragma once

#include "net/advice.h"
#include "net/matchstatistics.h"
#include "net/neuralnet.h"
#include "net/prediction.h"
#include "net/runhost.h"
#include "net/runprogress.h"
#include "net/runstate.h"
#include "net/shapefields.h"

#include "core/marketdatastore.h"

#include <optional>
#include <string>

// The Run/Pause loop: walks through the loaded days again and again, trains the network on each
// day, has the host draw the chosen ticker's chart, judges the training and writes the advice.
// It talks to the window only through RunHost and yields to it twice a day, so every handler
// of the window (this class's among them) may run in the middle of a pass. Only one loop is
// ever active: asking to run while it is active only prepares the run and lets it carry on.
// After each yield the loop re-reads the run state, the store and the controls, and it stops
// when the store is being rebuilt or holds nothing for the day in progress.
class RunLoop {
public:
    RunLoop(MarketDataStore &store, NeuralNet &net, RunHost &host);
    RunLoop(const RunLoop &) = delete;
    RunLoop &operator=(const RunLoop &) = delete;

    // Run/Pause; also performed by Reset, at the end of a load and when the display comes on.
    // Returns when the loop it started has ended, or at once when a loop is already active.
    void toggleRun();
    // A ticker chosen from the drop-down list (tickerChooser's text).
    void chooseTicker();
    // The sensitivity control moved (also when set from code): the advice empties, one step
    // (sensitivity::snapStep) from the design value snaps back to it.
    void sensitivityChanged();
    // The same moved by its own keys: the focus stays on it for the next key.
    void sensitivityStepped();
    void sensitivityKeyPressed();
    void sensitivityScrolled();
    void holdSpeed();
    void releaseSpeed();
    void tickerGroupFocused();
    void tickerGroupUnfocused();

    // The run state changes only through these, the steps above and the loop itself.
    // Pauses the run: an active loop ends at its next check (the end of the day in progress or
    // the next hold step), the day kept for the resume. Run/Pause performed afterwards runs again.
    void pause();
    // The chart frame is drawn anew at the next day that draws (the horizon or the display changed).
    void requestNewFrame();
    // Someone else cleared the chart (a help page, the display's power, a load): it shows no curves.
    void chartCleared();
    // The days slider's knob released: the frame is drawn anew with the new horizon and the run
    // state is running again. An active loop carries on; an inactive one is not started, and the
    // next Run/Pause then pauses.
    void resumeAfterSliderRelease();

    // The run's part of finishing a load, once the new data is in the store: with data, the
    // default shape for it (shown in the shape fields), the learning rate and new weights; in
    // every case the sensitivity control back at its design value, both lamps orange, no ticker chosen, no
    // pass counted, the frame to be drawn anew and h following the days slider. The window then
    // performs Run/Pause.
    void finishLoad(bool yieldedData);
    // What Reset and the delayed reshape share: no pass counted, the sensitivity control back at
    // its design value, the advice text hidden, the shape the fields ask for (written back to them), h
    // following the days slider, new weights and the frame drawn anew at the next day.
    void renewNetwork();
    // With a ticker chosen: its constructed close h days after the day presented last minus the
    // last loaded close (the prediction at the last day).
    double predictedChange() const;

    // The day-to-day values a saved network keeps, and their return after the network was put in
    // place (the load's finishLoad done, the run paused): the next Run/Pause goes on from them.
    RunProgress progress() const;
    void resumeFrom(const RunProgress &progress);

    const RunState &state() const { return state_; }
    const MarketDataStore &store() const { return store_; }
    const NeuralNet &net() const { return net_; }
    const Advice &advice() const { return advice_; }
    const MatchStatistics &match() const { return match_; }
    // The prediction the advice text was last given, if a pass end ever gave one.
    const std::optional<ShownPrediction> &shownPrediction() const { return shownPrediction_; }
    // h as the loop read it for the day in progress.
    int horizon() const { return horizon_; }
    bool active() const { return active_; }

private:
    void startRunning();
    void prepareRun();
    int matchTicker(int noMatch) const;
    void runPasses();
    bool runPass();
    bool runDay();
    bool dataUsable() const;
    void trainAndShowDay();
    void drawDay(int day, int dayCount, int h);
    void checkDivergence(int dayCount);
    void rememberChosenValues(int day, int dayCount, int h);
    bool holdAfterPass();

    MarketDataStore &store_;
    NeuralNet &net_;
    RunHost &host_;
    RunState state_;
    Advice advice_;
    MatchStatistics match_;
    std::optional<ShownPrediction> shownPrediction_;
    int horizon_ = 0;
    int sensitivity_ = 0; // sensitivityBar as read for the day in progress
    bool active_ = false;
    bool resumePending_ = false;
};
