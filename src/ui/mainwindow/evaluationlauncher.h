#pragma once

#include <QMetaObject>
#include <QObject>
#include <QRect>

#include <memory>
#include <optional>
#include <string>

class EvaluationWindow;
class FileChooser;
class MessageSink;
class QComboBox;
class QWidget;
class RunLoop;
class WindowRunHost;
struct EvaluationSetup;

// The File: menu's " Evaluate out of sample": the evaluation window, owned by the main window,
// opened on what the window shows (the loaded data, the chosen ticker, the days slider, the
// network's shape and the scroll bar held for as many passes as the network has run), and
// pausing the main window's run while it evaluates. The window follows the main window: each
// time it is opened from the menu, and while it is shown and idle, whenever the loaded data or
// the chosen ticker changes; an evaluation under way is left alone. It first opens beside the
// main window, hiding none of its controls, and from then on where the user put it, which is
// remembered from one run of the program to the next.
class EvaluationLauncher {
public:
    struct Parts {
        QWidget &window;          // the main window, the evaluation window's owner
        const QWidget &chartArea; // the main window's chart, which holds no control
        QComboBox &tickerChooser;
        RunLoop &loop;
        WindowRunHost &host;
        MessageSink &messages;
        FileChooser &chooser;
        const std::string &appDataPath;
    };

    explicit EvaluationLauncher(const Parts &parts);
    ~EvaluationLauncher();
    EvaluationLauncher(const EvaluationLauncher &) = delete;
    EvaluationLauncher &operator=(const EvaluationLauncher &) = delete;

    void open();
    // A load ended, replacing the loaded data: the window takes the new data once the handlers
    // under way are done, now when it is shown and idle, else when it is next opened.
    void dataReplaced();
    // The window's client area on the screen once it has been shown (where the user put it),
    // else the one given to restorePlace.
    [[nodiscard]] std::optional<QRect> place() const;
    // Where the window opens the first time, instead of beside the main window.
    void restorePlace(const std::optional<QRect> &place) { place_ = place; }
    // The window, once opened.
    EvaluationWindow *window() const { return evaluation_.get(); }

private:
    [[nodiscard]] std::string refusal() const;
    [[nodiscard]] EvaluationSetup setup() const;
    void followLater();
    void follow(bool fromMenu);
    void show();
    void placeBesideWindow();

    Parts parts_;
    std::unique_ptr<EvaluationWindow> evaluation_;
    std::optional<QRect> place_;
    bool shown_ = false;
    bool dataReplaced_ = false;
    bool followQueued_ = false;
    QObject context_; // the ticker list's connections and the follow's timer end with the launcher
};
