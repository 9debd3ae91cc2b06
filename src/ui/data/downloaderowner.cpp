#include "ui/data/downloaderowner.h"

#include "ui/data/downloaderwindow.h"

DownloaderOwner::DownloaderOwner(QWidget &owner, std::function<void()> handBack)
    : owner_(owner), handBack_(std::move(handBack))
{
}

DownloaderWindow &DownloaderOwner::window()
{
    if (window_.isNull())
        window_ = new DownloaderWindow(&owner_);
    return *window_;
}

void DownloaderOwner::raise()
{
    window().raise();
}

// Closing unloads the window; the next raise loads it afresh.
void DownloaderOwner::close()
{
    if (window_.isNull())
        return;
    DownloaderWindow *window = window_;
    window_.clear();
    window->close();
    window->deleteLater();
    handBack_();
}
