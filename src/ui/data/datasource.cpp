#include "ui/data/datasource.h"

#include "core/canvas.h"
#include "core/datafolder.h"
#include "core/loadmessages.h"
#include "core/messagesink.h"
#include "core/numbertext.h"
#include "ui/platform/colours.h"
#include "ui/platform/filechooser.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/data/loadeddataviewer.h"
#include "ui/platform/latin1.h"
#include "ui/platform/twips.h"
#include "ui/data/downloaderwindow.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>

namespace
{

constexpr Rgb markerColour{255, 0, 0};

std::string textOf(const QLineEdit *box)
{
    return toLatin1(box->text());
}

std::string trimmedText(const QLineEdit *box)
{
    return LoadMessages::trimmed(textOf(box));
}

} // namespace

const std::string DataSource::fileFilters = "Text Files (*.txt);;Comma Separated Value Files (*.csv)";

DataSource::DataSource(MainWindow &form) : form_(form)
{
    MainWindowControls &c = form.controls();
    c.quoteFileBox->installEventFilter(this);
    c.tickerGroupBox->installEventFilter(this);
    connect(c.tickerGroupBox, &QLineEdit::textChanged, this, &DataSource::tickerGroupEdited);
    connectPositionBoxes();
}

// Edits of the four position boxes: the positions follow the boxes' leading numbers.
void DataSource::connectPositionBoxes()
{
    const MainWindowControls &c = form_.controls();
    const std::pair<QLineEdit *, double MarketDataStore::*> boxes[] = {{c.tickerPositionBox, &MarketDataStore::tickPos},
                                                                       {c.datePositionBox, &MarketDataStore::datePos},
                                                                       {c.closePositionBox, &MarketDataStore::closePos},
                                                                       {c.volumePositionBox, &MarketDataStore::volPos}};
    for (const auto &[box, position] : boxes)
        connect(box, &QLineEdit::textChanged, this, [this, position](const QString &text) {
            form_.store.*position = leadingNumber(toLatin1(text)).value;
        });
}

void DataSource::browseForFile()
{
    form_.chart().clear();
    const std::optional<std::string> path = form_.chooser.chooseFile(
        &form_, fileDialogTitle(), datafolder::folderPath(form_.appDataPath), fileFilters);
    if (path)
        useChosenFile(*path);
}

void DataSource::openStartFile(const QString &argument)
{
    useChosenFile(toLatin1(QFileInfo(argument).absoluteFilePath()));
}

void DataSource::useChosenFile(const std::string &path)
{
    // A bare name outside the data folder is looked for in the chosen file's folder.
    QDir::setCurrent(QFileInfo(fromLatin1(path)).absolutePath());
    MainWindowControls &c = form_.controls();
    MarketDataStore &store = form_.store;
    const std::size_t separator = path.find_last_of("\\/");
    c.quoteFileBox->setText(fromLatin1(path));
    form_.refreshFileMenu();
    if (separator != std::string::npos && separator >= 2) {
        store.sourceKind = SourceKind::quoteFile;
        const QString folder = fromLatin1(path.substr(0, separator));
        if (folder.compare(fromLatin1(datafolder::folderPath(form_.appDataPath)), Qt::CaseInsensitive) == 0)
            c.quoteFileBox->setText(fromLatin1(path.substr(separator + 1)));
    }
    form_.hideFileMenu();
    store.lastQuoteFile = textOf(c.quoteFileBox);
    form_.raiseDownloader();
    form_.loadQuotes();
}

void DataSource::reloadQuotes()
{
    form_.hideFileMenu();
    if (form_.store.sourceKind != SourceKind::quoteFile) {
        form_.store.promptForFolder = false;
        form_.runFolderImport();
    } else {
        form_.loadQuotes();
    }
}

void DataSource::importFolder()
{
    form_.store.promptForFolder = true;
    form_.runFolderImport();
}

void DataSource::viewLoadedData()
{
    form_.chart().clear();
    if (form_.store.loadedFileName.empty())
        form_.messages.showMessage("No data has yet been loaded.");
    else
        form_.viewer().showLoadedData();
    form_.hideFileMenu();
}

void DataSource::quoteFileKeyReleased()
{
    form_.store.lastQuoteFile = textOf(form_.controls().quoteFileBox);
}

void DataSource::tickerGroupEdited()
{
    form_.refreshFileMenu();
}

// Typing in the list shows the red marker until the run restores the heading.
void DataSource::tickerGroupKeyReleased()
{
    MainWindowControls &c = form_.controls();
    form_.downloader().controls().tickerListBox->setText(c.tickerGroupBox->text());
    form_.refreshFileMenu();
    c.tickerGroupHeading->show();
    colours::setBackColor(c.tickerGroupHint, markerColour);
    c.tickerGroupHint->setText(QStringLiteral("  (Reload from File: menu)"));
    c.tickerGroupHeading->move(twips::toPixelsX(1920), twips::toPixelsY(180));
    c.tickerGroupHint->move(twips::toPixelsX(1920), twips::toPixelsY(480));
}

std::string DataSource::browseFolder(QWidget *owner, const std::string &title)
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return form_.chooser.chooseFolder(owner, title, toLatin1(desktop)).value_or(std::string());
}

std::string DataSource::fileDialogTitle() const
{
    const MainWindowControls &c = form_.controls();
    return "Your column settings are   tick:" + trimmedText(c.tickerPositionBox) + ",   date:" + trimmedText(c.datePositionBox) +
           " (optional),   close: " + trimmedText(c.closePositionBox) + ",   vol:" + trimmedText(c.volumePositionBox) +
           " (optional)";
}

bool DataSource::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyRelease || static_cast<QKeyEvent *>(event)->isAutoRepeat())
        return false;
    if (watched == form_.controls().quoteFileBox)
        quoteFileKeyReleased();
    else
        tickerGroupKeyReleased();
    return false;
}
