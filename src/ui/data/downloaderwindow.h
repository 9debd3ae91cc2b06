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
    QLabel *progressLine = nullptr;         // the ticker being fetched during a download, the list's limits
};

// The downloader window, owned by the main window (a child window of it for the window manager,
// kept above it, not modal), of a fixed size: the tickers and the end date of a download, and its
// "Load" button, pressed also by Return in the ticker list or a date box.
class DownloaderWindow : public QWidget {
    Q_OBJECT

signals:
    void loadPressed();
    // A key released in the ticker list.
    void tickersTyped();
    // The pointer or a drag over the window's background.
    void pointerArrived();
    // The window closes, by the user or by its owner.
    void closed();

public:
    explicit DownloaderWindow(QWidget *owner);

    DownloaderControls &controls() { return controls_; }

    // Start-up, run at creation and again each time the window is opened: today's date into the
    // date boxes, the window's size, and no download running.
    void startUp();
    // The ticker list shown from its start, as a restored list in the main window is.
    void showTickerList(const QString &tickers);

    // A download was started since the last start-up; a second press of "Load" does nothing.
    bool downloadRunning = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createTickerControls();
    void createDateControls();
    void createRunControls();
    void pressLoadOnReturn();

    DownloaderControls controls_;
};
