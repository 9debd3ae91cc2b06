#include "ui/data/internetsource.h"

#include "core/datafolder.h"
#include "core/marketdatastore.h"
#include "download/downloadobserver.h"
#include "download/downloadservice.h"
#include "download/leftoverscratch.h"
#include "ui/data/downloaderowner.h"
#include "ui/data/downloaderwindow.h"
#include "ui/data/loadcontroller.h"
#include "ui/platform/colours.h"
#include "ui/platform/eventpump.h"
#include "ui/platform/latin1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <cstdio>

namespace {

const QString internetFile = QStringLiteral("Internet.txt");

void showStatus(DownloaderWindow &window, Rgb colour, const std::string &text)
{
    colours::setForeColor(window.controls().downloadStatusBox, colour);
    window.controls().downloadStatusBox->setText(fromLatin1(text));
}

// The run's view of its window: the date boxes, the ticker line, and the stop once it closes.
class WindowWatch : public DownloadObserver {
public:
    WindowWatch(DownloaderWindow &window, NetworkFetcher &fetcher) : window_(&window)
    {
        closing_ = QObject::connect(&window, &DownloaderWindow::closed, &window, [this, &fetcher] {
            window_.clear();
            fetcher.abort();
        });
    }
    ~WindowWatch() override { QObject::disconnect(closing_); }
    WindowWatch(const WindowWatch &) = delete;
    WindowWatch &operator=(const WindowWatch &) = delete;

    DateBoxes dateBoxes() override
    {
        const DownloaderControls &c = window_->controls();
        return {toLatin1(c.monthBox->text()), toLatin1(c.dayBox->text()), toLatin1(c.yearBox->text())};
    }

    void tickerStarted(const std::string &ticker, int number, int count) override
    {
        show(ticker + " (" + std::to_string(number) + " of " + std::to_string(count) + ")");
    }

    // Standard error keeps the whole run's account; the progress line shows the latest line above
    // the list's limits.
    void overLimit(const std::string &line) override
    {
        std::fprintf(stderr, "%s\n", line.c_str());
        limits_ += "\n" + line;
        show({});
    }

    void report(const std::string &line) override
    {
        std::fprintf(stderr, "%s\n", line.c_str());
        show(line);
    }

    bool pump() override
    {
        processEvents();
        return !window_.isNull();
    }

    DownloaderWindow *window() const { return window_; }

private:
    void show(const std::string &line) { window_->controls().progressLine->setText(fromLatin1(line + limits_)); }

    QPointer<DownloaderWindow> window_;
    QMetaObject::Connection closing_;
    std::string limits_; // each limit on a line of its own
};

} // namespace

InternetSource::InternetSource(const DataSideContext &context, LoadController &loader, DownloaderOwner &downloader)
    : context_(context), loader_(loader), downloader_(downloader)
{
}

void InternetSource::openDownloader()
{
    // Starting the window afresh under a running download would start a second run inside the
    // first, both writing the same files: the entry only brings the busy window to the front.
    if (downloader_.downloading()) {
        downloader_.window().show();
        downloader_.window().raise();
        downloader_.window().activateWindow();
        return;
    }
    const DataControls &c = context_.controls;
    if (c.quoteFileBox->text() != internetFile)
        context_.store.lastQuoteFile = toLatin1(c.quoteFileBox->text());
    c.tickerPositionBox->setText(QStringLiteral("2"));
    c.datePositionBox->setText(QStringLiteral("1"));
    c.closePositionBox->setText(QStringLiteral("6"));
    c.volumePositionBox->setText(QStringLiteral("7"));
    c.quoteFileBox->setText(internetFile);
    // "Internet.txt" keeps the previous download until a run has something to put in its place.
    DownloaderWindow &window = downloader_.window();
    window.startUp();
    window.show();
    window.raise();
    window.activateWindow();
    window.showTickerList(c.tickerGroupBox->text());
    window.raise();
}

void InternetSource::copyTickerList()
{
    context_.controls.tickerGroupBox->setText(downloader_.window().controls().tickerListBox->text());
}

// Run from the event loop, not from within the press, so that closing the window during the run
// never deletes a control whose handler is still under way.
void InternetSource::download()
{
    const QPointer<DownloaderWindow> pressed = &downloader_.window();
    QTimer::singleShot(0, this, [this, pressed] {
        if (downloader_.holds(pressed))
            runDownload(*pressed);
    });
}

void InternetSource::runDownload(DownloaderWindow &window)
{
    if (window.downloadRunning)
        return;
    window.downloadRunning = true;
    context_.controls.quoteFileBox->setText(internetFile);
    showStatus(window, palette::lightBlue, "Searching...");
    WindowWatch watch(window, fetcher_);
    if (!watch.pump())
        return;
    removeLeftoverScratchFile(context_.appDataPath);
    DownloadService service(hosts_, fetcher_);
    const DownloadRequest request{toLatin1(window.controls().tickerListBox->text()), quoteFilePath(), true};
    const DownloadOutcome outcome = service.run(request, watch);
    if (DownloaderWindow *open = watch.window())
        showOutcome(*open, outcome);
}

void InternetSource::showOutcome(DownloaderWindow &window, const DownloadOutcome &outcome)
{
    // After a missing ticker the progress line keeps the run's last line: which tickers came.
    if (outcome.end != DownloadOutcome::End::noConnection)
        window.controls().progressLine->clear();
    switch (outcome.end) {
    case DownloadOutcome::End::done:
        showStatus(window, palette::green, "Done");
        loader_.loadQuotes();
        return;
    case DownloadOutcome::End::noConnection:
        showStatus(window, palette::lightRed, "No connection");
        break;
    case DownloadOutcome::End::noTickers:
        showStatus(window, palette::lightRed, "No tickers");
        break;
    case DownloadOutcome::End::fileFailed:
        showStatus(window, palette::lightRed, "Cannot write " + DownloadService::quoteFileName());
        break;
    case DownloadOutcome::End::stopped: // only when the window has closed
        return;
    }
    window.downloadRunning = false;
}

std::string InternetSource::quoteFilePath() const
{
    return datafolder::filePath(context_.appDataPath, DownloadService::quoteFileName());
}
