#include "ui/data/folderimportwindow.h"

#include "core/datafolder.h"
#include "core/folderimport.h"
#include "core/marketdatastore.h"
#include "core/messagesink.h"
#include "ui/data/filemenu.h"
#include "ui/data/loadcontroller.h"
#include "ui/data/progressobserver.h"
#include "ui/platform/filechooser.h"
#include "ui/platform/filenames.h"
#include "ui/platform/latin1.h"
#include "ui/widgets/qtcanvas.h"

#include <QLineEdit>
#include <QStandardPaths>

namespace {

const QString combinedFile = QStringLiteral("Combined.txt");

} // namespace

FolderImportWindow::FolderImportWindow(const DataSideContext &context, FileMenu &fileMenu, LoadController &loader)
    : context_(context), fileMenu_(fileMenu), loader_(loader)
{
}

void FolderImportWindow::runFolderImport()
{
    MarketDataStore &store = context_.store;
    if (store.promptForFolder)
        askForFolder();
    if (store.csvFolder.empty()) {
        fileMenu_.hideFileMenu();
        return;
    }
    if (!importFiles())
        return;
    const DataControls &c = context_.controls;
    store.lastQuoteFile = toFileName(c.quoteFileBox->text());
    c.quoteFileBox->setText(combinedFile);
    store.sourceKind = SourceKind::csvFolder;
    loader_.loadQuotes();
}

void FolderImportWindow::importFolder(const std::string &folder)
{
    MarketDataStore &store = context_.store;
    if (!positionsAllowImport())
        return;
    store.csvFolder = folder;
    store.promptForFolder = false;
    runFolderImport();
    store.promptForFolder = true;
}

std::array<std::string, 4> FolderImportWindow::positionTexts() const
{
    const DataControls &c = context_.controls;
    return {toLatin1(c.tickerPositionBox->text()), toLatin1(c.datePositionBox->text()),
            toLatin1(c.closePositionBox->text()), toLatin1(c.volumePositionBox->text())};
}

bool FolderImportWindow::positionsAllowImport()
{
    const auto [ticker, date, close, volume] = positionTexts();
    if (FolderImport::positionsAllowImport(ticker, date, close, volume))
        return true;
    context_.messages.showMessage(FolderImport::positionMessage);
    context_.store.csvFolder.clear();
    return false;
}

void FolderImportWindow::askForFolder()
{
    MarketDataStore &store = context_.store;
    if (!positionsAllowImport())
        return;
    const auto [ticker, date, close, volume] = positionTexts();
    store.csvFolder = browseFolder(FolderImport::folderPrompt(ticker, date, close, volume));
    store.promptForFolder = true;
}

// Combined.txt from the folder's files; false when the import failed and has said why.
bool FolderImportWindow::importFiles()
{
    const DataControls &c = context_.controls;
    c.quoteFileBox->setText(combinedFile);
    ProgressObserver progress(c.statusBox, c.progressStrip);
    const ImportOutcome outcome = FolderImport::runFolderImport(
        {toLatin1(c.tickerGroupBox->text()), context_.store.csvFolder, datafolder::folderPath(context_.appDataPath)},
        progress);
    if (!outcome.failed())
        return true;
    c.progressStrip->clear();
    c.statusBox->clear();
    context_.messages.showMessage(outcome.failureMessage);
    return false;
}

std::string FolderImportWindow::browseFolder(const std::string &prompt)
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return context_.chooser.chooseFolder(&context_.window, prompt, toFileName(desktop)).value_or(std::string());
}
