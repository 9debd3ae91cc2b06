/*
 * Turns the user's choice of quote data into a load. The file dialog, a command-line argument, a
 * saved network's data and the File: menu entries each set the boxes and the store's source kind,
 * then call the load controller or the folder import. Edits to the file name, the ticker group and
 * the position boxes flow into the store and the menu captions. Focus on the ticker group and the
 * chosen ticker go to the run loop. Box texts are read and written as Latin-1.
 */
#include "ui/data/datasource.h"

#include "core/canvas.h"
#include "core/datafolder.h"
#include "core/marketdatastore.h"
#include "core/messagesink.h"
#include "core/numbertext.h"
#include "core/textutil.h"
#include "net/runloop.h"
#include "ui/data/downloaderowner.h"
#include "ui/data/downloaderwindow.h"
#include "ui/data/filemenu.h"
#include "ui/data/folderimportwindow.h"
#include "ui/data/loadcontroller.h"
#include "ui/data/loadeddataviewer.h"
#include "ui/data/viewerowner.h"
#include "ui/platform/colours.h"
#include "ui/platform/filechooser.h"
#include "ui/platform/filenames.h"
#include "ui/platform/latin1.h"
#include "ui/platform/twips.h"
#include "ui/widgets/keyedits.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

std::string textOf(const QLineEdit *box)
{
    return toLatin1(box->text());
}

std::string trimmedText(const QLineEdit *box)
{
    return trimBlanks(textOf(box));
}

} // namespace

// Qt filter syntax: entries are separated by ";;", and each entry is a label followed by its
// patterns in brackets.
const std::string DataSource::fileFilters = "Text Files (*.txt);;Comma Separated Value Files (*.csv)";

DataSource::DataSource(const DataSideContext &context, FileMenu &fileMenu, LoadController &loader,
                       FolderImportWindow &folderImport, DownloaderOwner &downloader, ViewerOwner &viewer)
    : context_(context), fileMenu_(fileMenu), loader_(loader), folderImport_(folderImport), downloader_(downloader),
      viewer_(viewer)
{
    const DataControls &c = context.controls;
    // Routes the boxes' focus and key-release events through eventFilter below.
    c.quoteFileBox->installEventFilter(this);
    c.tickerGroupBox->installEventFilter(this);
    // Keys that only move through the list (Tab into it, arrows) are no edits.
    connect(new KeyEdits(c.tickerGroupBox), &KeyEdits::editedByKey, this, &DataSource::tickerGroupTyped);
    // textChanged also fires on setText, so the boxes filled by loadSavedData, useChosenFile and
    // restoreAfterDownloader refresh the captions too.
    for (QLineEdit *box : {c.quoteFileBox, c.tickerGroupBox})
        connect(box, &QLineEdit::textChanged, this, &DataSource::sourceTextEdited);
    RunLoop *loop = &context.runLoop;
    // activated fires only when the user picks an entry, even the current one; index changes made
    // in code do not reach the run loop.
    connect(c.tickerChooser, &QComboBox::activated, this, [loop] { loop->chooseTicker(); });
    connectPositionBoxes();
}

// Edits of the four position boxes: the positions follow the boxes' leading numbers.
void DataSource::connectPositionBoxes()
{
    const DataControls &c = context_.controls;
    const std::pair<QLineEdit *, double MarketDataStore::*> boxes[] = {{c.tickerPositionBox, &MarketDataStore::tickPos},
                                                                       {c.datePositionBox, &MarketDataStore::datePos},
                                                                       {c.closePositionBox, &MarketDataStore::closePos},
                                                                       {c.volumePositionBox, &MarketDataStore::volPos}};
    // A copy of the member pointer: clang does not capture structured bindings.
    for (const auto &[box, member] : boxes)
        connect(box, &QLineEdit::textChanged, this, [this, position = member](const QString &text) {
            // Runs on every change, typed or set, so the store's positions always follow the
            // boxes' current leading numbers.
            context_.store.*position = leadingNumber(toLatin1(text)).value;
        });
}

void DataSource::browseForFile()
{
    context_.chart.clear();
    // The dialog opens in the data folder, and its title shows the current column settings so they
    // can be checked before a file is picked. A cancelled dialog returns no path and nothing
    // further happens.
    const std::optional<std::string> path = context_.chooser.chooseFile(
        &context_.window, fileDialogTitle(), datafolder::folderPath(context_.appDataPath), fileFilters);
    if (path)
        useChosenFile(*path);
}

void DataSource::openStartFile(const QString &argument)
{
    // A relative argument is resolved against the current directory, then handled exactly like a
    // path from the file dialog.
    useChosenFile(toFileName(QFileInfo(argument).absoluteFilePath()));
}

