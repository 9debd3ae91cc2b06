#pragma once

#include "display/chartquotes.h"

#include "net/runloop.h"
#include "ui/mainwindow/mainwindow.h"

#include <QComboBox>

#include <string>
#include <vector>

namespace chartsupport {

// A load handed over to the window as its load does: the data into the store, the run's part,
// the ticker list.
inline void loadInto(MainWindow &form, const std::vector<std::string> &tickers, int days)
{
    LoadOutcome outcome = loadOutcome(tickers, days);
    outcome.applyTo(form.store());
    form.store().loadState = LoadState::done;
    form.runLoop().finishLoad(outcome.yieldedData());
    QComboBox *list = form.controls().tickerChooser;
    list->clear();
    for (const std::string &ticker : tickers)
        list->addItem(QString::fromStdString(ticker));
    list->setEditText(QStringLiteral("TK"));
}

} // namespace chartsupport
