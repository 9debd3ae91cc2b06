/*
 * Builds and draws the File: menu. The constructor records the eight entries in a fixed order and
 * makes this object the event filter of the entries, the surrounding panels and the window, so
 * their mouse events reach eventFilter before the controls see them. showFileMenu shows the
 * entries, puts the picture entries on top, installs the arrow drag cursor once per drag and marks
 * the drag as running. Highlighting recolours the entries against mainPanel's background, and
 * recolouring a picture entry reprints its caption because the colour change wipes it.
 * refreshCaptions rebuilds the reload entry's text from the ticker group and the current source,
 * then widens the entry to fit that text.
 */
#include "ui/data/filemenu.h"

#include "core/marketdatastore.h"
#include "core/textutil.h"
#include "net/runloop.h"
#include "ui/data/downloaderowner.h"
#include "ui/platform/colours.h"
#include "ui/platform/filenames.h"
#include "ui/platform/latin1.h"
#include "ui/platform/twips.h"
#include "ui/widgets/qtcanvas.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <string>

namespace {

// The drag icon of "File:": an arrow whose tip is the hot spot.
QCursor dragCursor()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::black);
    // The hot spot (2, 4) given to QCursor below is this first vertex, the arrow's tip, so a drop
    // lands where the arrow points.
    const QPoint arrow[] = {{2, 4}, {2, 21}, {6, 17}, {9, 24}, {12, 23}, {9, 16}, {14, 16}};
    painter.drawPolygon(arrow, int(std::size(arrow)));
    // Painting is ended before the pixmap is handed to the cursor.
    painter.end();
    return QCursor(pixmap, 2, 4);
}

// A path keeps every character but its leading and trailing blanks, whatever the encoding.
QString trimmedBlanks(const QString &text)
{
    // Only the space character counts as a blank; tabs and other whitespace stay, unlike
    // QString::trimmed. For example, "  a b  " gives "a b", and an all-space text gives an empty
    // string because first reaches end.
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == u' ')
        ++first;
    while (end > first && text[end - 1] == u' ')
        --end;
    return text.mid(first, end - first);
}

} // namespace

FileMenu::FileMenu(const DataSideContext &context, DownloaderOwner &downloader)
    : context_(context), downloader_(downloader)
{
    const DataControls &c = context.controls;
    // Each entry starts with an empty handler until setHandler fills it, so clicking it before
    // then does nothing.
    for (QWidget *entry : std::initializer_list<QWidget *>{c.reloadEntry, c.viewDataEntry, c.browseEntry,
                                                           c.internetEntry, c.importFolderEntry, c.saveNetworkEntry,
                                                           c.openNetworkEntry, c.evaluateEntry}) {
        entries_.push_back({entry, {}});
        watch(entry);
    }
    const MenuSurroundings &around = context.surroundings;
    // These controls are not entries, so eventFilter passes only their pointer moves on, to
    // pointerMoved, which closes the menu or raises the downloader.
    for (QWidget *control : std::initializer_list<QWidget *>{around.backgroundPlate, around.display, around.mainPanel,
                                                             around.tickerGroupPanel, &context.window})
        watch(control);
    // The button gets the filter but no mouse tracking, so its move events arrive only while a
    // mouse button is held, that is, during the drag.
    c.fileButton->installEventFilter(this);
    connect(c.fileButton, &QPushButton::clicked, this, &FileMenu::fileButtonClicked);
}

void FileMenu::setHandler(QWidget *entry, std::function<void()> handler)
{
    // The entry must be one of the eight registered in the constructor, since entryOf finds no
    // other control.
    entryOf(entry)->handler = std::move(handler);
}

void FileMenu::watch(QWidget *control)
{
    control->setMouseTracking(true);
    control->installEventFilter(this);
}

