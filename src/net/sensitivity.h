#pragma once

// The learning rate for the sensitivity control's value V (0..32767, a higher thumb is a smaller
// V) and the level count L: exp(3 L + 12 (0.5 - V / 32767) - 9); 0 in the bottom 1000 units
// (V > 31767), where the network stops learning. Each added level multiplies the rate by e^3.
double rateFromSensitivity(double value, double levelCount);
