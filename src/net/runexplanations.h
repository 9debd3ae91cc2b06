#pragma once

#include "core/marketdatastore.h"
#include "core/rgb.h"
#include "net/prediction.h"

#include <string>

// The numbers behind the run's controls and lamps, in words, for the window's tooltips. The
// drawn texts stay as they are; these say what they stand for.
namespace runexplanations {

// The sensitivity control's value and the learning rate it gives a network of levelCount levels;
// a level count of 0 is no network yet, before any load.
std::string sensitivity(int value, double levelCount);
// The days slider: its calendar days and the horizon in business days.
std::string horizon(int sliderDays, int horizonDays);
// The prediction the advice text shows: the target date, counted from the ticker's own last day,
// the predicted close and the change in per cent of the last close; when the ticker's quotes end
// before the group's last day, that too.
std::string prediction(const MarketDataStore &store, const ShownPrediction &shown);
// What the match lamp measures, its colour's meaning and the last match quality against the
// threshold it must pass.
std::string matchLamp(Rgb colour, double matchQuality, double threshold);
// What the sensitivity lamp tells and its colour's meaning.
std::string sensitivityLamp(Rgb colour);

} // namespace runexplanations
