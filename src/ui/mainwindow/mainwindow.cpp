#include "ui/mainwindow/mainwindow.h"

#include "core/datafolder.h"
#include "core/mirroringcanvas.h"
#include "net/advice.h"
#include "net/kernelteam.h"
#include "net/runloop.h"
#include "ui/data/datasettings.h"
#include "ui/data/dataside.h"
#include "ui/data/downloaderwindow.h"
#include "ui/data/filemenu.h"
#include "ui/data/loadcontroller.h"
#include "ui/display/magnifiertoggle.h"
#include "ui/display/magnifierwindow.h"
#include "ui/mainwindow/evaluationlauncher.h"
#include "ui/mainwindow/networkfiles.h"
#include "ui/mainwindow/windowkeys.h"
#include "ui/mainwindow/windowstate.h"
#include "ui/platform/colours.h"
#include "ui/platform/screenfit.h"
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
#include <QScreen>
#include <QTimer>

#include <cmath>

namespace {

// The start-up size, its frame included, on a screen with room for it.
constexpr QSize windowSize(1062, 719);
// The smallest outer size, in twips, at which every caption shows whole, with two pixels of
// background between it and any control over it, measured with the window's fonts (1022 x 584
// pixels at 96 dpi). Narrower, the shape fields come too close to the ends of their captions.
constexpr QSizeF minimumOuterSize(15330, 8760);
constexpr QSize backgroundPictureSize(1058, 1004);
constexpr Rgb windowColour{64, 64, 64};

// DejaVu Sans, narrowed to fit the captions into their design widths; at scale times 8 points,
// so a window shrunk to fit its screen keeps its captions whole.
QFont windowFont(double scale)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8 * scale);
    font.setStretch(82);
    return font;
}

} // namespace

MainWindow::MainWindow(MessageSink &messages, FileChooser &chooser, std::function<void()> endProgram)
    : messages_(messages), chooser_(chooser), endProgram_(std::move(endProgram))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1("   Orvenix\xAE"));
    fitSizesToScreen();
    setFont(windowFont(sizes_.scale));
    QPalette plate = palette();
    plate.setColor(QPalette::Window, colours::toQColor(windowColour));
    setPalette(plate);
    backgroundPicture_ = QPixmap::fromImage(pictures::metalPlate(backgroundPictureSize));
    resize(twips::clientPixelsForOuterPixels(sizes_.start));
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
    chart_ = std::make_unique<MirroringCanvas>(*chartControls_.display, *magnifier_->chart().display, zoomFactor_);
    for (QtCanvas *picture : findChildren<QtCanvas *>())
        picture->setTextScale(sizes_.scale);
    createParts();
    placeControls(DesignScale{});
    setMinimumSize(twips::clientPixelsForOuterPixels(sizes_.minimum));
}

// A screen with too little room for the design's sizes (a small one, or one scaled up) gets
// them shrunk in proportion, so the whole window can be seen and reached.
void MainWindow::fitSizesToScreen()
{
    const QSize minimumPixels(twips::toPixelsX(minimumOuterSize.width()), twips::toPixelsY(minimumOuterSize.height()));
    const QScreen *where = screen();
    sizes_ = screenfit::fit(windowSize, minimumPixels, where != nullptr ? where->availableGeometry().size() : QSize());
}

MainWindow::~MainWindow() = default;

// Each part gets what it uses of the window; the run controls connect last, after the data side.
void MainWindow::createParts()
{
    runHost_ = std::make_unique<WindowRunHost>(*this, runPanel_, chartControls_, *magnifier_, tickers_, slider_,
                                               zoomFactor_);
    runLoop_ = std::make_unique<RunLoop>(store_, net_, *runHost_);
    const MenuSurroundings surroundings{frames_.backgroundPlate, chartControls_.display, frames_.mainPanel,
                                        frames_.tickerGroupPanel};
    dataSide_ = std::make_unique<DataSide>(DataSideContext{*this, data_, surroundings, runHost_->overlays(), store_,
                                                           messages_, chooser_, *runLoop_, *runHost_, *chart_,
                                                           appDataPath_});
    settings_ = std::make_unique<DataSettings>(data_, store_);
    daysSlider_ = std::make_unique<DaysSlider>(runPanel_, slider_, *runLoop_, tickers_);
    runHost_->attach(*runLoop_);
    magnifierToggle_ = std::make_unique<MagnifierToggle>(*this, *frames_.magnifierButton, *frames_.magnifierButtonFace,
                                                         *magnifier_);
    connect(frames_.lensTimer, &QTimer::timeout, this, [this] { runHost_->lens().align(); });
    createNetworkParts();
    keys_ = std::make_unique<WindowKeys>(*this, data_, runPanel_, chartControls_, dataSide_->dataSource(),
                                         *networkFiles_, runHost_->power());
}

