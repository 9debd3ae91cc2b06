/*
 * Gives the run the ticker chooser's current text in Latin-1, moves focus to the chooser, and puts
 * the group hint back under the heading's background colour.
 */
#include "ui/data/tickercontrols.h"

#include "ui/data/datacontrols.h"
#include "ui/platform/colours.h"
#include "ui/platform/latin1.h"

#include <QComboBox>
#include <QLabel>

TickerControls::TickerControls(const DataControls &controls) : controls_(controls)
{
}

std::string TickerControls::chosenTicker() const
{
    return toLatin1(controls_.tickerChooser->currentText());
}

void TickerControls::focusChooser()
{
    controls_.tickerChooser->setFocus();
}

void TickerControls::restoreGroupHeading()
{
    controls_.tickerGroupHeading->hide();
    // The hint takes the heading's colour, read after the heading is hidden.
    colours::setBackColor(controls_.tickerGroupHint, colours::backColor(controls_.tickerGroupHeading));
    controls_.tickerGroupHint->setText(QStringLiteral("  Related group of tickers"));
}
