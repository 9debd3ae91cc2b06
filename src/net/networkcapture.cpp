/*
 * Turns a network into a saved record and back: its shape, the trained weights in one fixed order,
 * the random generator as words, and the pass count. Capture and placement walk the weights with
 * one shared visiting order over the saved shape, so the n-th saved weight goes back to the same
 * W(l, m, i). The generator words pass through the standard library's text form of the engine.
 * Reading them back checks their count and the position word before the text is parsed.
 */
#include "net/networkcapture.h"

#include "net/trainingkernel.h"

#include <locale>
#include <sstream>

namespace {

template <typename Visit> void forEachTrainedWeight(const NetworkShape &shape, Visit visit)
{
    const LevelPlan plan = planLevels(shape.levelCount, shape.levelSizes);
    for (int l = 1; l < plan.lastLevel; ++l)
        for (int m = 1; m <= plan.count[l + 1]; ++m)
            for (int i = 1; i <= plan.count[l]; ++i)
                visit(l, m, i);
}

} // namespace

std::size_t trainedWeightCount(const NetworkShape &shape)
{
    std::size_t count = 0;
    const LevelPlan plan = planLevels(shape.levelCount, shape.levelSizes);
    for (int l = 1; l < plan.lastLevel; ++l)
        count += static_cast<std::size_t>(plan.count[l + 1]) * static_cast<std::size_t>(plan.count[l]);
    return count;
}

void captureNetwork(const NeuralNet &net, SavedNetwork &saved)
{
    saved.shape = NetworkShape{net.levelCount, net.levelSizes};
    saved.weights.clear();
    saved.weights.reserve(trainedWeightCount(saved.shape));
    forEachTrainedWeight(saved.shape, [&](int l, int m, int i) { saved.weights.push_back(net.weight(l, m, i)); });
    saved.drawStart = generatorWords(net.lastDrawStart());
    saved.iterationCount = net.iterationCount;
}

// The saved network's words and weights were checked when its file was read.
void placeNetwork(const SavedNetwork &saved, NeuralNet &net)
{
    net.setShape(saved.shape.levelCount, saved.shape.levelSizes);
    std::mt19937 drawStart;
    // When the words are rejected, redrawFrom is not called and only the saved weights are placed.
    if (generatorFromWords(saved.drawStart, drawStart))
        net.redrawFrom(drawStart);
    std::size_t next = 0;
    // at() throws when the saved weights are fewer than the shape visits.
    forEachTrainedWeight(saved.shape, [&](int l, int m, int i) { net.setWeight(l, m, i, saved.weights.at(next++)); });
    net.iterationCount = saved.iterationCount;
}

// The engine's text form is the one portable view of its state; the classic locale keeps it
// free of digit grouping.
std::vector<std::uint32_t> generatorWords(const std::mt19937 &generator)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << generator;
    std::istringstream numbers(text.str());
    numbers.imbue(std::locale::classic());
    std::vector<std::uint32_t> words;
    std::uint32_t word = 0;
    while (numbers >> word)
        words.push_back(word);
    return words;
}

bool generatorFromWords(const std::vector<std::uint32_t> &words, std::mt19937 &generator)
{
    constexpr std::size_t stateSize = std::mt19937::state_size;
    // The count must equal what this library writes for an engine and cover at least the whole
    // state.
    if (words.size() != generatorWords(generator).size() || words.size() < stateSize)
        return false;
    // A word beyond the state is the library's position in it, which it reads unchecked.
    if (words.size() == stateSize + 1 && words.back() > stateSize)
        return false;
    if (words.size() > stateSize + 1)
        return false;
    std::ostringstream text;
    text.imbue(std::locale::classic());
    for (std::size_t i = 0; i < words.size(); ++i)
        text << (i == 0 ? "" : " ") << words[i];
    std::istringstream state(text.str());
    state.imbue(std::locale::classic());
    std::mt19937 read;
    // The target is assigned only after a successful parse, so on false it keeps its former state.
    state >> read;
    if (state.fail())
        return false;
    generator = read;
    return true;
}
