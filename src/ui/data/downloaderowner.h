#pragma once

#include <QPointer>

#include <functional>

class DownloaderWindow;
class QWidget;

// The downloader window's life beside the main window: loaded (created hidden, its start-up run)
// when first touched, unloaded when closed, its closing handing the file name and the File: menu
// captions back to the window.
class DownloaderOwner {
public:
    DownloaderOwner(QWidget &owner, std::function<void()> handBack);

    // The window; touching it when it is not loaded loads it.
    DownloaderWindow &window();
    // Brings the window to the front, loading it hidden when it is not loaded.
    void raise();
    // Closes the window when it is loaded, then hands back; raise loads it again.
    void close();

private:
    QWidget &owner_;
    std::function<void()> handBack_;
    QPointer<DownloaderWindow> window_;
};
