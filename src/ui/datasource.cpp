/*
 * Handles the File: menu entries and the boxes on Form1 that choose what the loader reads. Every
 * chosen file goes through useChosenFile, whether it comes from the dialog, the command line or
 * elsewhere. useChosenFile sets the current directory, writes the name into Text2, marks the
 * source as txt, closes the menu and calls form_.ddd. Key releases on Text2 and Text9 reach their
 * handlers through eventFilter. Each edit of a position box writes its leading number straight
 * into the store.
 */
#include "ui/datasource.h"

#include "core/canvas.h"
#include "core/datafolder.h"
#include "core/loadmessages.h"
#include "core/messagesink.h"
#include "core/numbertext.h"
#include "ui/colours.h"
#include "ui/filechooser.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/latin1.h"
#include "ui/twips.h"
#include "ui/xform1.h"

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

DataSource::DataSource(Form1 &form) : form_(form)
{
    Form1Controls &c = form.controls();
    c.Text2->installEventFilter(this);
    c.Text9->installEventFilter(this);
    connect(c.Text9, &QLineEdit::textChanged, this, &DataSource::Text9_Change);
    connectPositionBoxes();
}

// Text10_Change to Text13_Change: the positions follow the boxes' leading numbers.
void DataSource::connectPositionBoxes()
{
    const Form1Controls &c = form_.controls();
    // Each box is paired with the store field it writes, so one lambda per box does the work of
    // the four change handlers.
    const std::pair<QLineEdit *, double MarketDataStore::*> boxes[] = {{c.Text10, &MarketDataStore::tickPos},
                                                                       {c.Text11, &MarketDataStore::datePos},
                                                                       {c.Text12, &MarketDataStore::closePos},
                                                                       {c.Text13, &MarketDataStore::volPos}};
    for (const auto &[box, position] : boxes)
        connect(box, &QLineEdit::textChanged, this, [this, position](const QString &text) {
            form_.store.*position = leadingNumber(toLatin1(text)).value;
        });
}

void DataSource::Label12_Click()
{
    form_.chart().clear();
    // The dialog opens in the data folder, and its title repeats the current column settings.
    const std::optional<std::string> path = form_.chooser.chooseFile(
        &form_, fileDialogTitle(), datafolder::folderPath(form_.appDataPath), fileFilters);
    if (path)
        useChosenFile(*path);
}

void DataSource::openStartFile(const QString &argument)
{
    // A relative argument is resolved against the current directory before it is used.
    useChosenFile(toLatin1(QFileInfo(argument).absoluteFilePath()));
}

void DataSource::useChosenFile(const std::string &path)
{
    // A bare name outside the data folder is looked for in the chosen file's folder.
    QDir::setCurrent(QFileInfo(fromLatin1(path)).absolutePath());
    Form1Controls &c = form_.controls();
    MarketDataStore &store = form_.store;
    // Both slash kinds count as separators.
    const std::size_t separator = path.find_last_of("\\/");
    c.Text2->setText(fromLatin1(path));
    form_.refreshFileMenu();
    // When the last separator is at index 0 or 1, for example "/q.txt", the source kind and the
    // full name in Text2 are left as they are.
    if (separator != std::string::npos && separator >= 2) {
        store.sourceKind = "txt";
        const QString folder = fromLatin1(path.substr(0, separator));
        // The folder is compared without regard to case; a file inside the data folder is shown by
        // its bare name only.
        if (folder.compare(fromLatin1(datafolder::folderPath(form_.appDataPath)), Qt::CaseInsensitive) == 0)
            c.Text2->setText(fromLatin1(path.substr(separator + 1)));
    }
    form_.hideFileMenu();
    // lastQuoteFile takes Text2 after any shortening, so it matches what the box shows.
    store.lastQuoteFile = textOf(c.Text2);
    form_.raiseDownloader();
    form_.ddd();
}

void DataSource::label27_Click()
{
    form_.hideFileMenu();
    // When the source is not a quote file, the folder is imported again without a prompt;
    // otherwise the file is reloaded.
    if (form_.store.sourceKind != "txt") {
        form_.store.folderPrompt = "no";
        form_.ImportFolder();
    } else {
        form_.ddd();
    }
}

void DataSource::label29_Click()
{
    form_.store.folderPrompt = "yes";
    form_.ImportFolder();
}

void DataSource::Label13_Click()
{
    form_.chart().clear();
    if (form_.store.loadedFileName.empty())
        form_.messages.showMessage("No data has yet been loaded.");
    else
        form_.form2().showLoadedData();
    form_.hideFileMenu();
}

void DataSource::Text2_KeyUp()
{
    form_.store.lastQuoteFile = textOf(form_.controls().Text2);
}

void DataSource::Text9_Change()
{
    form_.refreshFileMenu();
}

// Typing in the list shows the red marker until the run restores the heading.
void DataSource::Text9_KeyUp()
{
    Form1Controls &c = form_.controls();
    form_.xForm1().controls().xText9->setText(c.Text9->text());
    form_.refreshFileMenu();
    c.Label14->show();
    colours::setBackColor(c.Label15, markerColour);
    c.Label15->setText(QStringLiteral("  (Reload from File: menu)"));
    // Both labels are moved to x 1920 twips, at y 180 and 480.
    c.Label14->move(twips::toPixelsX(1920), twips::toPixelsY(180));
    c.Label15->move(twips::toPixelsX(1920), twips::toPixelsY(480));
}

std::string DataSource::BrowseFolder(QWidget *owner, const std::string &title)
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // A cancelled browser gives an empty string.
    return form_.chooser.chooseFolder(owner, title, toLatin1(desktop)).value_or(std::string());
}

std::string DataSource::fileDialogTitle() const
{
    const Form1Controls &c = form_.controls();
    return "Your column settings are   tick:" + trimmedText(c.Text10) + ",   date:" + trimmedText(c.Text11) +
           " (optional),   close: " + trimmedText(c.Text12) + ",   vol:" + trimmedText(c.Text13) +
           " (optional)";
}

bool DataSource::eventFilter(QObject *watched, QEvent *event)
{
    // Auto-repeat releases are ignored, so a held key is handled once.
    if (event->type() != QEvent::KeyRelease || static_cast<QKeyEvent *>(event)->isAutoRepeat())
        return false;
    if (watched == form_.controls().Text2)
        Text2_KeyUp();
    else
        Text9_KeyUp();
    // The key is never consumed, so the box still handles it.
    return false;
}
