#pragma once

#include <string>

// What the run asks of the data side's ticker controls: the ticker chooser's text and focus, and
// the ticker group's heading once the run has taken an edited list.
class TickerChoice {
public:
    virtual ~TickerChoice() = default;

    virtual std::string chosenTicker() const = 0;
    virtual void focusChooser() = 0;
    virtual void restoreGroupHeading() = 0;
};
