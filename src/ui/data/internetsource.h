#pragma once

#include "download/networkfetcher.h"
#include "download/servicehosts.h"
#include "ui/data/datasidecontext.h"

#include <QObject>

#include <string>

class DownloaderOwner;
class DownloaderWindow;
class LoadController;
struct DownloadOutcome;

// The internet as a quote source: the File: menu entry " Load tickers from the internet" opens
// the downloader window, whose "Load" downloads the tickers into "Internet.txt" and loads that
// file as the main window loads any quote file. Closing the window stops a download at its next
// event pump; nothing is loaded then.
class InternetSource : public QObject {
    Q_OBJECT

public:
    InternetSource(const DataSideContext &context, LoadController &loader, DownloaderOwner &downloader);

    // The main window switches to "Internet.txt" (kept as it is) with its column positions, and the
    // downloader window opens with the related group of tickers.
    void openDownloader();
    // The download run, started once the press that asked for it has been handled.
    void download();
    // The downloader's ticker list into the main window's related group of tickers.
    void copyTickerList();

    // Where the services are asked (tests point them at a loopback server).
    void setServiceHosts(ServiceHosts hosts) { hosts_ = std::move(hosts); }
    NetworkFetcher &fetcher() { return fetcher_; }

private:
    void runDownload(DownloaderWindow &window);
    void showOutcome(DownloaderWindow &window, const DownloadOutcome &outcome);
    std::string quoteFilePath() const;

    DataSideContext context_;
    LoadController &loader_;
    DownloaderOwner &downloader_;
    ServiceHosts hosts_ = ServiceHosts::current();
    NetworkFetcher fetcher_;
};
