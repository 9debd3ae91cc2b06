#pragma once

#include "ui/data/datasidecontext.h"

#include <QObject>

#include <array>
#include <string>

class DownloaderOwner;
class FileMenu;
class FolderImportWindow;
class LoadController;
class ViewerOwner;

// What the loader reads, as the user chooses it: the File: menu entries " Browse for new file"
// (a file dialog), the reload entry reloadEntry, " Import from a folder" and " View loaded data", and
// the boxes of the file name (quoteFileBox), the related group of tickers (tickerGroupBox) and the four field
// positions (tickerPositionBox to volumePositionBox). The ticker chosen in tickerChooser and the focus
// entering or leaving tickerGroupBox go to the run.
class DataSource : public QObject {
    Q_OBJECT

public:
    static const std::string fileFilters;

    DataSource(const DataSideContext &context, FileMenu &fileMenu, LoadController &loader,
               FolderImportWindow &folderImport, DownloaderOwner &downloader, ViewerOwner &viewer);

    void browseForFile();
    void reloadQuotes();
    void importFolder();
    void viewLoadedData();
    // What follows the file dialog: quoteFileBox names the file (by its bare name when it lies in the
    // data folder), the source is a quote file, the menu closes and the file is loaded.
    void useChosenFile(const std::string &path);
    // A saved network's data: the file, ticker group and field positions put in their boxes and
    // loaded, the run left paused for the network to be put in place. True when it loaded.
    bool loadSavedData(const std::string &quoteFile, const std::string &tickerList,
                       const std::array<std::string, 4> &positions);
    // The quote file named on the command line, relative to the current directory or absolute,
    // taken as if chosen in the file dialog.
    void openStartFile(const QString &argument);

    void quoteFileKeyReleased();
    // The reload entry's caption follows the file name and the ticker list it loads, typed or set.
    void sourceTextEdited();
    // A key released after it changed the list's text.
    void tickerGroupTyped();
    // The downloader window's hand-back as it closes: quoteFileBox names the last quote file
    // again, a quote file once more when the download had named "Internet.txt".
    void restoreAfterDownloader();

    // "Your column settings are   tick:2,   date:1 (optional),   close: 6,   vol:7 (optional)".
    std::string fileDialogTitle() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectPositionBoxes();

    DataSideContext context_;
    FileMenu &fileMenu_;
    LoadController &loader_;
    FolderImportWindow &folderImport_;
    DownloaderOwner &downloader_;
    ViewerOwner &viewer_;
};
