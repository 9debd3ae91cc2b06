#pragma once

#include "mainwindowfixture.h"
#include "windowcontrols.h"

#include "display/displaypower.h"
#include "net/runloop.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/platform/colours.h"
#include "ui/run/windowrunhost.h"
#include "ui/widgets/qtcanvas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// A started main window in a fresh data folder whose dialogs answer as the test says (nothing
// until told), with messages recorded. The display is on, and a run that starts is paused at its
// first yield, so a load that ends in Run/Pause returns.
class DataSideFixture {
public:
    struct Choices : FileChooser {
        std::optional<std::string> file;
        std::optional<std::string> folder;
        std::optional<std::string> saveFile;
        std::vector<std::string> titles;
        std::string startFolder; // where the last file dialog or folder browser opened
        std::string filters;

        std::optional<std::string> chooseFile(QWidget *, const std::string &title, const std::string &start,
                                              const std::string &fileFilters) override
        {
            titles.push_back(title);
            startFolder = start;
            filters = fileFilters;
            return file;
        }
        std::optional<std::string> chooseSaveFile(QWidget *, const std::string &title, const std::string &,
                                                  const std::string &, const std::string &) override
        {
            titles.push_back(title);
            return saveFile;
        }
        std::optional<std::string> chooseFolder(QWidget *, const std::string &title, const std::string &start) override
        {
            titles.push_back(title);
            startFolder = start;
            return folder;
        }
    };

    DataSideFixture()
    {
        qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
        start();
        QObject::connect(&pauser_, &QTimer::timeout, [this] { mainWindow_->runLoop().pause(); });
        pauser_.start(0);
    }

    // Closes the window, which saves the settings, and starts the program again on them.
    void restart()
    {
        mainWindow_->close();
        start();
    }

    MainWindow &mainWindow() { return *mainWindow_; }
    WindowControls controls() const { return windowControls(*mainWindow_); }

    std::string dataFolder() const { return dataHome.filePath(QStringLiteral("Orvenix")).toStdString(); }

    void openFileMenu()
    {
        const WindowControls c = windowControls(*mainWindow_);
        for (QWidget *entry : std::initializer_list<QWidget *>{c.browseEntry, c.viewDataEntry, c.reloadEntry,
                                                               c.internetEntry, c.importFolderEntry})
            entry->show();
    }

    // A quote file among the test's files, named in quoteFileBox, with the tickers in tickerGroupBox; its path.
    std::string useQuoteFile(const QString &name, const QByteArray &bytes, const QString &tickers)
    {
        const std::string path = writeFile(files, name, bytes);
        windowControls(*mainWindow_).quoteFileBox->setText(QString::fromStdString(path));
        windowControls(*mainWindow_).tickerGroupBox->setText(tickers);
        return path;
    }

    // Writes a file below the given folder and answers its full path.
    static std::string writeFile(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
    {
        const QString path = folder.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path.toStdString();
    }

    QTemporaryDir dataHome;
    QTemporaryDir files;
    MainWindowFixture::Messages messages;
    Choices choices;

private:
    void start()
    {
        mainWindow_ = std::make_unique<MainWindow>(messages, choices, [] {});
        mainWindow_->startUp();
        mainWindow_->runHost().power().lightAtOnce();
    }

    std::unique_ptr<MainWindow> mainWindow_;
    QTimer pauser_;
};
