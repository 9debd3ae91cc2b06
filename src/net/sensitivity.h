#pragma once

// The sensitivity control (sensitivityBar): a scroll bar from 0 at the top to its maximum at the
// bottom; a higher thumb is a smaller value V and a larger learning rate.
namespace sensitivity {

// The scroll bar's maximum; its minimum is 0.
inline constexpr int maximum = 32767;
// The value the control starts at and returns to after a load, a Reset or a reshape.
inline constexpr int design = 20000;
// The last value with a learning rate; above it (the bottom 1000 units) the rate is 0 and the
// network stops learning.
inline constexpr int lastLearning = 31767;
// The scroll bar's single step (an arrow click); one step away from the design value snaps back.
inline constexpr int snapStep = 60;

} // namespace sensitivity

// The learning rate for the sensitivity control's value V (0..32767) and the level count L:
// exp(3 L + 12 (0.5 - V / 32767) - 9); 0 for V > 31767, where the network stops learning.
// Each added level multiplies the rate by e^3.
double rateFromSensitivity(double value, double levelCount);
