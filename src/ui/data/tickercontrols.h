#pragma once

#include "ui/run/tickerchoice.h"

struct DataControls;

// The run's view of the ticker chooser and the ticker group's heading.
class TickerControls : public TickerChoice {
public:
    explicit TickerControls(const DataControls &controls);

    std::string chosenTicker() const override;
    void focusChooser() override;
    // The heading hidden and the hint in the heading's colour, " Related group of tickers" again.
    void restoreGroupHeading() override;

private:
    const DataControls &controls_;
};
