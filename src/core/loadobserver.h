#pragma once

#include <string>

// Receives the progress of a quote load or a folder import while it runs. The window shows the
// status text and draws the progress strip here, and lets pending events run once per line.
class LoadObserver {
public:
    virtual ~LoadObserver() = default;
    // The request's positions and tickers were read: the load begins, its status "loading" next.
    virtual void loadStarted() {}
    // "loading", "loading " + ticker, "importing" + ticker.
    virtual void statusChanged(const std::string &text) = 0;
    // After every line: the strip runs from 0 to percent (0..100) of the input read so far.
    virtual void lineRead(double percent) = 0;
    // The import starts the strip afresh for every file it reads.
    virtual void progressCleared() {}
};

// An observer that shows nothing, for loads without a window (orvenix-batch, benchmarks, fuzzing).
class NullLoadObserver : public LoadObserver {
public:
    void statusChanged(const std::string &) override {}
    void lineRead(double) override {}
};
