/*
 * Imports a folder of quote files into one combined file and then loads it. ImportFolder asks for
 * a folder when folderPrompt is "yes". It stops with the menu hidden if no folder results, and
 * otherwise runs the import with progress shown in Text1 and Picture2. On success the source kind
 * becomes "csv" and ddd loads Combined.txt.
 */
#include "ui/folderimportwindow.h"

#include "core/datafolder.h"
#include "core/folderimport.h"
#include "core/messagesink.h"
#include "ui/datasource.h"
#include "ui/form1.h"
#include "ui/latin1.h"
#include "ui/progressobserver.h"
#include "ui/qtcanvas.h"

#include <QLineEdit>

namespace
{

const QString combinedFile = QStringLiteral("Combined.txt");

} // namespace

FolderImportWindow::FolderImportWindow(Form1 &form) : form_(form)
{
}

void FolderImportWindow::ImportFolder()
{
    MarketDataStore &store = form_.store;
    if (store.folderPrompt == "yes")
        askForFolder();
    // askForFolder clears csvFolder when the column positions are rejected, so this check also
    // ends that case.
    if (store.csvFolder.empty()) {
        form_.hideFileMenu();
        return;
    }
    if (!importFiles())
        return;
    Form1Controls &c = form_.controls();
    // By now importFiles has already put Combined.txt into Text2, so that is the name recorded as
    // the last quote file.
    store.lastQuoteFile = toLatin1(c.Text2->text());
    c.Text2->setText(combinedFile);
    store.sourceKind = "csv";
    form_.ddd();
}

void FolderImportWindow::askForFolder()
{
    const Form1Controls &c = form_.controls();
    MarketDataStore &store = form_.store;
    const std::string text10 = toLatin1(c.Text10->text()), text11 = toLatin1(c.Text11->text());
    const std::string text12 = toLatin1(c.Text12->text()), text13 = toLatin1(c.Text13->text());
    if (!FolderImport::positionsAllowImport(text10, text11, text12, text13)) {
        form_.messages.showMessage(FolderImport::positionMessage);
        store.csvFolder.clear();
        return;
    }
    store.csvFolder =
        form_.dataSource().BrowseFolder(&form_, FolderImport::dialogTitle(text10, text11, text12, text13));
    store.folderPrompt = "yes";
}

// Combined.txt from the folder's files; false when the import failed and has said why.
bool FolderImportWindow::importFiles()
{
    Form1Controls &c = form_.controls();
    c.Text2->setText(combinedFile);
    // Progress goes to Text1 and Picture2. Both are cleared if the import fails.
    ProgressObserver progress(c.Text1, c.Picture2);
    // The inputs are the ticker list from Text9, the chosen folder and the program's data folder.
    const ImportOutcome outcome = FolderImport::ImportFolder(
        {toLatin1(c.Text9->text()), form_.store.csvFolder, datafolder::folderPath(form_.appDataPath)},
        progress);
    if (!outcome.failed())
        return true;
    c.Picture2->clear();
    c.Text1->clear();
    form_.messages.showMessage(outcome.failureMessage);
    return false;
}
