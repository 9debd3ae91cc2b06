#pragma once

#include "core/loadobserver.h"

#include <string>
#include <vector>

// Keeps what a load or an import reported, in order.
class RecordingObserver : public LoadObserver {
public:
    void statusChanged(const std::string &text) override { statuses.push_back(text); }
    void lineRead(double percent) override { progress.push_back(percent); }
    void progressCleared() override { ++clears; }

    std::vector<std::string> statuses;
    std::vector<double> progress;
    int clears = 0;
};
