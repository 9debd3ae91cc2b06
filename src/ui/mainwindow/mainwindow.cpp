#include "ui/mainwindow/mainwindow.h"

#include "core/datafolder.h"
#include "core/fileaccess.h"
#include "core/loadmessages.h"
#include "core/mirroringcanvas.h"
#include "net/advice.h"
#include "net/kernelteam.h"
#include "net/runloop.h"
#include "ui/data/dataside.h"
#include "ui/data/downloaderwindow.h"
#include "ui/display/magnifiertoggle.h"
#include "ui/display/magnifierwindow.h"
#include "ui/platform/colours.h"
#include "ui/platform/filenames.h"
#include "ui/platform/latin1.h"
#include "ui/platform/twips.h"
#include "ui/run/daysslider.h"
#include "ui/run/windowrunhost.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/qtcanvas.h"
#include "ui/widgets/shapewidget.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QTimer>

#include <cmath>

namespace {

// The start-up size, its frame included.
constexpr QSize windowSize(1062, 719);
// The smallest outer size, in twips, at which every caption shows whole and no control covers
// one, measured with the window's fonts (997 x 540 pixels at 96 dpi). Narrower, the shape fields
// cover the ends of their captions; lower, "speed" is cut.
constexpr QSizeF minimumOuterSize(14955, 8100);
constexpr QSize backgroundPictureSize(1058, 1004);
constexpr Rgb windowColour{64, 64, 64};

// DejaVu Sans, narrowed to fit the captions into their design widths.
QFont windowFont()
{
    QFont font(QStringLiteral("DejaVu Sans"), 8);
    font.setStretch(82);
    return font;
}

} // namespace

MainWindow::MainWindow(MessageSink &messages, FileChooser &chooser, std::function<void()> endProgram)
    : messages_(messages), chooser_(chooser), endProgram_(std::move(endProgram))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1("   Orvenix\xAE"));
    setFont(windowFont());
    QPalette plate = palette();
    plate.setColor(QPalette::Window, colours::toQColor(windowColour));
    setPalette(plate);
    backgroundPicture_ = QPixmap::fromImage(pictures::metalPlate(backgroundPictureSize));
    resize(twips::clientPixelsForOuterPixels(windowSize));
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
    net_.setKernelThreads(processorCores());
    magnifier_ = new MagnifierWindow(this);
    chart_ = std::make_unique<MirroringCanvas>(*controls_.display, *magnifier_->controls().display, zoomFactor_);
    createParts();
    placeControls(DesignScale{});
    setMinimumSize(twips::clientPixelsFor(minimumOuterSize));
}

MainWindow::~MainWindow() = default;

// Each part gets what it uses of the window; the run controls connect last, after the data side.
void MainWindow::createParts()
{
    runHost_ = std::make_unique<WindowRunHost>(*this, controls_, *magnifier_, slider_, zoomFactor_);
    runLoop_ = std::make_unique<RunLoop>(store_, net_, *runHost_);
    dataSide_ = std::make_unique<DataSide>(DataSideContext{*this, controls_, magnifier_->controls(), store_, messages_,
                                                           chooser_, *runLoop_, *chart_, appDataPath_});
    daysSlider_ = std::make_unique<DaysSlider>(controls_, slider_, *runLoop_);
    runHost_->attach(*runLoop_);
    magnifierToggle_ = std::make_unique<MagnifierToggle>(*this, *controls_.magnifierButton,
                                                         *controls_.magnifierButtonFace, *magnifier_);
    connect(controls_.lensTimer, &QTimer::timeout, this, [this] { runHost_->lens().align(); });
}

void MainWindow::startUp()
{
    initialiseMembers();
    prepareDisplay();
    appDataPath_ = datafolder::basePath().value_or(std::string());
    datafolder::removeStaleReplacements(appDataPath_);
    settingsPath_ = datafolder::filePath(appDataPath_, "orvenix.ini");
    readSettings();
    restoreSettings();
    dataSide_->fileMenu().refreshCaptions();
    controls_.lensTimer->start();
    formLoaded_ = true;
}

