#pragma once

#include "core/rgb.h"
#include "ui/data/datasidecontext.h"

#include <QObject>

#include <array>
#include <functional>
#include <vector>

class DownloaderOwner;
class QtCanvas;
class QWidget;

// The File: menu: the button "File:" (fileButton) and its eight entries reloadEntry, viewDataEntry, browseEntry,
// internetEntry, importFolderEntry, saveNetworkEntry, openNetworkEntry and evaluateEntry. A press on the button opens
// the menu and starts a drag that lasts until the button is released: meanwhile the entry under the pointer is
// highlighted, and the release is a drop on the control under the pointer. A drop on an entry runs the entry's handler;
// on the window, the background backgroundPlate, the display display or the status box statusBox it closes the menu; on
// mainPanel it hides browseEntry and viewDataEntry only; anywhere else the menu stays open, to be worked with ordinary
// moves and clicks. Pointer moves over the background or the display close it. Entry handlers and drops run once the
// mouse event that chose them has been handled.
class FileMenu : public QObject {
    Q_OBJECT

public:
    static constexpr Rgb highlightColour{80, 140, 200};

    FileMenu(const DataSideContext &context, DownloaderOwner &downloader);

    // What the entry does when it is clicked or the drag is dropped on it; an entry without a
    // handler does nothing.
    void setHandler(QWidget *entry, std::function<void()> handler);

    void showFileMenu();
    void hideFileMenu();
    // The entry in the highlight colour, every other entry in mainPanel's background colour.
    void highlightEntry(QWidget *entry);
    void clearHighlight();
    // Brings the downloader window to the front, loading it hidden when it is not loaded.
    void raiseDownloader();
    void fileButtonClicked();
    // The picture-box entries internetEntry and importFolderEntry cleared and their texts printed again.
    void printPictureEntries();
    // The reload entry's caption for the source in use (the tickers of tickerGroupBox from the
    // file of quoteFileBox or from the import folder), the entry as wide as its caption.
    void refreshCaptions();

    bool dragging() const { return dragging_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry {
        QWidget *control;
        std::function<void()> handler;
    };

    void watch(QWidget *control);
    bool entryEvent(Entry &entry, QEvent *event);
    bool buttonEvent(QEvent *event);
    bool pointerMoved(QObject *watched);
    void dragOver(QWidget *control);
    void drop(QWidget *control);
    void runLater(std::function<void()> action);
    QWidget *controlAt(QPointF globalPosition) const;
    Entry *entryOf(QObject *control);
    void recolour(QWidget *entry, Rgb colour);
    void printEntry(QtCanvas *picture);
    // The entries inside the display, drawn as pictures.
    std::array<QtCanvas *, 5> pictureEntries() const;

    DataSideContext context_;
    DownloaderOwner &downloader_;
    std::vector<Entry> entries_;
    bool dragging_ = false;
};