void MainWindow::createNetworkParts()
{
    networkFiles_ = std::make_unique<NetworkFiles>(
        NetworkFiles::Parts{*this, store_, net_, *runLoop_, *runHost_, dataSide_->dataSource(), data_, runPanel_,
                            slider_, messages_, chooser_, appDataPath_, [this] { moveKnobToSliderDays(); }});
    FileMenu &menu = dataSide_->fileMenu();
    menu.setHandler(data_.saveNetworkEntry, [this] { networkFiles_->save(); });
    menu.setHandler(data_.openNetworkEntry, [this] { networkFiles_->open(); });
    evaluation_ = std::make_unique<EvaluationLauncher>(EvaluationLauncher::Parts{
        *this, *chartControls_.display, *data_.tickerChooser, *runLoop_, *runHost_, messages_, chooser_, appDataPath_});
    menu.setHandler(data_.evaluateEntry, [this, &menu] {
        menu.hideFileMenu();
        evaluation_->open();
    });
    dataSide_->loader().dataReplaced = [this] { evaluation_->dataReplaced(); };
}

void MainWindow::startUp()
{
    initialiseMembers();
    prepareDisplay();
    appDataPath_ = datafolder::basePath().value_or(std::string());
    datafolder::removeStaleReplacements(appDataPath_);
    settings_->restore(appDataPath_);
    const windowstate::Remembered remembered = windowstate::read(appDataPath_);
    if (remembered.geometry)
        setGeometry(*remembered.geometry);
    magnifierAtFirstShow_ = remembered.magnifierShown;
    evaluation_->restorePlace(remembered.evaluationGeometry);
    dataSide_->downloader().window().showTickerList(data_.tickerGroupBox->text());
    dataSide_->fileMenu().refreshCaptions();
    frames_.lensTimer->start();
    formLoaded_ = true;
}

void MainWindow::initialiseMembers()
{
    store_.sourceKind = SourceKind::quoteFile;
    store_.promptForFolder = true;
    store_.loadState = LoadState::done;
    store_.loadedFileName.clear();
    store_.viewerPage = 0;
    slider_ = SliderState{};
    slider_.knobMargin = std::int16_t(std::nearbyint(2 * twips::perPixelY()));
    formLoaded_ = false;
}

// The display starts dark, the lamps grey, the overlays and the File: menu hidden.
void MainWindow::prepareDisplay()
{
    data_.progressStrip->setDrawWidth(3);
    data_.progressStrip->setForeColor(palette::lightBlue);
    data_.progressStrip->setBackColor(colours::backColor(frames_.mainPanel));
    colours::setBackColor(magnifier_, colours::backColor(this));
    runPanel_.matchLamp->setFillColor(lampColour::grey);
    runPanel_.sensitivityLamp->setFillColor(lampColour::grey);
    runPanel_.knobTimer->stop();
    runPanel_.knobTimer->setInterval(10);
    placeKnob();
    colours::setForeColor(data_.statusBox, palette::green);
    data_.statusBox->setText(QStringLiteral(" status: OK"));
    frames_.backgroundPlate->setGeometry(-1, 1, 1056, 690);
    resize(twips::clientPixelsForOuterPixels(sizes_.start));
    const ChartControls &magnified = magnifier_->chart();
    chartControls_.display->setBackColor(displayOffColour);
    magnified.display->setBackColor(displayOffColour);
    chartControls_.weekLegendStrip->setForeColor(displayOffColour);
    for (QtCanvas *strip : {chartControls_.weekLegendStrip, magnified.weekLegendStrip}) {
        strip->setBackColor(displayOffColour);
        strip->move(strip->x(), strip->parentWidget()->height() - twips::toPixelsY(400));
    }
    runHost_->overlays().hideChartTextsAndLegend();
    dataSide_->fileMenu().hideFileMenu();
}

// The knob at the track's left end, the slider as tall as the knob plus the margin, then the
// knob at sliderDays per cent of the track.
void MainWindow::placeKnob()
{
    runPanel_.sliderKnob->move(0, 0);
    runPanel_.daysSliderArea->resize(runPanel_.daysSliderArea->width(),
                                     runPanel_.sliderKnob->height() + twips::toPixelsY(slider_.knobMargin));
    runPanel_.sliderTrack->resize(runPanel_.sliderTrack->width(), runPanel_.daysSliderArea->height());
    runPanel_.sliderKnob->raise();
    moveKnobToSliderDays();
    runPanel_.sliderTrack->raise();
}

void MainWindow::moveKnobToSliderDays()
{
    daysSlider_->placeKnob();
}

void MainWindow::shutDown()
{
    formLoaded_ = false;
    settings_->save();
    if (!appDataPath_.empty() &&
        !windowstate::write(appDataPath_, {geometry(), magnifier_->isVisible(), evaluation_->place()}))
        qWarning("Orvenix: the window's place and size could not be remembered in the data folder %s",
                 datafolder::folderPath(appDataPath_).c_str());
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
