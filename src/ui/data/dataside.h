#pragma once

#include "ui/data/datasidecontext.h"
#include "ui/data/datasource.h"
#include "ui/data/downloaderowner.h"
#include "ui/data/filemenu.h"
#include "ui/data/folderimportwindow.h"
#include "ui/data/internetsource.h"
#include "ui/data/loadcontroller.h"
#include "ui/data/quotefiledrops.h"
#include "ui/data/viewerowner.h"

// The parts of the main window that choose, load and show the quote data, built in the order
// in which they use each other; the File: menu's entries run the data source's handlers. Built
// once the window's controls exist, since file drops watch its boxes.
class DataSide {
public:
    explicit DataSide(const DataSideContext &context);

    DownloaderOwner &downloader() { return downloader_; }
    ViewerOwner &viewer() { return viewer_; }
    FileMenu &fileMenu() { return fileMenu_; }
    LoadController &loader() { return loader_; }
    FolderImportWindow &folderImport() { return folderImport_; }
    DataSource &dataSource() { return dataSource_; }
    InternetSource &internetSource() { return internetSource_; }
    QuoteFileDrops &drops() { return drops_; }

private:
    DownloaderOwner downloader_;
    ViewerOwner viewer_;
    FileMenu fileMenu_;
    LoadController loader_;
    FolderImportWindow folderImport_;
    DataSource dataSource_;
    InternetSource internetSource_;
    QuoteFileDrops drops_;
};
