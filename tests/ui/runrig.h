#pragma once

#include "mainwindowfixture.h"
#include "test_chart_support.h"
#include "windowcontrols.h"

#include "display/displaypower.h"
#include "net/runloop.h"
#include "ui/run/windowrunhost.h"

#include <functional>

// A started window holding two tickers over 80 days, its display on and its pauses instant;
// a script runs at the pause that ends each day.
struct RunRig {
    MainWindowFixture fixture;
    MainWindow &mainWindow = fixture.mainWindow();
    const WindowControls c = windowControls(mainWindow);
    std::function<void(int day)> atDayEnd;

    RunRig()
    {
        mainWindow.startUp();
        chartsupport::loadInto(mainWindow, {"AAA", "BBB"}, 80);
        mainWindow.runHost().power().lightAtOnce();
        mainWindow.runHost().setPause([this](int) {
            if (atDayEnd)
                atDayEnd(mainWindow.runLoop().state().currentDay);
        });
    }

    const RunState &state() const { return mainWindow.runLoop().state(); }
};
