#include "ui/data/downloaderowner.h"

#include "ui/data/downloaderwindow.h"

DownloaderOwner::DownloaderOwner(QWidget &owner, DownloaderHooks hooks) : owner_(owner), hooks_(std::move(hooks))
{
}

DownloaderWindow &DownloaderOwner::window()
{
    if (window_.isNull()) {
        window_ = new DownloaderWindow(&owner_);
        const auto forward = [](const std::function<void()> &hook) { return [&hook] { hook(); }; };
        QObject::connect(window_, &DownloaderWindow::loadPressed, window_, forward(hooks_.loadPressed));
        QObject::connect(window_, &DownloaderWindow::tickersTyped, window_, forward(hooks_.tickersTyped));
        QObject::connect(window_, &DownloaderWindow::pointerArrived, window_, forward(hooks_.pointerArrived));
        QObject::connect(window_, &DownloaderWindow::closed, window_, [this] { close(); });
    }
    return *window_;
}

bool DownloaderOwner::holds(const DownloaderWindow *window) const
{
    return window != nullptr && window_.data() == window;
}

bool DownloaderOwner::downloading() const
{
    return !window_.isNull() && window_->downloadRunning;
}

void DownloaderOwner::raise()
{
    window().raise();
}

// Closing unloads the window; the next raise loads it afresh. The user's close arrives here
// through the window's closed signal, and this close's own close of the window finds it gone.
void DownloaderOwner::close()
{
    if (window_.isNull())
        return;
    DownloaderWindow *window = window_;
    window_.clear();
    window->close();
    window->deleteLater();
    hooks_.handBack();
}
