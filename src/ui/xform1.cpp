/*
 * Builds the downloader window on a brushed-metal background drawn at its fixed 356×355 size. It
 * places the ticker, date and status boxes, their labels and the Load button at fixed pixel
 * positions. It then runs Form_Load, which fills the date boxes with today's month, day and year,
 * records the data folder path, resizes the window to the plate's size and marks no download as
 * running.
 */
#include "ui/xform1.h"

#include "core/datafolder.h"
#include "ui/controlfactory.h"
#include "ui/pictures.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

using controlfactory::newButton;
using controlfactory::newLabel;
using controlfactory::newTextBox;

namespace {

constexpr QSize windowSize(356, 355);

} // namespace

// The Qt::Window flag makes a separate top-level window, still a child of owner and destroyed with
// it. owner must not be null, since its font is read.
XForm1::XForm1(QWidget *owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("xForm1"));
    setWindowTitle(QStringLiteral("Dealcraft/Orvenix Quotewright"));
    setFont(owner->font());
    QPalette plate = palette();
    // The plate image is the window's background brush, and auto-fill paints it behind the
    // controls.
    plate.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(pictures::metalPlate(windowSize))));
    setPalette(plate);
    setAutoFillBackground(true);
    createTickerControls();
    createDateControls();
    createRunControls();
    // Form_Load runs last because it writes into the date boxes, which must exist by then.
    Form_Load();
}

void XForm1::createTickerControls()
{
    controls_.xLabel1 = newLabel(this, "xLabel1", "    Tickers");
    controls_.xLabel1->setGeometry(24, 28, 200, 20);
    controls_.xText9 = newTextBox(this, "xText9", "IBM,  MSFT");
    controls_.xText9->setGeometry(30, 50, 296, 28);
}

void XForm1::createDateControls()
{
    controls_.xLabel3 = newLabel(this, "xLabel3", "    Today's date");
    controls_.xLabel3->setGeometry(24, 100, 200, 20);
    controls_.xLabel2 = newLabel(this, "xLabel2", "     m     /    d   /     y");
    controls_.xLabel2->setGeometry(30, 122, 200, 18);
    // This month, and the day and year below it, are placeholders; Form_Load overwrites them with
    // today's date straight away.
    controls_.xText7 = newTextBox(this, "xText7", "4");
    controls_.xText7->setGeometry(32, 142, 32, 28);
    controls_.xText8 = newTextBox(this, "xText8", "11");
    controls_.xText8->setGeometry(72, 142, 30, 28);
    controls_.xText3 = newTextBox(this, "xText3", "2006");
    controls_.xText3->setGeometry(106, 142, 46, 28);
}

void XForm1::createRunControls()
{
    controls_.xCommand1 = newButton(this, "xCommand1", "Load");
    controls_.xCommand1->setGeometry(30, 200, 110, 36);
    controls_.xText1 = newTextBox(this, "xText1", "");
    controls_.xText1->setGeometry(30, 262, 296, 30);
}

void XForm1::Form_Load()
{
    const QDate today = QDate::currentDate();
    appDataPath = datafolder::basePath();
    controls_.xText7->setText(QString::number(today.month()));
    controls_.xText8->setText(QString::number(today.day()));
    controls_.xText3->setText(QString::number(today.year()));
    // The window is sized to the plate image, so the pixmap brush fills it exactly rather than
    // showing a tiled repeat.
    resize(windowSize);
    downloadState = "done";
}
