#pragma once

#include <QImage>

// The program's own pictures, drawn rather than loaded.
namespace pictures {

// A brushed-metal plate with a raised rim and a screw in each corner.
QImage metalPlate(QSize size);

// The days slider's track: a groove with seven tick marks, 7 days apart, at its left end, on a
// transparent ground; its whole width stands for 100 days.
QImage sliderTrack();

// The days slider's knob: a pointer-shaped thumb on a transparent ground.
QImage sliderKnob();

} // namespace pictures