void FileMenu::showFileMenu()
{
    for (const Entry &entry : entries_)
        entry.control->show();
    // Picture entries are raised after being shown so that they sit above the display they are
    // drawn in.
    for (QtCanvas *picture : pictureEntries())
        picture->raise();
    // The override cursor is pushed only when no drag is running, so a second press without a
    // release does not stack a cursor that the single restore on release would leave behind.
    if (!dragging_)
        QApplication::setOverrideCursor(dragCursor());
    dragging_ = true;
    raiseDownloader();
}

void FileMenu::hideFileMenu()
{
    for (const Entry &entry : entries_)
        entry.control->hide();
}

void FileMenu::highlightEntry(QWidget *entry)
{
    // The plain colour is read from mainPanel on each call, so the entries that are not
    // highlighted match its current background.
    const Rgb plain = colours::backColor(context_.surroundings.mainPanel);
    recolour(entry, highlightColour);
    for (const Entry &other : entries_)
        if (other.control != entry)
            recolour(other.control, plain);
}

void FileMenu::clearHighlight()
{
    const Rgb plain = colours::backColor(context_.surroundings.mainPanel);
    for (const Entry &entry : entries_)
        recolour(entry.control, plain);
}

void FileMenu::raiseDownloader()
{
    downloader_.raise();
}

void FileMenu::fileButtonClicked()
{
    raiseDownloader();
    if (!context_.runLoop.state().speedHeld)
        context_.controls.tickerChooser->setFocus();
}

void FileMenu::printPictureEntries()
{
    for (QtCanvas *picture : pictureEntries())
        printEntry(picture);
}

std::array<QtCanvas *, 5> FileMenu::pictureEntries() const
{
    const DataControls &c = context_.controls;
    return {c.internetEntry, c.importFolderEntry, c.saveNetworkEntry, c.openNetworkEntry, c.evaluateEntry};
}

void FileMenu::printEntry(QtCanvas *picture)
{
    const DataControls &c = context_.controls;
    const std::pair<const QtCanvas *, const char *> captions[] = {{c.internetEntry, " Load tickers from the internet"},
                                                                  {c.importFolderEntry, " Import from a folder"},
                                                                  {c.saveNetworkEntry, " Save the trained network"},
                                                                  {c.openNetworkEntry, " Open a trained network"},
                                                                  {c.evaluateEntry, " Evaluate out of sample"}};
    // The box is cleared and then only the matching caption is printed; a picture that is not in
    // the table is left blank.
    picture->clear();
    for (const auto &[entry, caption] : captions)
        if (entry == picture)
            picture->printLine(caption);
}

// A picture box loses what was printed in it when its background changes.
void FileMenu::recolour(QWidget *entry, Rgb colour)
{
    auto *picture = qobject_cast<QtCanvas *>(entry);
    if (picture == nullptr) {
        colours::setBackColor(entry, colour);
        return;
    }
    // The colour is set first and the caption is reprinted after it, because the colour change
    // erased what was printed.
    picture->setBackColor(colour);
    printEntry(picture);
}

void FileMenu::refreshCaptions()
{
    const DataControls &c = context_.controls;
    // The ticker group text goes through Latin-1 so that trimBlanks can trim it, and then it is
    // converted back.
    const QString list = fromLatin1(trimBlanks(toLatin1(c.tickerGroupBox->text())));
    // For example, with source kind quoteFile, tickers "AA,BB" and quote box "q.txt", the caption
    // is " Load the tickers AA,BB from the file q.txt".
    const QString caption = context_.store.sourceKind == SourceKind::quoteFile
                                ? " Load the tickers " + list + " from the file " +
                                      trimmedBlanks(c.quoteFileBox->text())
                                : " Import the tickers " + list + " from the folder " +
                                      fromFileName(context_.store.csvFolder);
    c.reloadEntry->setText(caption);
    printPictureEntries();
    // The width allows 80 twips per character: a 40-character caption asks for 3200 twips,
    // converted to pixels, and the height stays as it is.
    c.reloadEntry->resize(twips::toPixelsX(80.0 * double(caption.size())), c.reloadEntry->height());
}
