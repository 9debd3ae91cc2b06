#pragma once

#include "net/neuralnet.h"
#include "net/savednetwork.h"

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

// A saved network keeps the weights its shape reads and trains, W(l, m, i) for
// l = 1 .. lastLevel - 1, m = 1 .. n(l + 1), i = 1 .. n(l) in that order (i innermost), and the
// generator as it stood before their draw, which makes every other weight again as drawn.
std::size_t trainedWeightCount(const NetworkShape &shape);

// The shape, the trained weights, the generator and the pass count of `net` into `saved`.
void captureNetwork(const NeuralNet &net, SavedNetwork &saved);
// The saved shape, weights, generator and pass count put in place in `net`.
void placeNetwork(const SavedNetwork &saved, NeuralNet &net);

// The generator's state as this standard library writes it, one word for each number.
std::vector<std::uint32_t> generatorWords(const std::mt19937 &generator);
// The generator the words describe; false when they are not a state this library reads.
[[nodiscard]] bool generatorFromWords(const std::vector<std::uint32_t> &words, std::mt19937 &generator);
