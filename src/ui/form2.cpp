/*
 * Form2 is a separate window that shows the store's viewerText one page of viewerPageSize
 * characters at a time, keeping the page index in the shared store. showLoadedData starts at page
 * zero, titles the window with the loaded file name, and shows the two paging buttons only when
 * the text exceeds one page. The buttons call displaynext and displayprevious, which keep the
 * index in range and redisplay.
 */
#include "ui/form2.h"

#include "core/marketdatastore.h"
#include "ui/controlfactory.h"
#include "ui/latin1.h"
#include "ui/twips.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace
{

constexpr std::size_t pageSize = MarketDataStore::viewerPageSize;
constexpr double buttonStripHeight = 600;
constexpr double textBoxMargin = 800;

void place(QWidget *control, double left, double top, double width, double height)
{
    // Unlike the main window's place, width and height are converted directly rather than as edge
    // differences.
    control->setGeometry(twips::toPixelsX(left), twips::toPixelsY(top), twips::toPixelsX(width),
                         twips::toPixelsY(height));
}

} // namespace

Form2::Form2(MarketDataStore &store, QWidget *owner) : QWidget(owner, Qt::Window), store_(store)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("View"));
    setFont(owner->font());
    controls_.Text1 = new QPlainTextEdit(this);
    controls_.Text1->setObjectName(QStringLiteral("Text1"));
    controls_.Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    controls_.Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    controls_.Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The text box begins under a 600-twip strip that holds the buttons.
    place(controls_.Text1, 0, buttonStripHeight, 6855, 5655);
    controls_.Command1 = controlfactory::newButton(this, "Command1", "Previous page");
    place(controls_.Command1, 1320, 120, 1455, 375);
    controls_.Command2 = controlfactory::newButton(this, "Command2", "Next page");
    place(controls_.Command2, 3960, 120, 1455, 375);
    connect(controls_.Command1, &QPushButton::clicked, this, &Form2::displayprevious);
    connect(controls_.Command2, &QPushButton::clicked, this, &Form2::displaynext);
    resize(twips::toPixelsX(6855), twips::toPixelsY(buttonStripHeight + 5655));
}

void Form2::showLoadedData()
{
    store_.viewerPage = 0;
    showPage();
    setWindowTitle(fromLatin1("Contents of  " + store_.loadedFileName));
    const bool paged = store_.viewerText.size() > pageSize;
    controls_.Command1->setVisible(paged);
    controls_.Command2->setVisible(paged);
    Form_Resize();
    show();
}

void Form2::displaynext()
{
    ++store_.viewerPage;
    // This steps back when the new page would start past the end. With 1000-character pages and
    // 2500 characters, page 3 starts at 3000, and 3001 > 2500, so it stays at 2. With exactly 2000
    // characters, page 2 gives 2001 > 2000, so it stays at 1.
    if (std::size_t(store_.viewerPage) * pageSize + 1 > store_.viewerText.size())
        --store_.viewerPage;
    showPage();
}

void Form2::displayprevious()
{
    if (store_.viewerPage > 0)
        --store_.viewerPage;
    showPage();
}

void Form2::showPage()
{
    // Clamping the start to the text size keeps substr within range, so an empty text gives an
    // empty page.
    const std::size_t start = std::min(std::size_t(store_.viewerPage) * pageSize, store_.viewerText.size());
    controls_.Text1->setPlainText(fromLatin1(store_.viewerText.substr(start, pageSize)));
}

void Form2::Form_Resize()
{
    QPlainTextEdit *text = controls_.Text1;
    // Without buttons the text fills the window. With them it sits below the 600-twip strip and is
    // 800 twips shorter. isVisibleTo reports the buttons' state before the window itself is shown.
    text->setGeometry(0, 0, width(), height());
    if (controls_.Command1->isVisibleTo(this))
        text->setGeometry(0, twips::toPixelsY(buttonStripHeight), width(),
                          height() - twips::toPixelsY(textBoxMargin));
}

void Form2::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}
