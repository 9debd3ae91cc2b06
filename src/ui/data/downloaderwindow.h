#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The downloader window's controls.
struct DownloaderControls {
    QLabel *tickersCaption = nullptr;       // "    Tickers"
    QLineEdit *tickerListBox = nullptr;     // ticker list, comma-separated
    QLabel *dateCaption = nullptr;          // "    Today's date"
    QLabel *dateHeadings = nullptr;         // headings over the date boxes
    QLineEdit *monthBox = nullptr;          // month
    QLineEdit *dayBox = nullptr;            // day
    QLineEdit *yearBox = nullptr;           // year
    QPushButton *loadButton = nullptr;      // "Load"
    QLineEdit *downloadStatusBox = nullptr; // status
};

// The downloader window downloader, owned by the main window: the tickers and the end date of a
// download, and its "Load" button.
class DownloaderWindow : public QWidget {
    Q_OBJECT

public:
    explicit DownloaderWindow(QWidget *owner);

    DownloaderControls &controls() { return controls_; }

    // Start-up, run at creation and again each time the window is opened: today's date into the
    // date boxes, the window's size, and no download running.
    void startUp();

    bool downloadRunning = false;

private:
    void createTickerControls();
    void createDateControls();
    void createRunControls();

    DownloaderControls controls_;
};
