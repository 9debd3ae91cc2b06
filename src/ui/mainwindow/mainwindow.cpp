#include "ui/mainwindow/mainwindow.h"

#include "core/datafolder.h"
#include "core/mirroringcanvas.h"
#include "net/advice.h"
#include "net/runloop.h"
#include "ui/platform/colours.h"
#include "ui/mainwindow/mainwindowdataside.h"
#include "ui/run/windowrunhost.h"
#include "ui/display/magnifierwindow.h"
#include "ui/platform/latin1.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/qtcanvas.h"
#include "ui/widgets/shapewidget.h"
#include "ui/platform/twips.h"
#include "ui/data/downloaderwindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QTimer>

#include <cmath>
#include <fstream>

namespace {

constexpr QSize windowSize(1062, 719);
constexpr QSize backgroundPictureSize(1058, 1004);
constexpr Rgb windowColour{64, 64, 64};

// DejaVu Sans, narrowed to fit the captions into their design widths.
QFont windowFont()
{
    QFont font(QStringLiteral("DejaVu Sans"), 8);
    font.setStretch(82);
    return font;
}

std::string trimBlanks(const std::string &text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

MainWindow::MainWindow(MessageSink &messages, FileChooser &chooser, std::function<void()> endProgram)
    : messages(messages), chooser(chooser), endProgram_(std::move(endProgram))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1("   Orvenix\xAE"));
    setFont(windowFont());
    QPalette plate = palette();
    plate.setColor(QPalette::Window, colours::toQColor(windowColour));
    setPalette(plate);
    backgroundPicture_ = QPixmap::fromImage(pictures::metalPlate(backgroundPictureSize));
    resize(windowSize);
    createBackground();
    createFrames();
    createDisplay();
    createProgressStrip();
    createLamps();
    createSlider();
    createButtons();
    createLabels();
    createScaleLabels();
    createTextBoxes();
    createInputs();
    createTimers();
    placeControls(DesignScale{});
    magnifier_ = new MagnifierWindow(this);
    const QtCanvas *display = controls_.display;
    magnifier_->placePicture(display->size(), zoomFactor,
                         controls_.adviceBox->height() * display->scaleHeight() / display->height());
    chart_ = std::make_unique<MirroringCanvas>(*controls_.display, *magnifier_->controls().display, zoomFactor);
    createDataSide();
    runHost_ = std::make_unique<WindowRunHost>(*this);
    runLoop_ = std::make_unique<RunLoop>(store, net, *runHost_);
    runHost_->attach(*runLoop_);
}

MainWindow::~MainWindow() = default;

DownloaderWindow &MainWindow::downloader()
{
    if (downloader_.isNull())
        downloader_ = new DownloaderWindow(this);
    return *downloader_;
}

Canvas &MainWindow::chart()
{
    return *chart_;
}

void MainWindow::startUp()
{
    initialiseMembers();
    prepareDisplay();
    appDataPath = datafolder::basePath();
    settingsPath = datafolder::filePath(appDataPath, "orvenix.ini");
    readSettings();
    restoreSettings();
    refreshFileMenu();
    formLoaded = true;
}

void MainWindow::initialiseMembers()
{
    store.sourceKind = SourceKind::quoteFile;
    store.promptForFolder = true;
    store.loadState = LoadState::done;
    store.loadedFileName.clear();
    store.viewerPage = 0;
    zoomFactor = 2;
    slider = SliderState{};
    slider.knobMargin = std::int16_t(std::nearbyint(2 * twips::perPixelY()));
    formLoaded = false;
}

// The display starts dark, the lamps grey, the overlays and the File: menu hidden.
void MainWindow::prepareDisplay()
{
    MainWindowControls &c = controls_;
    c.progressStrip->setDrawWidth(3);
    c.progressStrip->setForeColor({0, 0, 255});
    c.progressStrip->setBackColor(colours::backColor(c.mainPanel));
    colours::setBackColor(magnifier_, colours::backColor(this));
    c.matchLamp->setFillColor(lampColour::grey);
    c.sensitivityLamp->setFillColor(lampColour::grey);
    c.knobTimer->stop();
    c.knobTimer->setInterval(10);
    placeKnob();
    colours::setForeColor(c.statusBox, {0, 128, 0});
    c.statusBox->setText(QStringLiteral(" status: OK"));
    c.backgroundPlate->setGeometry(-1, 1, 1056, 690);
    resize(windowSize);
    const MagnifierControls &magnified = magnifier_->controls();
    c.display->setBackColor(colours::displayOff);
    magnified.display->setBackColor(colours::displayOff);
    c.weekLegendStrip->setForeColor(colours::displayOff);
    for (QtCanvas *strip : {c.weekLegendStrip, magnified.weekLegendStrip}) {
        strip->setBackColor(colours::displayOff);
        strip->move(strip->x(), strip->parentWidget()->height() - twips::toPixelsY(400));
    }
    for (QWidget *hidden : std::initializer_list<QWidget *>{c.upperPriceLabel, c.meanPriceLabel, c.lowerPriceLabel, magnified.upperPriceLabel,
                                                             magnified.meanPriceLabel, magnified.lowerPriceLabel, magnified.sdLegend,
                                                             c.browseEntry, c.viewDataEntry, c.reloadEntry, c.internetEntry, c.importFolderEntry})
        hidden->hide();
}

