#include "ui/data/dataside.h"

#include "ui/widgets/qtcanvas.h"

#include <QLabel>

// Builds the data parts in member order, each given references to the parts built before it, then
// routes four File: menu entries to the data source and the internet entry to the internet source.
// The downloader's hooks name members built after it. This works because a hook runs only when its
// window acts: closing restores the file name, Load downloads, typed tickers are copied, and the
// pointer's arrival closes the menu.
DataSide::DataSide(const DataSideContext &context)
    : downloader_(context.window,
                  {[this] { dataSource_.restoreAfterDownloader(); }, [this] { internetSource_.download(); },
                   [this] { internetSource_.copyTickerList(); }, [this] { fileMenu_.hideFileMenu(); }}),
      viewer_(context.store, context.window), fileMenu_(context, downloader_),
      loader_(context, fileMenu_, downloader_, viewer_), folderImport_(context, fileMenu_, loader_),
      dataSource_(context, fileMenu_, loader_, folderImport_, downloader_, viewer_),
      internetSource_(context, loader_, downloader_), drops_(context.window, dataSource_, folderImport_)
{
    const DataControls &c = context.controls;
    DataSource &source = dataSource_;
    fileMenu_.setHandler(c.reloadEntry, [&source] { source.reloadQuotes(); });
    fileMenu_.setHandler(c.viewDataEntry, [&source] { source.viewLoadedData(); });
    fileMenu_.setHandler(c.browseEntry, [&source] { source.browseForFile(); });
    fileMenu_.setHandler(c.importFolderEntry, [&source] { source.importFolder(); });
    fileMenu_.setHandler(c.internetEntry, [this] { internetSource_.openDownloader(); });
}
