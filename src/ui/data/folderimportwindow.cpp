#include "ui/data/folderimportwindow.h"

#include "core/datafolder.h"
#include "core/folderimport.h"
#include "core/messagesink.h"
#include "ui/data/datasource.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/platform/latin1.h"
#include "ui/data/progressobserver.h"
#include "ui/widgets/qtcanvas.h"

#include <QLineEdit>

namespace
{

const QString combinedFile = QStringLiteral("Combined.txt");

} // namespace

FolderImportWindow::FolderImportWindow(MainWindow &form) : form_(form)
{
}

void FolderImportWindow::runFolderImport()
{
    MarketDataStore &store = form_.store;
    if (store.promptForFolder)
        askForFolder();
    if (store.csvFolder.empty()) {
        form_.hideFileMenu();
        return;
    }
    if (!importFiles())
        return;
    MainWindowControls &c = form_.controls();
    store.lastQuoteFile = toLatin1(c.quoteFileBox->text());
    c.quoteFileBox->setText(combinedFile);
    store.sourceKind = SourceKind::csvFolder;
    form_.loadQuotes();
}

void FolderImportWindow::askForFolder()
{
    const MainWindowControls &c = form_.controls();
    MarketDataStore &store = form_.store;
    const std::string tickerPosition = toLatin1(c.tickerPositionBox->text()), datePosition = toLatin1(c.datePositionBox->text());
    const std::string closePosition = toLatin1(c.closePositionBox->text()), volumePosition = toLatin1(c.volumePositionBox->text());
    if (!FolderImport::positionsAllowImport(tickerPosition, datePosition, closePosition, volumePosition)) {
        form_.messages.showMessage(FolderImport::positionMessage);
        store.csvFolder.clear();
        return;
    }
    store.csvFolder =
        form_.dataSource().browseFolder(&form_, FolderImport::dialogTitle(tickerPosition, datePosition, closePosition, volumePosition));
    store.promptForFolder = true;
}

// Combined.txt from the folder's files; false when the import failed and has said why.
bool FolderImportWindow::importFiles()
{
    MainWindowControls &c = form_.controls();
    c.quoteFileBox->setText(combinedFile);
    ProgressObserver progress(c.statusBox, c.progressStrip);
    const ImportOutcome outcome = FolderImport::runFolderImport(
        {toLatin1(c.tickerGroupBox->text()), form_.store.csvFolder, datafolder::folderPath(form_.appDataPath)},
        progress);
    if (!outcome.failed())
        return true;
    c.progressStrip->clear();
    c.statusBox->clear();
    form_.messages.showMessage(outcome.failureMessage);
    return false;
}