void DataSource::useChosenFile(const std::string &path)
{
    // A bare name outside the data folder is looked for in the chosen file's folder.
    QDir::setCurrent(QFileInfo(fromFileName(path)).absolutePath());
    const DataControls &c = context_.controls;
    MarketDataStore &store = context_.store;
    const std::size_t separator = path.find_last_of("\\/");
    c.quoteFileBox->setText(fromFileName(path));
    // A path with no separator, or whose last separator is one of its first two characters, keeps
    // the full text and leaves the source kind unchanged. For "/q.txt" the separator is at 0, so
    // the box keeps "/q.txt".
    if (separator != std::string::npos && separator >= 2) {
        store.sourceKind = SourceKind::quoteFile;
        // Paths differ by letter case on Linux: only the data folder itself gives the bare name.
        if (path.substr(0, separator) == datafolder::folderPath(context_.appDataPath))
            c.quoteFileBox->setText(fromFileName(path.substr(separator + 1)));
    }
    // Named now, not only when the load ends well: the reload entry loads this file whatever the load does.
    fileMenu_.refreshCaptions();
    fileMenu_.hideFileMenu();
    // The store takes the box's text, which is the bare name when the file lies in the data
    // folder. The current directory set above is then that folder, so the bare name still finds
    // the file.
    store.lastQuoteFile = toFileName(c.quoteFileBox->text());
    downloader_.raise();
    loader_.loadQuotes();
}

bool DataSource::loadSavedData(const std::string &quoteFile, const std::string &tickerList,
                               const std::array<std::string, 4> &positions)
{
    const DataControls &c = context_.controls;
    c.quoteFileBox->setText(fromFileName(quoteFile));
    c.tickerGroupBox->setText(fromLatin1(tickerList));
    QLineEdit *const boxes[] = {c.tickerPositionBox, c.datePositionBox, c.closePositionBox, c.volumePositionBox};
    // positions[0] to positions[3] fill the ticker, date, close and volume boxes in that order.
    // Each setText also updates the store through connectPositionBoxes.
    for (std::size_t i = 0; i < positions.size(); ++i)
        boxes[i]->setText(fromLatin1(positions[i]));
    context_.store.sourceKind = SourceKind::quoteFile;
    context_.store.lastQuoteFile = quoteFile;
    fileMenu_.refreshCaptions();
    // Any result other than loaded, a failed load among them, returns false.
    return loader_.loadPaused() == LoadController::LoadResult::loaded;
}

void DataSource::reloadQuotes()
{
    fileMenu_.hideFileMenu();
    // Any source other than a quote file is reloaded through the folder import, with
    // promptForFolder cleared; importFolder sets it instead.
    if (context_.store.sourceKind != SourceKind::quoteFile) {
        context_.store.promptForFolder = false;
        folderImport_.runFolderImport();
    } else {
        loader_.loadQuotes();
    }
}

void DataSource::importFolder()
{
    context_.store.promptForFolder = true;
    folderImport_.runFolderImport();
}

void DataSource::viewLoadedData()
{
    context_.chart.clear();
    // An empty loadedFileName means nothing has been loaded yet, so a message replaces the viewer.
    if (context_.store.loadedFileName.empty())
        context_.messages.showMessage("No data has yet been loaded.");
    else
        viewer_.window().showLoadedData();
    fileMenu_.hideFileMenu();
}

void DataSource::quoteFileKeyReleased()
{
    context_.store.lastQuoteFile = toFileName(context_.controls.quoteFileBox->text());
}

void DataSource::sourceTextEdited()
{
    fileMenu_.refreshCaptions();
}

// Typing in the list shows the red marker until the run restores the heading.
void DataSource::tickerGroupTyped()
{
    const DataControls &c = context_.controls;
    // Touching the downloader's window loads it when it is not loaded, so the typed list always
    // reaches it.
    downloader_.window().showTickerList(c.tickerGroupBox->text());
    fileMenu_.refreshCaptions();
    c.tickerGroupHeading->show();
    colours::setBackColor(c.tickerGroupHint, palette::lightRed);
    c.tickerGroupHint->setText(QStringLiteral("  (Reload from File: menu)"));
    c.tickerGroupHeading->move(twips::toPixelsX(1920), twips::toPixelsY(180));
    c.tickerGroupHint->move(twips::toPixelsX(1920), twips::toPixelsY(480));
}

void DataSource::restoreAfterDownloader()
{
    const DataControls &c = context_.controls;
    // Only the exact, untrimmed text "Internet.txt" switches the source back to a quote file.
    if (textOf(c.quoteFileBox) == "Internet.txt")
        context_.store.sourceKind = SourceKind::quoteFile;
    c.quoteFileBox->setText(fromFileName(context_.store.lastQuoteFile));
    fileMenu_.refreshCaptions();
}

std::string DataSource::fileDialogTitle() const
{
    const DataControls &c = context_.controls;
    // Each position's text has its blanks trimmed, so padding does not appear in the title.
    return "Your column settings are   tick:" + trimmedText(c.tickerPositionBox) +
           ",   date:" + trimmedText(c.datePositionBox) + " (optional),   close: " + trimmedText(c.closePositionBox) +
           ",   vol:" + trimmedText(c.volumePositionBox) + " (optional)";
}

bool DataSource::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == context_.controls.tickerGroupBox && event->type() == QEvent::FocusIn)
        context_.runLoop.tickerGroupFocused();
    else if (watched == context_.controls.tickerGroupBox && event->type() == QEvent::FocusOut)
        context_.runLoop.tickerGroupUnfocused();
    // Auto-repeat releases are skipped, so a held key updates the store once, when it is let go.
    if (watched == context_.controls.quoteFileBox && event->type() == QEvent::KeyRelease &&
        !static_cast<QKeyEvent *>(event)->isAutoRepeat())
        quoteFileKeyReleased();
    // Returning false lets every event still reach its box, so watching never blocks typing or
    // focus.
    return false;
}
