/*
 * Creates the loaded-data viewer on first use, hidden and owned by the main window. The QPointer
 * turns null if the viewer is deleted, so a later call creates a new one.
 */
#include "ui/data/viewerowner.h"

#include "ui/data/loadeddataviewer.h"

ViewerOwner::ViewerOwner(MarketDataStore &store, QWidget &owner) : store_(store), owner_(owner)
{
}

LoadedDataViewer &ViewerOwner::window()
{
    if (window_.isNull())
        window_ = new LoadedDataViewer(store_, &owner_);
    return *window_;
}
