#pragma once

#include "core/messagesink.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/platform/filechooser.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A main window whose data folder is a fresh temporary folder, with messages and dialogs
// recorded instead of shown and the program's end only counted.
class MainWindowFixture {
public:
    struct Messages : MessageSink {
        std::vector<std::string> texts;
        std::function<void()> whileShown; // runs while each message is up, as a modal box would let it
        void showMessage(const std::string &text) override
        {
            texts.push_back(text);
            if (whileShown)
                whileShown();
        }
    };
    // Answers every file dialog with `file` or `saveFile` (none unless a test sets them), or an
    // open dialog with the answer `fileByTitle` holds for its title; `titles` lists the open dialogs.
    struct FixedChoices : FileChooser {
        std::optional<std::string> file;
        std::optional<std::string> saveFile;
        std::map<std::string, std::optional<std::string>> fileByTitle;
        std::vector<std::string> titles;
        std::optional<std::string> chooseFile(QWidget *, const std::string &title, const std::string &,
                                              const std::string &) override
        {
            titles.push_back(title);
            const auto answer = fileByTitle.find(title);
            return answer != fileByTitle.end() ? answer->second : file;
        }
        std::optional<std::string> chooseSaveFile(QWidget *, const std::string &, const std::string &,
                                                  const std::string &, const std::string &) override
        {
            return saveFile;
        }
        std::optional<std::string> chooseFolder(QWidget *, const std::string &, const std::string &) override
        {
            return std::nullopt;
        }
    };

    MainWindowFixture() { qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit()); }

    MainWindow &mainWindow()
    {
        if (!mainWindow_)
            mainWindow_ = std::make_unique<MainWindow>(messages, chooser, [this] { ++programEnds; });
        return *mainWindow_;
    }

    QString settingsPath() const { return dataHome.filePath("Orvenix/orvenix.ini"); }

    QTemporaryDir dataHome;
    Messages messages;
    FixedChoices chooser;
    int programEnds = 0;

private:
    std::unique_ptr<MainWindow> mainWindow_;
};