// The knob at the track's left end, the slider as tall as the knob plus the margin, then the
// knob at sliderDays per cent of the track.
void MainWindow::placeKnob()
{
    MainWindowControls &c = controls_;
    c.sliderKnob->move(0, 0);
    c.daysSliderArea->resize(c.daysSliderArea->width(), c.sliderKnob->height() + twips::toPixelsY(slider.knobMargin));
    c.sliderTrack->resize(c.sliderTrack->width(), c.daysSliderArea->height());
    c.sliderKnob->raise();
    c.sliderKnob->move(int(std::nearbyint(c.daysSliderArea->width() * slider.sliderDays / 100.0)), 0);
    c.sliderTrack->raise();
}

void MainWindow::readSettings()
{
    // A fresh machine has no data folder yet; without it the settings could never be saved.
    if (!datafolder::ensureFolder(appDataPath))
        qWarning("Orvenix: the data folder %s could not be created; the settings will not be saved",
                 datafolder::folderPath(appDataPath).c_str());
    // The settings file exists from the first start-up on, empty until the first shutdown.
    std::ofstream(settingsPath, std::ios::binary | std::ios::app);
    settings = SettingsRecord::readFile(settingsPath);
}

void MainWindow::restoreSettings()
{
    MainWindowControls &c = controls_;
    if (settings.tickerList.isSet())
        c.tickerGroupBox->setText(fromLatin1(settings.tickerList.text()));
    downloader().controls().tickerListBox->setText(c.tickerGroupBox->text());
    const std::pair<const FixedText<20> &, QLineEdit *> columns[] = {
        {settings.tickColumn, c.tickerPositionBox}, {settings.dateColumn, c.datePositionBox},
        {settings.closeColumn, c.closePositionBox}, {settings.volColumn, c.volumePositionBox}};
    for (const auto &[field, box] : columns)
        if (field.isSet())
            box->setText(fromLatin1(field.text()));
    if (settings.quoteFile.isSet()) {
        c.quoteFileBox->setText(fromLatin1(settings.quoteFile.text()));
        store.lastQuoteFile = settings.quoteFile.text();
    }
    if (settings.tickerList.isSet()) {
        c.tickerGroupHeading->hide();
        c.tickerGroupHint->setText(QStringLiteral(" Related Group of Tickers"));
    }
    if (!settings.quoteFile.isSet())
        store.lastQuoteFile = toLatin1(c.quoteFileBox->text());
}

void MainWindow::refreshFileMenu()
{
    MainWindowControls &c = controls_;
    const std::string list = trimBlanks(toLatin1(c.tickerGroupBox->text()));
    const std::string caption =
        store.sourceKind == SourceKind::quoteFile
            ? " Load the tickers " + list + " from the file " + trimBlanks(toLatin1(c.quoteFileBox->text()))
            : " Import the tickers " + list + " from the folder " + store.csvFolder;
    c.reloadEntry->setText(fromLatin1(caption));
    fileMenu().printPictureEntries();
    c.reloadEntry->resize(twips::toPixelsX(80.0 * double(caption.size())), c.reloadEntry->height());
}

void MainWindow::shutDown()
{
    const MainWindowControls &c = controls_;
    formLoaded = false;
    settingsPath = datafolder::filePath(appDataPath, "orvenix.ini");
    settings.tickColumn.assign(toLatin1(c.tickerPositionBox->text()));
    settings.tickerList.assign(toLatin1(c.tickerGroupBox->text()));
    settings.dateColumn.assign(toLatin1(c.datePositionBox->text()));
    settings.closeColumn.assign(toLatin1(c.closePositionBox->text()));
    settings.quoteFile.assign(store.lastQuoteFile);
    settings.volColumn.assign(toLatin1(c.volumePositionBox->text()));
    if (!settings.writeFile(settingsPath))
        qWarning("Orvenix: the settings could not be written to %s", settingsPath.c_str());
    runLoop_->pause();
    endProgram_();
}

// The window's picture at its top-left corner over its background colour. Drawn as a pixmap
// rather than filled as a tiled brush, it costs little each time a control above it repaints.
void MainWindow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawPixmap(0, 0, backgroundPicture_);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    shutDown();
    event->accept();
}
