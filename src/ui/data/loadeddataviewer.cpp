/*
 * Pages through the store's viewerText one slice of pageSize characters at a time. The page index
 * lives in the store's viewerPage. showLoadedData resets it to 0, showNextPage and
 * showPreviousPage move it within bounds, and showPage cuts the slice into the page box. layOut
 * gives the text box either the whole window or the space below the button strip, and it runs
 * again on every resize.
 */
#include "ui/data/loadeddataviewer.h"

#include "core/marketdatastore.h"
#include "ui/platform/filenames.h"
#include "ui/platform/latin1.h"
#include "ui/platform/ownedwindow.h"
#include "ui/platform/twips.h"
#include "ui/widgets/controlfactory.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr std::size_t pageSize = MarketDataStore::viewerPageSize;
constexpr double buttonStripHeight = 600;
constexpr double textBoxMargin = 800;

} // namespace

LoadedDataViewer::LoadedDataViewer(MarketDataStore &store, QWidget *owner)
    : QWidget(owner, ownedWindowFlags | Qt::WindowMinMaxButtonsHint), store_(store)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("View"));
    setFont(owner->font());
    controls_.pageBox = new QPlainTextEdit(this);
    controls_.pageBox->setObjectName(QStringLiteral("Text1"));
    controls_.pageBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    controls_.pageBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    controls_.pageBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    twips::place(controls_.pageBox, 0, buttonStripHeight, 6855, 5655);
    controls_.previousPageButton = controlfactory::newButton(this, "Command1", "Previous page");
    twips::place(controls_.previousPageButton, 1320, 120, 1455, 375);
    controls_.nextPageButton = controlfactory::newButton(this, "Command2", "Next page");
    twips::place(controls_.nextPageButton, 3960, 120, 1455, 375);
    connect(controls_.previousPageButton, &QPushButton::clicked, this, &LoadedDataViewer::showPreviousPage);
    connect(controls_.nextPageButton, &QPushButton::clicked, this, &LoadedDataViewer::showNextPage);
    resize(twips::toPixelsX(6855), twips::toPixelsY(buttonStripHeight + 5655));
}

void LoadedDataViewer::showLoadedData()
{
    store_.viewerPage = 0;
    showPage();
    setWindowTitle(QStringLiteral("Contents of  ") + fromFileName(store_.loadedFileName));
    // The buttons show only when the text is longer than one page; text of exactly one page has
    // none.
    const bool paged = store_.viewerText.size() > pageSize;
    controls_.previousPageButton->setVisible(paged);
    controls_.nextPageButton->setVisible(paged);
    layOut();
    show();
}

void LoadedDataViewer::showNextPage()
{
    ++store_.viewerPage;
    // A page must start before the end of the text. For example, with 100000 characters and pages
    // of 65535, page 1 (start 65535) is kept, but page 2 (start 131070) goes back to 1.
    if (std::size_t(store_.viewerPage) * pageSize + 1 > store_.viewerText.size())
        --store_.viewerPage;
    showPage();
}

void LoadedDataViewer::showPreviousPage()
{
    if (store_.viewerPage > 0)
        --store_.viewerPage;
    showPage();
}

void LoadedDataViewer::showPage()
{
    // viewerPage can be left from a longer earlier load, so the start is clamped to the text's
    // size; substr would throw for a start past the end.
    const std::size_t start = std::min(std::size_t(store_.viewerPage) * pageSize, store_.viewerText.size());
    controls_.pageBox->setPlainText(fromLatin1(store_.viewerText.substr(start, pageSize)));
}

void LoadedDataViewer::layOut()
{
    QPlainTextEdit *text = controls_.pageBox;
    text->setGeometry(0, 0, width(), height());
    // isVisibleTo checks against the viewer itself, so the layout is right even before the window
    // is shown.
    if (controls_.previousPageButton->isVisibleTo(this))
        text->setGeometry(0, twips::toPixelsY(buttonStripHeight), width(), height() - twips::toPixelsY(textBoxMargin));
}

void LoadedDataViewer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

// Escape closes the viewer, as it would a dialog; the page box and the buttons leave it to the window.
void LoadedDataViewer::keyPressEvent(QKeyEvent *event)
{
    // Escape with any modifier held is passed on like every other key.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}