void MainWindow::initialiseMembers()
{
    store_.sourceKind = SourceKind::quoteFile;
    store_.promptForFolder = true;
    store_.loadState = LoadState::done;
    store_.loadedFileName.clear();
    store_.viewerPage = 0;
    zoomFactor_ = 2;
    slider_ = SliderState{};
    slider_.knobMargin = std::int16_t(std::nearbyint(2 * twips::perPixelY()));
    formLoaded_ = false;
}

// The display starts dark, the lamps grey, the overlays and the File: menu hidden.
void MainWindow::prepareDisplay()
{
    MainWindowControls &c = controls_;
    c.progressStrip->setDrawWidth(3);
    c.progressStrip->setForeColor(palette::lightBlue);
    c.progressStrip->setBackColor(colours::backColor(c.mainPanel));
    colours::setBackColor(magnifier_, colours::backColor(this));
    c.matchLamp->setFillColor(lampColour::grey);
    c.sensitivityLamp->setFillColor(lampColour::grey);
    c.knobTimer->stop();
    c.knobTimer->setInterval(10);
    placeKnob();
    colours::setForeColor(c.statusBox, palette::green);
    c.statusBox->setText(QStringLiteral(" status: OK"));
    c.backgroundPlate->setGeometry(-1, 1, 1056, 690);
    resize(twips::clientPixelsForOuterPixels(windowSize));
    const MagnifierControls &magnified = magnifier_->controls();
    c.display->setBackColor(colours::displayOff);
    magnified.display->setBackColor(colours::displayOff);
    c.weekLegendStrip->setForeColor(colours::displayOff);
    for (QtCanvas *strip : {c.weekLegendStrip, magnified.weekLegendStrip}) {
        strip->setBackColor(colours::displayOff);
        strip->move(strip->x(), strip->parentWidget()->height() - twips::toPixelsY(400));
    }
    for (QWidget *hidden : std::initializer_list<QWidget *>{
             c.upperPriceLabel, c.meanPriceLabel, c.lowerPriceLabel, magnified.upperPriceLabel,
             magnified.meanPriceLabel, magnified.lowerPriceLabel, magnified.sdLegend, c.browseEntry, c.viewDataEntry,
             c.reloadEntry, c.internetEntry, c.importFolderEntry})
        hidden->hide();
}

// The knob at the track's left end, the slider as tall as the knob plus the margin, then the
// knob at sliderDays per cent of the track.
void MainWindow::placeKnob()
{
    MainWindowControls &c = controls_;
    c.sliderKnob->move(0, 0);
    c.daysSliderArea->resize(c.daysSliderArea->width(), c.sliderKnob->height() + twips::toPixelsY(slider_.knobMargin));
    c.sliderTrack->resize(c.sliderTrack->width(), c.daysSliderArea->height());
    c.sliderKnob->raise();
    moveKnobToSliderDays();
    c.sliderTrack->raise();
}

// sliderDays per cent of the track's width, rounded halves to even.
void MainWindow::moveKnobToSliderDays()
{
    const MainWindowControls &c = controls_;
    c.sliderKnob->move(int(std::nearbyint(c.daysSliderArea->width() * slider_.sliderDays / 100.0)), 0);
}

