#pragma once

#include <QPointer>

class LoadedDataViewer;
class QWidget;
struct MarketDataStore;

// The loaded-data viewer beside the main window, created hidden when first touched.
class ViewerOwner {
public:
    ViewerOwner(MarketDataStore &store, QWidget &owner);

    // The viewer; touching it when it does not exist creates it, hidden.
    LoadedDataViewer &window();

private:
    MarketDataStore &store_;
    QWidget &owner_;
    QPointer<LoadedDataViewer> window_;
};
