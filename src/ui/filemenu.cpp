/*
 * Runs the "File:" menu of the main window as a press, drag and release gesture on the Command6
 * button, plus hover and click on the menu entries. The constructor registers five entries and a
 * few surrounding controls, with this object as their event filter, and eventFilter routes each
 * event to the button, entry or pointer handler. A press shows the entries and sets a drag cursor.
 * Moves highlight the entry under the pointer. A release restores the cursor and calls drop for
 * the control under the pointer once the event has returned. Entry handlers also run deferred
 * through runLater.
 */
#include "ui/filemenu.h"

#include "net/runloop.h"
#include "ui/colours.h"
#include "ui/form1.h"
#include "ui/qtcanvas.h"
#include "ui/xform1.h"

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
    // The pixmap is a transparent 32×32 square. The hot spot (2, 4) is the polygon's first point,
    // the tip of the arrow.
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

// This is called only for mouse events, so the cast relies on the event type checked by the
// caller.
QPointF globalPosition(QEvent *event)
{
    return static_cast<QMouseEvent *>(event)->globalPosition();
}

} // namespace

// The entry order is the three labels, then the two picture entries. Mouse tracking on every
// watched control delivers moves even with no button held.
FileMenu::FileMenu(Form1 &form) : form_(form)
{
    Form1Controls &c = form.controls();
    for (QWidget *entry :
         std::initializer_list<QWidget *>{c.Label27, c.Label13, c.Label12, c.label28, c.label29}) {
        entries_.push_back({entry, {}});
        watch(entry);
    }
    for (QWidget *control : std::initializer_list<QWidget *>{c.Image1, c.Picture1, c.Frame1, c.Frame2, &form})
        watch(control);
    // The button gets the filter but no tracking. While it is pressed it holds the mouse grab, so
    // moves and the release arrive here even over other controls.
    c.Command6->installEventFilter(this);
    connect(c.Command6, &QPushButton::clicked, this, &FileMenu::Command6_Click);
}

// entry must be one of the five controls registered in the constructor, because entryOf gives null
// for anything else.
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
    const Form1Controls &c = form_.controls();
    for (const Entry &entry : entries_)
        entry.control->show();
    c.label28->raise();
    c.label29->raise();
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
    // Frame1's background is the plain colour. Every other entry is repainted with it, so only one
    // entry is lit at a time.
    const Rgb plain = colours::backColor(form_.controls().Frame1);
    recolour(entry, highlightColour);
    for (const Entry &other : entries_)
        if (other.control != entry)
            recolour(other.control, plain);
}

void FileMenu::clearHighlight()
{
    const Rgb plain = colours::backColor(form_.controls().Frame1);
    for (const Entry &entry : entries_)
        recolour(entry.control, plain);
}

void FileMenu::raiseDownloader()
{
    form_.xForm1().raise();
}

void FileMenu::Command6_Click()
{
    raiseDownloader();
    if (!form_.runLoop().state().speedHeld)
        form_.controls().Combo2->setFocus();
}

void FileMenu::printPictureEntries()
{
    printEntry(form_.controls().label28);
    printEntry(form_.controls().label29);
}

void FileMenu::printEntry(QtCanvas *picture)
{
    // The caption is chosen by which picture this is: label28 or label29.
    picture->clear();
    picture->printLine(picture == form_.controls().label28 ? " Load tickers from the internet"
                                                           : " Import from a folder");
}

// A picture box loses what was printed in it when its background changes.
void FileMenu::recolour(QWidget *entry, Rgb colour)
{
    // Plain labels only need the colour. Picture entries are repainted with their caption
    // afterwards.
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
    // The button is checked first, then the entries. Other watched controls react only to moves,
    // and every other event passes through untouched.
    if (watched == form_.controls().Command6)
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
    // Returning false lets the button still see the press and release, so its clicked signal fires
    // too. Because the button holds the grab, controlAt finds the real control under the pointer.
    if (event->type() == QEvent::MouseButtonPress) {
        showFileMenu();
    } else if (event->type() == QEvent::MouseMove && dragging_) {
        dragOver(controlAt(globalPosition(event)));
    } else if (event->type() == QEvent::MouseButtonRelease && dragging_) {
        dragging_ = false;
        QApplication::restoreOverrideCursor();
        const QPointer<QWidget> target = controlAt(globalPosition(event));
        // target becomes null if that control is deleted before the deferred call runs. A release
        // outside the window gives null, so nothing is dropped.
        runLater([this, target] {
            if (target)
                drop(target);
        });
    }
    return false;
}

bool FileMenu::entryEvent(Entry &entry, QEvent *event)
{
    // Entries swallow every mouse event. A handler runs only on a left-button release that lands
    // inside the entry, and only if one is set.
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
    const Form1Controls &c = form_.controls();
    // Over Image1 a move only hides the menu. Over Picture1 it also raises the downloader. Over
    // the frames or the window it only raises the downloader. The move is then consumed.
    if (watched == c.Image1) {
        hideFileMenu();
    } else if (watched == c.Picture1) {
        raiseDownloader();
        hideFileMenu();
    } else {
        raiseDownloader();
    }
    return true;
}

void FileMenu::dragOver(QWidget *control)
{
    const Form1Controls &c = form_.controls();
    // Controls not listed here leave the highlight as it was.
    if (entryOf(control) != nullptr) {
        highlightEntry(control);
    } else if (control == c.Command6) {
        raiseDownloader();
        clearHighlight();
    } else if (control == c.Image1) {
        clearHighlight();
    }
}

void FileMenu::drop(QWidget *control)
{
    const Form1Controls &c = form_.controls();
    if (Entry *entry = entryOf(control)) {
        if (entry->handler)
            entry->handler();
    } else if (control == &form_ || control == c.Image1 || control == c.Picture1 || control == c.Text1) {
        hideFileMenu();
    } else if (control == c.Frame1) {
        c.Label12->hide();
        c.Label13->hide();
    }
}

void FileMenu::runLater(std::function<void()> action)
{
    // This is a zero-delay single shot tied to this object, so it is dropped if the menu object is
    // destroyed first.
    QTimer::singleShot(0, this, std::move(action));
}

// The window's deepest control under the pointer, the window itself where no control is, and
// nothing outside the window.
QWidget *FileMenu::controlAt(QPointF globalPosition) const
{
    // A point outside the window gives nullptr. A point over an empty part of the window gives the
    // window itself.
    const QPoint local = form_.mapFromGlobal(globalPosition).toPoint();
    if (!form_.rect().contains(local))
        return nullptr;
    QWidget *child = form_.childAt(local);
    return child != nullptr ? child : &form_;
}

FileMenu::Entry *FileMenu::entryOf(QObject *control)
{
    // This is a linear search over the five registered entries.
    for (Entry &entry : entries_)
        if (entry.control == control)
            return &entry;
    return nullptr;
}
