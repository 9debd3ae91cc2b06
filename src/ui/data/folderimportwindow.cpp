/*
 * Drives a folder import from the main window. runFolderImport takes the folder either from the
 * chooser, after checking the column positions, or from the store's csvFolder, while importFolder
 * checks the positions for a folder that was given directly. importFrom remembers the folder for
 * the next browse and runs the import with progress shown in the status box and strip. Only on
 * success does it make the folder the store's source, name Combined.txt as the quote file, refresh
 * the menu captions and load the quotes.
 */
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

#include <QDir>
#include <QLineEdit>

namespace {

// The merged file's name, set both as the store's last quote file and as the quote box text.
const QString combinedFile = QStringLiteral("Combined.txt");

} // namespace

FolderImportWindow::FolderImportWindow(const DataSideContext &context, FileMenu &fileMenu, LoadController &loader)
    : context_(context), fileMenu_(fileMenu), loader_(loader)
{
}

void FolderImportWindow::runFolderImport()
{
    const MarketDataStore &store = context_.store;
    // Without prompting, csvFolder goes straight to importFrom, with no positions check.
    importFrom(store.promptForFolder ? askForFolder() : store.csvFolder);
}

void FolderImportWindow::importFolder(const std::string &folder)
{
    if (positionsAllowImport())
        importFrom(folder);
}

// The folder becomes the source, which the reload entry names and imports again, only once its
// import worked: a failed or cancelled one leaves the source, its caption and Combined.txt as they were.
void FolderImportWindow::importFrom(const std::string &folder)
{
    // An empty folder means the positions check failed or the browser was cancelled, so the menu
    // is just closed.
    if (folder.empty()) {
        fileMenu_.hideFileMenu();
        return;
    }
    // The folder is remembered before the import runs, so the next browse opens there even if this
    // import fails.
    lastFolder_ = folder;
    if (!importFiles(folder))
        return;
    MarketDataStore &store = context_.store;
    store.csvFolder = folder;
    store.sourceKind = SourceKind::csvFolder;
    store.lastQuoteFile = toFileName(combinedFile);
    context_.controls.quoteFileBox->setText(combinedFile);
    fileMenu_.refreshCaptions();
    loader_.loadQuotes();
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
    return false;
}

std::string FolderImportWindow::askForFolder()
{
    // The positions are checked before browsing because the prompt is built from them.
    if (!positionsAllowImport())
        return {};
    const auto [ticker, date, close, volume] = positionTexts();
    return browseFolder(FolderImport::folderPrompt(ticker, date, close, volume));
}

// Combined.txt from the folder's files; false when the import failed and has said why.
bool FolderImportWindow::importFiles(const std::string &folder)
{
    const DataControls &c = context_.controls;
    ProgressObserver progress(c.statusBox, c.progressStrip);
    const ImportOutcome outcome = FolderImport::runFolderImport(
        {toLatin1(c.tickerGroupBox->text()), folder, datafolder::folderPath(context_.appDataPath)}, progress);
    if (!outcome.failed())
        return true;
    // On failure the strip and status box are cleared before the message, so no partial progress
    // stays on screen.
    c.progressStrip->clear();
    c.statusBox->clear();
    context_.messages.showMessage(outcome.failureMessage);
    return false;
}

std::string FolderImportWindow::browseFolder(const std::string &prompt)
{
    const std::string start = lastFolder_.empty() ? toFileName(QDir::homePath()) : lastFolder_;
    // A cancelled chooser gives no value, which becomes empty text that importFrom treats as
    // nothing chosen.
    return context_.chooser.chooseFolder(&context_.window, prompt, start).value_or(std::string());
}
