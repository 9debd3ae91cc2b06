#pragma once

#include <QPointer>

#include <functional>

class DownloaderWindow;
class QWidget;

// What the main window does when the downloader window acts.
struct DownloaderHooks {
    std::function<void()> handBack;       // the window closed: the file name and captions back
    std::function<void()> loadPressed;    // "Load"
    std::function<void()> tickersTyped;   // a key released in the ticker list
    std::function<void()> pointerArrived; // the pointer or a drag over the window
};

// The downloader window's life beside the main window: loaded (created hidden, its start-up run)
// when first touched, unloaded when closed by the user or the main window, its closing handing
// the file name and the File: menu captions back to the window.
class DownloaderOwner {
public:
    DownloaderOwner(QWidget &owner, DownloaderHooks hooks);

    // The window; touching it when it is not loaded loads it.
    DownloaderWindow &window();
    // Brings the window to the front, loading it hidden when it is not loaded.
    void raise();
    // Closes the window when it is loaded, then hands back; raise loads it again.
    void close();
    // True while the window is the one loaded (not closed since).
    bool holds(const DownloaderWindow *window) const;
    // True while the loaded window's download is under way.
    bool downloading() const;

private:
    QWidget &owner_;
    DownloaderHooks hooks_;
    QPointer<DownloaderWindow> window_;
};
