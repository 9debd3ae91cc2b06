#pragma once

#include <memory>
#include <string>

class EvaluationWindow;
class FileChooser;
class MessageSink;
class QWidget;
class RunLoop;
class WindowRunHost;
struct EvaluationSetup;

// The File: menu's " Evaluate out of sample": the evaluation window, owned by the main window,
// opened on what the window shows (the loaded data, the chosen ticker, the days slider, the
// network's shape and the scroll bar held for as many passes as the network has run), and
// pausing the main window's run while it evaluates. Opened again, it takes the window's data
// anew unless an evaluation is running, which it only brings to the front.
class EvaluationLauncher {
public:
    EvaluationLauncher(QWidget &window, RunLoop &loop, WindowRunHost &host, MessageSink &messages, FileChooser &chooser,
                       const std::string &appDataPath);
    ~EvaluationLauncher();

    void open();
    // The window, once opened.
    EvaluationWindow *window() const { return evaluation_.get(); }

private:
    EvaluationSetup setup() const;

    QWidget &window_;
    RunLoop &loop_;
    WindowRunHost &host_;
    MessageSink &messages_;
    FileChooser &chooser_;
    const std::string &appDataPath_;
    std::unique_ptr<EvaluationWindow> evaluation_;
};
