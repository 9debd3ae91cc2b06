// The File: menu's mouse handling: the drag from the button, the entries' clicks and the
// pointer moves that close the menu.
#include "ui/data/filemenu.h"

#include "ui/widgets/qtcanvas.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

QPointF globalPosition(QEvent *event)
{
    return static_cast<QMouseEvent *>(event)->globalPosition();
}

} // namespace

// The button is checked first, then the entries, then every other watched control, for which only
// pointer moves matter; their other events pass through untouched.
bool FileMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == context_.controls.fileButton)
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
    // Returning false below lets the button still see its press and release, so a release over it
    // also emits clicked and runs fileButtonClicked.
    if (event->type() == QEvent::MouseButtonPress) {
        showFileMenu();
    } else if (event->type() == QEvent::MouseMove && dragging_) {
        // The control under the global position, not the button receiving the event, decides what
        // the drag highlights.
        dragOver(controlAt(globalPosition(event)));
    } else if (event->type() == QEvent::MouseButtonRelease && dragging_) {
        dragging_ = false;
        QApplication::restoreOverrideCursor();
        // A QPointer holds the target, so a control deleted before the queued drop runs is skipped
        // rather than used.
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
        // Returning true in these cases keeps the entry's own mouse handling from seeing the
        // events.
        highlightEntry(entry.control);
        return true;
    case QEvent::MouseButtonPress:
        return true;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A release counts only for the left button and only inside the entry's own rectangle, so
        // pressing on an entry and releasing off it runs nothing.
        if (mouse->button() == Qt::LeftButton && entry.control->rect().contains(mouse->position().toPoint()) &&
            entry.handler)
            runLater(entry.handler);
        return true;
    }
    default:
        return false;
    }
}

bool FileMenu::pointerMoved(QObject *watched)
{
    if (watched == context_.surroundings.backgroundPlate) {
        hideFileMenu();
    } else if (watched == context_.surroundings.display) {
        raiseDownloader();
        hideFileMenu();
    } else {
        raiseDownloader();
    }
    // Every move over these controls is consumed.
    return true;
}

void FileMenu::dragOver(QWidget *control)
{
    const DataControls &c = context_.controls;
    if (entryOf(control) != nullptr) {
        highlightEntry(control);
    } else if (control == c.fileButton) {
        raiseDownloader();
        clearHighlight();
    } else if (control == context_.surroundings.backgroundPlate) {
        clearHighlight();
    }
}

void FileMenu::drop(QWidget *control)
{
    const DataControls &c = context_.controls;
    const MenuSurroundings &around = context_.surroundings;
    if (Entry *entry = entryOf(control)) {
        if (entry->handler)
            entry->handler();
    } else if (control == &context_.window || control == around.backgroundPlate || control == around.display ||
               control == c.statusBox) {
        hideFileMenu();
    } else if (control == around.mainPanel) {
        c.browseEntry->hide();
        c.viewDataEntry->hide();
    }
}

void FileMenu::runLater(std::function<void()> action)
{
    // A zero-delay single shot runs the action after the current event returns; with this object
    // as context, the action is dropped if the menu is destroyed first.
    QTimer::singleShot(0, this, std::move(action));
}

// The window's deepest control under the pointer, the window itself where no control is, and
// nothing outside the window.
QWidget *FileMenu::controlAt(QPointF globalPosition) const
{
    // Positions outside the window's rectangle give null, which drop and dragOver treat as no
    // match.
    const QPoint local = context_.window.mapFromGlobal(globalPosition).toPoint();
    if (!context_.window.rect().contains(local))
        return nullptr;
    // childAt returns the deepest child at the point, so a label inside a panel is found rather
    // than the panel.
    QWidget *child = context_.window.childAt(local);
    return child != nullptr ? child : &context_.window;
}

FileMenu::Entry *FileMenu::entryOf(QObject *control)
{
    // A linear search over the eight entries; the first match wins.
    for (Entry &entry : entries_)
        if (entry.control == control)
            return &entry;
    return nullptr;
}
