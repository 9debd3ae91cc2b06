/*
 * Builds a Form1 for tests. Its data folder is a fresh temporary folder, its messages are kept in
 * a list, every file or folder dialog returns no choice, and each end of the program is only
 * counted. The constructor sets the environment before form() first builds the window, and the
 * window is created lazily on that first call.
 */
#pragma once

#include "core/messagesink.h"
#include "ui/filechooser.h"
#include "ui/form1.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

// A main window whose data folder is a fresh temporary folder, with messages and dialogs
// recorded instead of shown and the program's end only counted.
class Form1Fixture {
public:
    struct Messages : MessageSink {
        std::vector<std::string> texts;
        void showMessage(const std::string &text) override { texts.push_back(text); }
    };
    struct NoChoices : FileChooser {
        std::optional<std::string> chooseFile(QWidget *, const std::string &, const std::string &,
                                              const std::string &) override
        {
            return std::nullopt;
        }
        std::optional<std::string> chooseFolder(QWidget *, const std::string &, const std::string &) override
        {
            return std::nullopt;
        }
    };

    // The body runs after dataHome already exists, because members are initialised first; the
    // variable then holds for the whole process.
    Form1Fixture() { qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit()); }

    Form1 &form()
    {
        // Built on first use, so a test can change messages or chooser before the window takes
        // references to them.
        if (!form_)
            form_ = std::make_unique<Form1>(messages, chooser, [this] { ++programEnds; });
        return *form_;
    }

    QString settingsPath() const { return dataHome.filePath("Orvenix/orvenix.ini"); }

    QTemporaryDir dataHome;
    Messages messages;
    NoChoices chooser;
    int programEnds = 0;

private:
    std::unique_ptr<Form1> form_;
};
