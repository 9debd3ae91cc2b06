#include "ui/data/filemenu.h"

#include "net/runloop.h"
#include "ui/platform/colours.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/qtcanvas.h"
#include "ui/data/downloaderwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace
{

// The drag icon of "File:": an arrow whose tip is the hot spot.
QCursor dragCursor()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::black);
    const QPoint arrow[] = {{2, 4}, {2, 21}, {6, 17}, {9, 24}, {12, 23}, {9, 16}, {14, 16}};
    painter.drawPolygon(arrow, int(std::size(arrow)));
    painter.end();
    return QCursor(pixmap, 2, 4);
}

QPointF globalPosition(QEvent *event)
{
    return static_cast<QMouseEvent *>(event)->globalPosition();
}

} // namespace

FileMenu::FileMenu(MainWindow &form) : form_(form)
{
    MainWindowControls &c = form.controls();
    for (QWidget *entry :
         std::initializer_list<QWidget *>{c.reloadEntry, c.viewDataEntry, c.browseEntry, c.internetEntry, c.importFolderEntry}) {
        entries_.push_back({entry, {}});
        watch(entry);
    }
    for (QWidget *control : std::initializer_list<QWidget *>{c.backgroundPlate, c.display, c.mainPanel, c.tickerGroupPanel, &form})
        watch(control);
    c.fileButton->installEventFilter(this);
    connect(c.fileButton, &QPushButton::clicked, this, &FileMenu::fileButtonClicked);
}

void FileMenu::setHandler(QWidget *entry, std::function<void()> handler)
{
    entryOf(entry)->handler = std::move(handler);
}

void FileMenu::watch(QWidget *control)
{
    control->setMouseTracking(true);
    control->installEventFilter(this);
}

void FileMenu::showFileMenu()
{
    const MainWindowControls &c = form_.controls();
    for (const Entry &entry : entries_)
        entry.control->show();
    c.internetEntry->raise();
    c.importFolderEntry->raise();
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
    const Rgb plain = colours::backColor(form_.controls().mainPanel);
    recolour(entry, highlightColour);
    for (const Entry &other : entries_)
        if (other.control != entry)
            recolour(other.control, plain);
}

void FileMenu::clearHighlight()
{
    const Rgb plain = colours::backColor(form_.controls().mainPanel);
    for (const Entry &entry : entries_)
        recolour(entry.control, plain);
}

void FileMenu::raiseDownloader()
{
    form_.downloader().raise();
}

void FileMenu::fileButtonClicked()
{
    raiseDownloader();
    if (!form_.runLoop().state().speedHeld)
        form_.controls().tickerChooser->setFocus();
}

void FileMenu::printPictureEntries()
{
    printEntry(form_.controls().internetEntry);
    printEntry(form_.controls().importFolderEntry);
}

void FileMenu::printEntry(QtCanvas *picture)
{
    picture->clear();
    picture->printLine(picture == form_.controls().internetEntry ? " Load tickers from the internet"
                                                           : " Import from a folder");
}

// A picture box loses what was printed in it when its background changes.
void FileMenu::recolour(QWidget *entry, Rgb colour)
{
    auto *picture = qobject_cast<QtCanvas *>(entry);
    if (picture == nullptr) {
        colours::setBackColor(entry, colour);
        return;
    }
    picture->setBackColor(colour);
    printEntry(picture);
}

bool FileMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == form_.controls().fileButton)
        return buttonEvent(event);
    if (Entry *entry = entryOf(watched))
        return entryEvent(*entry, event);
    if (event->type() == QEvent::MouseMove)
        return pointerMoved(watched);
    return false;
}

// The button keeps its own handling, so a release over it is also its click.
bool FileMenu::buttonEvent(QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        showFileMenu();
    } else if (event->type() == QEvent::MouseMove && dragging_) {
        dragOver(controlAt(globalPosition(event)));
    } else if (event->type() == QEvent::MouseButtonRelease && dragging_) {
        dragging_ = false;
        QApplication::restoreOverrideCursor();
        const QPointer<QWidget> target = controlAt(globalPosition(event));
        runLater([this, target] {
            if (target)
                drop(target);
        });
    }
    return false;
}

bool FileMenu::entryEvent(Entry &entry, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        highlightEntry(entry.control);
        return true;
    case QEvent::MouseButtonPress:
        return true;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton &&
            entry.control->rect().contains(mouse->position().toPoint()) && entry.handler)
            runLater(entry.handler);
        return true;
    }
    default:
        return false;
    }
}

bool FileMenu::pointerMoved(QObject *watched)
{
    const MainWindowControls &c = form_.controls();
    if (watched == c.backgroundPlate) {
        hideFileMenu();
    } else if (watched == c.display) {
        raiseDownloader();
        hideFileMenu();
    } else {
        raiseDownloader();
    }
    return true;
}

void FileMenu::dragOver(QWidget *control)
{
    const MainWindowControls &c = form_.controls();
    if (entryOf(control) != nullptr) {
        highlightEntry(control);
    } else if (control == c.fileButton) {
        raiseDownloader();
        clearHighlight();
    } else if (control == c.backgroundPlate) {
        clearHighlight();
    }
}

void FileMenu::drop(QWidget *control)
{
    const MainWindowControls &c = form_.controls();
    if (Entry *entry = entryOf(control)) {
        if (entry->handler)
            entry->handler();
    } else if (control == &form_ || control == c.backgroundPlate || control == c.display || control == c.statusBox) {
        hideFileMenu();
    } else if (control == c.mainPanel) {
        c.browseEntry->hide();
        c.viewDataEntry->hide();
    }
}

void FileMenu::runLater(std::function<void()> action)
{
    QTimer::singleShot(0, this, std::move(action));
}

// The window's deepest control under the pointer, the window itself where no control is, and
// nothing outside the window.
QWidget *FileMenu::controlAt(QPointF globalPosition) const
{
    const QPoint local = form_.mapFromGlobal(globalPosition).toPoint();
    if (!form_.rect().contains(local))
        return nullptr;
    QWidget *child = form_.childAt(local);
    return child != nullptr ? child : &form_;
}

FileMenu::Entry *FileMenu::entryOf(QObject *control)
{
    for (Entry &entry : entries_)
        if (entry.control == control)
            return &entry;
    return nullptr;
}
