#pragma once

#include "display/chartquotes.h"
#include "windowcontrols.h"

#include "net/runloop.h"
#include "ui/mainwindow/mainwindow.h"

#include <QComboBox>

#include <string>
#include <vector>

namespace chartsupport {

// A load handed over to the window as its load does: the data into the store, the run's part,
// the ticker list.
inline void loadInto(MainWindow &mainWindow, const std::vector<std::string> &tickers, int days)
{
    LoadOutcome outcome = loadOutcome(tickers, days);
    outcome.applyTo(mainWindow.store());
    mainWindow.store().loadState = LoadState::done;
    mainWindow.runLoop().finishLoad(outcome.yieldedData());
    QComboBox *list = windowControls(mainWindow).tickerChooser;
    list->clear();
    for (const std::string &ticker : tickers)
        list->addItem(QString::fromStdString(ticker));
    list->setEditText(QStringLiteral("TK"));
}

} // namespace chartsupport
