/*
 * Builds the main window's data side and passes the window's data calls on to it. createDataSide
 * makes the MainWindowDataSide and ties four File: menu entries to data source actions. The other
 * methods reach their parts through dataSide_, so createDataSide has to run before them. The
 * loaded-data viewer is made on first request, and closing the downloader puts the quote file box
 * back to the last quote file.
 */
#include "ui/mainwindow/mainwindowdataside.h"

#include "ui/mainwindow/mainwindow.h"
#include "ui/data/loadeddataviewer.h"
#include "ui/widgets/qtcanvas.h"
#include "ui/platform/latin1.h"
#include "ui/data/downloaderwindow.h"

#include <QLabel>
#include <QLineEdit>

void MainWindow::createDataSide()
{
    dataSide_ = std::make_unique<MainWindowDataSide>(*this);
    FileMenu &menu = dataSide_->fileMenu;
    DataSource &source = dataSide_->dataSource;
    menu.setHandler(controls_.reloadEntry, [&source] { source.reloadQuotes(); });
    menu.setHandler(controls_.viewDataEntry, [&source] { source.viewLoadedData(); });
    menu.setHandler(controls_.browseEntry, [&source] { source.browseForFile(); });
    menu.setHandler(controls_.importFolderEntry, [&source] { source.importFolder(); });
}

void MainWindow::loadQuotes()
{
    dataSide_->loader.loadQuotes();
}

void MainWindow::runFolderImport()
{
    dataSide_->folderImport.runFolderImport();
}

void MainWindow::hideFileMenu()
{
    dataSide_->fileMenu.hideFileMenu();
}

void MainWindow::raiseDownloader()
{
    dataSide_->fileMenu.raiseDownloader();
}

LoadController &MainWindow::loader()
{
    return dataSide_->loader;
}

FileMenu &MainWindow::fileMenu()
{
    return dataSide_->fileMenu;
}

DaysSlider &MainWindow::daysSlider()
{
    return dataSide_->daysSlider;
}

DataSource &MainWindow::dataSource()
{
    return dataSide_->dataSource;
}

LoadedDataViewer &MainWindow::viewer()
{
    // Made on the first call with the store and this window; later calls return the same viewer
    // while viewer_ still holds it.
    if (viewer_.isNull())
        viewer_ = new LoadedDataViewer(store, this);
    return *viewer_;
}

// Closing unloads the window; the next raiseDownloader loads it afresh.
void MainWindow::closeDownloader()
{
    if (downloader_.isNull())
        return;
    DownloaderWindow *window = downloader_;
    // downloader_ is cleared before the close and deletion, so nothing reached during them finds
    // the old window through it.
    downloader_.clear();
    window->close();
    window->deleteLater();
    restoreFromDownloader();
}

void MainWindow::restoreFromDownloader()
{
    // A box that still shows Internet.txt switches the source kind back to the quote file before
    // the box is reset.
    if (toLatin1(controls_.quoteFileBox->text()) == "Internet.txt")
        store.sourceKind = SourceKind::quoteFile;
    controls_.quoteFileBox->setText(fromLatin1(store.lastQuoteFile));
    refreshFileMenu();
}
