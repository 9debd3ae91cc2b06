#pragma once

#include <cstdint>

// The days slider's values: the horizon in calendar days (the knob's position as a percentage
// of the track) and in business days, and the state of a knob drag. The two values are 32-bit so
// that no pointer position, however far beside a narrow track, can overflow them.
struct SliderState {
    std::int32_t sliderDays = 21;
    std::int32_t horizonDays = 15;
    float knobTarget = 0;        // twips of daysSliderArea that the pointer asks of the knob's left edge
    std::int16_t knobButton = 0; // button of the last knob mouse event, 1 = left
    std::int16_t knobMargin = 0; // two screen pixels in twips; also the slider's extra height
    bool drawEnabled = true;     // false while the knob is dragged: the chart draws nothing
};
