#pragma once

#include "ui/data/datacontrols.h"
#include "ui/display/chartcontrols.h"
#include "ui/mainwindow/framesandcaptions.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/run/runpanel.h"

// Every control of the main window in one view, as a user meets them, whichever part works
// with each: tests press, type into and look at the window as a whole.
struct WindowControls : FramesAndCaptions, ChartControls, DataControls, RunPanel {};

inline WindowControls windowControls(const MainWindow &window)
{
    return {window.frames(), window.chart(), window.dataControls(), window.runPanel()};
}
