/*
 * Builds the downloader window: a fixed-size window owned by the main window, painted with a
 * metal-plate picture. It holds the ticker list, the month, day and year boxes, the Load button, a
 * status box and a word-wrapped progress line. It reports only through signals: Load pressed, a
 * key released in the ticker list, the pointer or a drag arriving, and the window closing, which
 * its owner connects. Construction ends with startUp, which replaces the placeholder date with
 * today's and fixes the size.
 */
#include "ui/data/downloaderwindow.h"

#include "ui/platform/ownedwindow.h"
#include "ui/platform/twips.h"
#include "ui/widgets/controlfactory.h"
#include "ui/widgets/pictures.h"

#include <QCloseEvent>
#include <QDate>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

using controlfactory::newButton;
using controlfactory::newLabel;
using controlfactory::newTextBox;

namespace {

// The window's size, its frame included.
constexpr QSize windowSize(356, 355);

} // namespace

DownloaderWindow::DownloaderWindow(QWidget *owner) : QWidget(owner, ownedWindowFlags)
{
    setObjectName(QStringLiteral("xForm1"));
    setWindowTitle(QStringLiteral("Dealcraft/Orvenix Quotewright"));
    // Takes the owner's font, so the text matches the main window.
    setFont(owner->font());
    QPalette plate = palette();
    // The plate is drawn at the client size derived from the 356 x 355 outer size, so it covers
    // the client area exactly once.
    plate.setBrush(QPalette::Window,
                   QBrush(QPixmap::fromImage(pictures::metalPlate(twips::clientPixelsForOuterPixels(windowSize)))));
    setPalette(plate);
    setAutoFillBackground(true);
    // Without tracking, mouseMoveEvent would fire only while a button is held.
    setMouseTracking(true);
    // Drops must be accepted for drag-enter, drag-move and drop events to arrive at all.
    setAcceptDrops(true);
    createTickerControls();
    createDateControls();
    createRunControls();
    pressLoadOnReturn();
    startUp();
}

void DownloaderWindow::createTickerControls()
{
    controls_.tickersCaption = newLabel(this, "xLabel1", "    Tickers");
    controls_.tickersCaption->setGeometry(24, 28, 200, 20);
    // A placeholder list; showTickerList replaces it with the main window's typed group.
    controls_.tickerListBox = newTextBox(this, "xText9", "IBM,  MSFT");
    controls_.tickerListBox->setGeometry(30, 50, 296, 28);
}

void DownloaderWindow::createDateControls()
{
    controls_.dateCaption = newLabel(this, "xLabel3", "    Today's date");
    controls_.dateCaption->setGeometry(24, 100, 200, 20);
    controls_.dateHeadings = newLabel(this, "xLabel2", "     m     /    d   /     y");
    controls_.dateHeadings->setGeometry(30, 122, 200, 18);
    controls_.monthBox = newTextBox(this, "xText7", "4");
    controls_.monthBox->setGeometry(32, 142, 32, 28);
    controls_.dayBox = newTextBox(this, "xText8", "11");
    controls_.dayBox->setGeometry(72, 142, 30, 28);
    // The month, day and year placeholders are overwritten by startUp with today's date.
    controls_.yearBox = newTextBox(this, "xText3", "2006");
    controls_.yearBox->setGeometry(106, 142, 46, 28);
}

void DownloaderWindow::createRunControls()
{
    controls_.loadButton = newButton(this, "xCommand1", "Load");
    controls_.loadButton->setGeometry(30, 200, 110, 36);
    controls_.downloadStatusBox = newTextBox(this, "xText1", "");
    controls_.downloadStatusBox->setGeometry(30, 262, 296, 30);
    controls_.progressLine = newLabel(this, "progressLine", "");
    // Room for the ticker or the latest report, and below it the list's limits for the whole run.
    controls_.progressLine->setGeometry(34, 294, 292, 60);
    controls_.progressLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A run that misses a ticker ends with a line naming the tickers that came and the others.
    controls_.progressLine->setWordWrap(true);
    connect(controls_.loadButton, &QPushButton::clicked, this, &DownloaderWindow::loadPressed);
    // Filters the list box's key releases so they can be reported as tickersTyped.
    controls_.tickerListBox->installEventFilter(this);
}

// Return in the ticker list or a date box presses the default button, as in a dialog.
void DownloaderWindow::pressLoadOnReturn()
{
    // As the default button, Load is also pressed by Return in the boxes wired below.
    controls_.loadButton->setDefault(true);
    for (QLineEdit *box : {controls_.tickerListBox, controls_.monthBox, controls_.dayBox, controls_.yearBox})
        connect(box, &QLineEdit::returnPressed, controls_.loadButton, &QPushButton::click);
}

bool DownloaderWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Auto-repeat releases are skipped, so a held key reports one edit when it is let go.
    if (watched == controls_.tickerListBox && event->type() == QEvent::KeyRelease &&
        !static_cast<QKeyEvent *>(event)->isAutoRepeat())
        emit tickersTyped();
    return false;
}

void DownloaderWindow::mouseMoveEvent(QMouseEvent *)
{
    // Any move over the window's own surface reports arrival, with no button needed, since
    // tracking is on.
    emit pointerArrived();
}

// Drags are taken in only to notice them; a drop carries nothing into the program.
void DownloaderWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Accepting the proposed action lets the later move and drop events reach the window.
    event->acceptProposedAction();
    emit pointerArrived();
}

void DownloaderWindow::dragMoveEvent(QDragMoveEvent *)
{
    emit pointerArrived();
}

void DownloaderWindow::dropEvent(QDropEvent *)
{
    emit pointerArrived();
}

void DownloaderWindow::closeEvent(QCloseEvent *event)
{
    // The base handler runs first, so closed is emitted after the close has been handled.
    QWidget::closeEvent(event);
    emit closed();
}

void DownloaderWindow::showTickerList(const QString &tickers)
{
    controls_.tickerListBox->setText(tickers);
    // Puts the cursor at 0 so a long list shows its start, not its end.
    controls_.tickerListBox->setCursorPosition(0);
}

void DownloaderWindow::startUp()
{
    const QDate today = QDate::currentDate();
    controls_.monthBox->setText(QString::number(today.month()));
    controls_.dayBox->setText(QString::number(today.day()));
    controls_.yearBox->setText(QString::number(today.year()));
    // Fixed, so the plate is never tiled.
    setFixedSize(twips::clientPixelsForOuterPixels(windowSize));
    // No download is under way at start-up; DownloaderOwner::downloading reads this flag.
    downloadRunning = false;
}
