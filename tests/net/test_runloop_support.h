#pragma once

#include "core/loadobserver.h"
#include "core/marketdatastore.h"
#include "core/quoteloader.h"
#include "core/quotetext.h"
#include "net/headlesshost.h"
#include "net/neuralnet.h"
#include "net/runloop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace runloopsupport {

// Quote lines "date,ticker,open,high,low,close,volume" for the tickers over the given days.
inline std::string quoteText(const std::vector<std::string> &tickers, int days)
{
    std::string text = "Date,Ticker,Open,High,Low,Close,Volume\n";
    char line[160];
    for (int d = 0; d < days; ++d) {
        for (std::size_t t = 0; t < tickers.size(); ++t) {
            const double close = 40 + 10.0 * t + 3 * std::sin(0.2 * d + t) + 0.02 * d;
            const int volume = 50000 + 7000 * ((d * 7 + int(t) * 3) % 11);
            std::snprintf(line, sizeof line, "%d,%s,%.2f,%.2f,%.2f,%.2f,%d\n", 20000 + d, tickers[t].c_str(),
                          close - 0.2, close + 0.4, close - 0.5, close, volume);
            text += line;
        }
    }
    return text;
}

inline LoadOutcome loadOutcome(const std::string &text, const std::string &tickers)
{
    NullLoadObserver observer;
    return QuoteLoader::loadText(text, defaultRequest(tickers), observer);
}

// The window's hand-over after a load: the new data into the store, then the run's part.
inline void installLoad(MarketDataStore &store, RunLoop &loop, const std::string &text, const std::string &tickers)
{
    LoadOutcome outcome = loadOutcome(text, tickers);
    outcome.applyTo(store);
    store.loadState = LoadState::done;
    loop.finishLoad(outcome.yieldedData());
}

inline std::vector<float> allWeights(const NeuralNet &net)
{
    std::vector<float> weights;
    for (int l = 1; l <= NeuralNet::maxLevels; ++l)
        for (int m = 1; m <= NeuralNet::maxWidth; ++m)
            for (int i = 1; i <= NeuralNet::maxWidth; ++i)
                weights.push_back(net.weight(l, m, i));
    return weights;
}

// A headless host whose scripts act during the loop's yields and hold steps, and which writes
// down what the loop asked of it.
class ScriptedHost : public HeadlessHost {
public:
    std::function<void()> onYield;
    std::function<void()> onHoldStep;
    std::vector<int> yieldDays; // currentDay at every yield
    std::vector<std::string> focusMoves;
    std::vector<std::string> screens; // status screens, frames, clears and pass ends, in order
    int pauses = 0;
    int holdSteps = 0;
    int passesCompleted = 0;
    int depth = 0;
    int deepest = 0; // yields nested in yields: a second loop would show here
    bool display = true;

    RunLoop &run() { return *loop(); }

    // Pauses the run at the first hold step after the given number of completed passes.
    void stopAfterPasses(int passes)
    {
        onHoldStep = [this, passes] {
            if (passesCompleted == passes)
                run().pause();
        };
    }

    void yield() override
    {
        yieldDays.push_back(run().state().currentDay);
        deepest = std::max(deepest, ++depth);
        if (onYield)
            onYield();
        --depth;
    }
    void pause(int) override { ++pauses; }
    void holdStep() override
    {
        if (holdSteps++ % 250 == 0)
            ++passesCompleted;
        if (onHoldStep)
            onHoldStep();
    }
    bool displayOn() const override { return display; }
    void powerUp() override
    {
        display = true;
        screens.push_back("powerUp");
        run().requestNewFrame();
        run().pause();
        run().toggleRun();
    }
    void focusTickerList() override { focusMoves.push_back("Combo2"); }
    void focusSensitivity() override { focusMoves.push_back("VScroll1"); }
    void focusRunButton() override { focusMoves.push_back("Command1"); }
    void drawPassEnd(const RunLoop &) override { screens.push_back("passEnd"); }
    void drawFrame(const RunLoop &loop) override
    {
        screens.push_back("frame " + std::to_string(loop.state().currentDay));
    }
    void drawDayCurves(const RunLoop &loop) override
    {
        screens.push_back("curves " + std::to_string(loop.state().currentDay));
    }
    void showInstructions() override { screens.push_back("instructions"); }
    void showRunning(const RunLoop &) override { screens.push_back("running"); }
    void showPaused() override { screens.push_back("paused"); }
    void clearForNewTicker() override { screens.push_back("clear"); }
};

// A store, a network, a scripted host and the loop over them, loaded with generated quotes.
struct Rig {
    MarketDataStore store;
    NeuralNet net;
    ScriptedHost host;
    RunLoop loop{store, net, host};

    explicit Rig(int days = 60, const std::string &tickers = "AAA, BBB, CCC")
    {
        host.attach(loop);
        load(days, tickers);
    }

    void load(int days, const std::string &tickers)
    {
        std::vector<std::string> names;
        for (const char *name : {"AAA", "BBB", "CCC", "DDD"})
            names.emplace_back(name);
        installLoad(store, loop, quoteText(names, days), tickers);
    }

    void choose(const std::string &ticker)
    {
        host.chosenTickerText = ticker;
        loop.chooseTicker();
    }
};

} // namespace runloopsupport
