#pragma once

#include <QWidget>

struct MarketDataStore;
class QPlainTextEdit;
class QPushButton;

struct LoadedDataViewerControls {
    QPlainTextEdit *pageBox = nullptr;         // the page on show, both scroll bars
    QPushButton *previousPageButton = nullptr; // "Previous page"
    QPushButton *nextPageButton = nullptr;     // "Next page"
};

// The loaded-data viewer: the quote lines the last load took from its file, one page of the
// store's viewerText (65535 characters) at a time. A modeless window owned by the main window;
// the page in view is the store's viewerPage, so the buttons page through the latest load's text
// even while the window stays open across a new load. Escape closes it.
class LoadedDataViewer : public QWidget {
    Q_OBJECT

public:
    LoadedDataViewer(MarketDataStore &store, QWidget *owner);

    LoadedDataViewerControls &controls() { return controls_; }

    // Page 0 under the caption "Contents of  " + loadedFileName, with the page buttons when the
    // text has more than one page, shown in front of the main window.
    void showLoadedData();
    void showNextPage();
    void showPreviousPage();
    // The text box fills the window, below the strip of the page buttons when they show.
    void layOut();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showPage();

    MarketDataStore &store_;
    LoadedDataViewerControls controls_;
};
