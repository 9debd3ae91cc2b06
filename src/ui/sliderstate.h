#pragma once

#include <cstdint>

// The days slider's values: the horizon in calendar days (the knob's position as a percentage
// of the track) and in business days, and the state of a knob drag.
struct SliderState {
    std::int16_t sliderDays = 21;
    std::int16_t horizonDays = 15;
    float knobTarget = 0;            // twips of Slider1 that the pointer asks of the knob's left edge
    std::int16_t knobButton = 0;     // button of the last knob mouse event, 1 = left
    std::int16_t knobMargin = 0;     // two screen pixels in twips; also the slider's extra height
    std::int16_t drawEnabled = 1;    // 0 while the knob is dragged: the chart draws nothing
};
