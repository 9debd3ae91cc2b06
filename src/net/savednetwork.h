#pragma once

#include "net/runprogress.h"
#include "net/sensitivity.h"
#include "net/shapefields.h"

#include "core/rgb.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A trained network with what a run needs to go on exactly where it stood, and the data it was
// trained on. docs/network-file.md describes its file, field by field.
struct SavedNetwork {
    NetworkShape shape;
    std::vector<float> weights;            // the weights the shape trains (trainedWeights order)
    std::vector<std::uint32_t> drawStart;  // the generator before the last draw of weights
    std::int64_t iterationCount = 0;       // passes since the load, Reset or reshape
    std::int64_t passCount = 0;            // passes the run has made, as orvenix-batch numbers them
    int sensitivity = sensitivity::design; // the scroll bar's value
    RunProgress progress;
    Rgb matchLamp{};
    Rgb sensitivityLamp{};
    int sliderDays = 21;

    std::string quoteFile;
    std::string tickerList;                                   // the ticker group as typed
    std::vector<std::string> tickers;                         // the group as loaded, in order
    std::string chosenTicker;                                 // empty when none was chosen
    std::array<std::string, 4> positions{"2", "1", "6", "7"}; // ticker, date, close, volume
    int dayCount = 0;
    std::string lastDate;
    std::uint64_t storeFingerprint = 0;
};