void MainWindow::readSettings()
{
    settingsMayBeSaved_ = false;
    if (appDataPath_.empty()) {
        qWarning("Orvenix: neither XDG_DATA_HOME nor HOME names an absolute folder; the settings will not be saved");
        return;
    }
    // A fresh machine has no data folder yet; without it the settings could never be saved.
    if (!datafolder::ensureFolder(appDataPath_))
        qWarning("Orvenix: the data folder %s could not be created; the settings will not be saved",
                 datafolder::folderPath(appDataPath_).c_str());
    // The settings file exists from the first start-up on, empty until the first shutdown.
    createFileIfMissing(settingsPath_);
    const SettingsReading reading = SettingsRecord::readFile(settingsPath_);
    settings_ = reading.record;
    settingsMayBeSaved_ = reading.mayBeReplaced();
    if (!settingsMayBeSaved_)
        settingsUnreadable_ = LoadMessages::fileFailure(reading.errorNumber, settingsPath_, false);
}

// A restored box shows its text from the start, as after any setText. The file name drops the
// blanks the record pads it with: they would become part of the name opened.
void MainWindow::restoreSettings()
{
    MainWindowControls &c = controls_;
    const auto restore = [](QLineEdit *box, const std::string &text) {
        box->setText(fromLatin1(text));
        box->setCursorPosition(0);
    };
    if (settings_.tickerList.isSet())
        restore(c.tickerGroupBox, settings_.tickerList.text());
    dataSide_->downloader().window().showTickerList(c.tickerGroupBox->text());
    const std::pair<const FixedText<20> &, QLineEdit *> columns[] = {{settings_.tickColumn, c.tickerPositionBox},
                                                                     {settings_.dateColumn, c.datePositionBox},
                                                                     {settings_.closeColumn, c.closePositionBox},
                                                                     {settings_.volColumn, c.volumePositionBox}};
    for (const auto &[field, box] : columns)
        if (field.isSet())
            restore(box, field.text());
    if (settings_.quoteFile.isSet()) {
        const std::string text = settings_.quoteFile.text();
        restore(c.quoteFileBox, text.substr(0, text.find_last_not_of(' ') + 1));
        store_.lastQuoteFile = toFileName(c.quoteFileBox->text());
    }
    if (settings_.tickerList.isSet()) {
        c.tickerGroupHeading->hide();
        c.tickerGroupHint->setText(QStringLiteral(" Related Group of Tickers"));
    }
    if (!settings_.quoteFile.isSet())
        store_.lastQuoteFile = toFileName(c.quoteFileBox->text());
}

// The record holds single-byte text of 100 bytes at most: a file name it cannot hold whole
// would name nothing after a restart, so the field then keeps what was read.
void MainWindow::rememberQuoteFile()
{
    const QString name = fromFileName(store_.lastQuoteFile);
    const QByteArray singleByte = name.toLatin1();
    const bool fits = QString::fromLatin1(singleByte) == name &&
                      std::size_t(singleByte.size()) <= decltype(settings_.quoteFile)::width;
    if (fits)
        settings_.quoteFile.assign(singleByte.toStdString());
    else if (!settings_.quoteFile.isSet())
        settings_.quoteFile.assign("");
}

// Settings that exist but could not be read are left alone rather than replaced by defaults.
void MainWindow::shutDown()
{
    const MainWindowControls &c = controls_;
    formLoaded_ = false;
    settingsPath_ = datafolder::filePath(appDataPath_, "orvenix.ini");
    if (!settingsUnreadable_.empty()) {
        qWarning("Orvenix: the settings were not saved: %s", settingsUnreadable_.c_str());
    } else if (settingsMayBeSaved_) {
        settings_.tickColumn.assign(toLatin1(c.tickerPositionBox->text()));
        settings_.tickerList.assign(toLatin1(c.tickerGroupBox->text()));
        settings_.dateColumn.assign(toLatin1(c.datePositionBox->text()));
        settings_.closeColumn.assign(toLatin1(c.closePositionBox->text()));
        rememberQuoteFile();
        settings_.volColumn.assign(toLatin1(c.volumePositionBox->text()));
        if (!settings_.writeFile(settingsPath_))
            qWarning("Orvenix: the settings could not be written to %s", settingsPath_.c_str());
    } else {
        qWarning("Orvenix: the settings were not saved: there is no data folder");
    }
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
