/*
 * Keeps the control values and advice text that HeadlessHost's setters receive.
 */
#include "net/headlesshost.h"

#include "net/runloop.h"
#include "net/shapefields.h"

void HeadlessHost::setSensitivity(int value)
{
    // Only a real change reaches the loop; with no loop attached, the value is just kept.
    if (value == sensitivityValue)
        return;
    sensitivityValue = value;
    if (loop_ != nullptr)
        loop_->sensitivityChanged();
}

void HeadlessHost::setSliderDays(int value)
{
    days = value;
    horizon = horizonFromSlider(value);
}

void HeadlessHost::setAdviceText(const std::string &mainText, const std::string &magnifierText)
{
    adviceText = mainText;
    adviceMagnifierText = magnifierText;
}
