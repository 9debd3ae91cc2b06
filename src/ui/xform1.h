#pragma once

#include <QWidget>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

// The downloader window's controls.
struct XForm1Controls {
    QLabel *xLabel1 = nullptr;       // "    Tickers"
    QLineEdit *xText9 = nullptr;     // ticker list, comma-separated
    QLabel *xLabel3 = nullptr;       // "    Today's date"
    QLabel *xLabel2 = nullptr;       // headings over the date boxes
    QLineEdit *xText7 = nullptr;     // month
    QLineEdit *xText8 = nullptr;     // day
    QLineEdit *xText3 = nullptr;     // year
    QPushButton *xCommand1 = nullptr; // "Load"
    QLineEdit *xText1 = nullptr;     // status
};

// The downloader window xForm1, owned by the main window: the tickers and the end date of a
// download, and its "Load" button.
class XForm1 : public QWidget {
    Q_OBJECT

public:
    explicit XForm1(QWidget *owner);

    XForm1Controls &controls() { return controls_; }

    // Start-up, run at creation and again each time the window is opened: today's date into the
    // date boxes, the data folder, the window's size, and no download running.
    void Form_Load();

    std::string appDataPath;
    std::string downloadState = "done";

private:
    void createTickerControls();
    void createDateControls();
    void createRunControls();

    XForm1Controls controls_;
};
