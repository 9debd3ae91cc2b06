/*
 * Moves a run between a RunLoop and a SavedNetwork, and puts into words how a saved network
 * differs from the loaded data. captureRun fills a SavedNetwork from the loop's network, progress
 * and store. resumeSavedRun puts a SavedNetwork back onto the net, the loop and the host.
 * groupDifference and dataDifference compare the saved ticker list, fingerprint and day count with
 * the current store, and return empty text when they agree.
 */
#include "net/networkmatch.h"

#include "net/networkcapture.h"

#include "core/storefingerprint.h"

namespace {

std::string joined(const std::vector<std::string> &names)
{
    std::string text;
    for (const std::string &name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

std::vector<std::string> loadedTickers(const MarketDataStore &store)
{
    // Names are read from index 1, so slot 0 of tickerNames is skipped; a store with tickerCount 0
    // gives an empty list.
    return std::vector<std::string>(store.tickerNames.begin() + 1, store.tickerNames.begin() + 1 + store.tickerCount);
}

std::string days(int count, const std::string &lastDate)
{
    return std::to_string(count) + (count == 1 ? " day" : " days") + (lastDate.empty() ? "" : " up to " + lastDate);
}

} // namespace

void captureRun(const RunLoop &loop, int sensitivity, int sliderDays, SavedNetwork &saved)
{
    const MarketDataStore &store = loop.store();
    captureNetwork(loop.net(), saved);
    saved.progress = loop.progress();
    saved.sensitivity = sensitivity;
    saved.sliderDays = sliderDays;
    saved.tickers = loadedTickers(store);
    const int chosen = loop.state().chosenTicker;
    // An index outside 1..tickerCount, such as 0 for no choice, is saved as an empty name.
    saved.chosenTicker = chosen >= 1 && chosen <= store.tickerCount ? store.tickerNames[chosen] : std::string();
    saved.dayCount = store.dayCount;
    saved.lastDate = store.lastLoadedDate;
    saved.storeFingerprint = storeFingerprint(store);
}

void resumeSavedRun(const SavedNetwork &saved, NeuralNet &net, RunLoop &loop, RunHost &host)
{
    placeNetwork(saved, net);
    loop.resumeFrom(saved.progress);
    host.setMatchLamp(saved.matchLamp);
    host.setSensitivityLamp(saved.sensitivityLamp);
    host.writeShapeFields(shapeFieldTexts(saved.shape));
}

std::string groupDifference(const SavedNetwork &saved, const MarketDataStore &store)
{
    const std::vector<std::string> loaded = loadedTickers(store);
    if (loaded == saved.tickers)
        return {};
    return "the ticker group " + joined(saved.tickers) + " of the network is not the loaded group " + joined(loaded);
}

std::string dataDifference(const SavedNetwork &saved, const MarketDataStore &store)
{
    // Both the fingerprint and the day count must match. When both day texts come out alike, as
    // "500 days up to 20240105", "other data of" is added so the message does not read as no
    // change.
    if (saved.storeFingerprint == storeFingerprint(store) && saved.dayCount == store.dayCount)
        return {};
    const std::string now = days(store.dayCount, store.lastLoadedDate);
    const std::string then = trainedDays(saved);
    return "the network was trained on " + then + " and now runs on " + (now == then ? "other data of " : "") + now;
}

std::string trainedDays(const SavedNetwork &saved)
{
    return days(saved.dayCount, saved.lastDate);
}
