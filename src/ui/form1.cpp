/*
 * Builds the main window and carries out its start-up and shutdown. The constructor makes every
 * control and places it at design scale. It then creates the magnifier window, the mirroring chart
 * over both pictures, the data side and the run loop, in that order, because each later piece
 * takes references to earlier ones. Form_Load runs after construction: it resets members, darkens
 * the display, reads the settings file and writes its values into the boxes. Form_Unload copies
 * the boxes back into the settings, saves them, stops the run loop and calls endProgram_.
 */
#include "ui/form1.h"

#include "core/datafolder.h"
#include "core/mirroringcanvas.h"
#include "net/advice.h"
#include "net/runloop.h"
#include "ui/colours.h"
#include "ui/form1dataside.h"
#include "ui/form1runhost.h"
#include "ui/form3.h"
#include "ui/latin1.h"
#include "ui/pictures.h"
#include "ui/qtcanvas.h"
#include "ui/shapewidget.h"
#include "ui/twips.h"
#include "ui/xform1.h"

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

// These sizes are in pixels. The background picture is taller than the window and is drawn from
// its top-left corner.
constexpr QSize windowSize(1062, 719);
constexpr QSize backgroundPictureSize(1058, 1004);
constexpr Rgb windowColour{64, 64, 64};

// DejaVu Sans, narrowed to fit the captions into their design widths.
QFont windowFont()
{
    QFont font(QStringLiteral("DejaVu Sans"), 8);
    // The font is drawn at 82 per cent of its normal width.
    font.setStretch(82);
    return font;
}

// Only spaces are trimmed, not tabs. "  abc " becomes "abc", and an empty or all-blank text
// becomes "".
std::string trimBlanks(const std::string &text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

Form1::Form1(MessageSink &messages, FileChooser &chooser, std::function<void()> endProgram)
    : messages(messages), chooser(chooser), endProgram_(std::move(endProgram))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1("   Orvenix\xAE"));
    setFont(windowFont());
    QPalette plate = palette();
    plate.setColor(QPalette::Window, colours::toQColor(windowColour));
    setPalette(plate);
    // The background picture is generated once here and drawn by every paintEvent.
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
    // Placement runs before Form3 is made, because placePicture reads Picture1's placed size.
    placeControls(DesignScale{});
    form3_ = new Form3(this);
    const QtCanvas *display = controls_.Picture1;
    // The third argument is Text17's height converted into Picture1's scale units.
    form3_->placePicture(display->size(), zoomFactor,
                         controls_.Text17->height() * display->scaleHeight() / display->height());
    // The mirrored chart needs both pictures, so it comes after Form3.
    chart_ = std::make_unique<MirroringCanvas>(*controls_.Picture1, *form3_->controls().Picture1, zoomFactor);
    createDataSide();
    runHost_ = std::make_unique<Form1RunHost>(*this);
    // runHost_ is made before the loop, which takes a reference to it, and attach then hands the
    // loop back to the host. Members are destroyed in reverse order, so the loop goes before its
    // host.
    runLoop_ = std::make_unique<RunLoop>(store, net, *runHost_);
    runHost_->attach(*runLoop_);
}

Form1::~Form1() = default;

XForm1 &Form1::xForm1()
{
    if (xForm1_.isNull())
        xForm1_ = new XForm1(this);
    return *xForm1_;
}

Canvas &Form1::chart()
{
    return *chart_;
}

void Form1::Form_Load()
{
    // The order matters. settingsPath needs appDataPath, restoreSettings needs the settings read,
    // and refreshFileMenu reads the restored Text2 and Text9. formLoaded is set last.
    initialiseMembers();
    prepareDisplay();
    appDataPath = datafolder::basePath();
    settingsPath = datafolder::filePath(appDataPath, "orvenix.ini");
    readSettings();
    restoreSettings();
    refreshFileMenu();
    formLoaded = 1;
}

void Form1::initialiseMembers()
{
    store.sourceKind = "txt";
    store.folderPrompt = "yes";
    store.loadState = "done";
    store.loadedFileName.clear();
    store.viewerPage = 0;
    zoomFactor = 2;
    slider = SliderState{};
    // The margin is stored in twips: 2 pixels times twips per pixel, rounded. At 15 twips per
    // pixel it is 30.
    slider.knobMargin = std::int16_t(std::nearbyint(2 * twips::perPixelY()));
    formLoaded = 0;
}

// The display starts dark, the lamps grey, the overlays and the File: menu hidden.
void Form1::prepareDisplay()
{
    Form1Controls &c = controls_;
    c.Picture2->setDrawWidth(3);
    c.Picture2->setForeColor({0, 0, 255});
    c.Picture2->setBackColor(colours::backColor(c.Frame1));
    // form3_ already exists here, because the constructor created it.
    colours::setBackColor(form3_, colours::backColor(this));
    c.Shape1->setFillColor(lampColour::grey);
    c.Shape4->setFillColor(lampColour::grey);
    c.Timer1->stop();
    c.Timer1->setInterval(10);
    placeKnob();
    colours::setForeColor(c.Text1, {0, 128, 0});
    c.Text1->setText(QStringLiteral(" status: OK"));
    c.Image1->setGeometry(-1, 1, 1056, 690);
    resize(windowSize);
    const Form3Controls &magnified = form3_->controls();
    c.Picture1->setBackColor(colours::displayOff);
    magnified.Picture1->setBackColor(colours::displayOff);
    c.label16->setForeColor(colours::displayOff);
    for (QtCanvas *strip : {c.label16, magnified.label16}) {
        strip->setBackColor(colours::displayOff);
        // Each strip is moved to 400 twips above the bottom of its parent.
        strip->move(strip->x(), strip->parentWidget()->height() - twips::toPixelsY(400));
    }
    for (QWidget *hidden : std::initializer_list<QWidget *>{c.Text14, c.Text15, c.Text16, magnified.Text14,
                                                             magnified.Text15, magnified.Text16, magnified.Label1,
                                                             c.Label12, c.Label13, c.Label27, c.label28, c.label29})
        hidden->hide();
}

// The knob at the track's left end, the slider as tall as the knob plus the margin, then the
// knob at sliderDays per cent of the track.
void Form1::placeKnob()
{
    Form1Controls &c = controls_;
    c.Image2->move(0, 0);
    c.Slider1->resize(c.Slider1->width(), c.Image2->height() + twips::toPixelsY(slider.knobMargin));
    c.Image3->resize(c.Image3->width(), c.Slider1->height());
    c.Image2->raise();
    // For example, a slider 300 pixels wide with sliderDays 25 puts the knob at x = 75.
    c.Image2->move(int(std::nearbyint(c.Slider1->width() * slider.sliderDays / 100.0)), 0);
    c.Image3->raise();
}

void Form1::readSettings()
{
    // A fresh machine has no data folder yet; without it the settings could never be saved.
    datafolder::ensureFolder(appDataPath);
    // The settings file exists from the first start-up on, empty until the first shutdown.
    std::ofstream(settingsPath, std::ios::binary | std::ios::app);
    settings = SettingsRecord::readFile(settingsPath);
}

void Form1::restoreSettings()
{
    Form1Controls &c = controls_;
    if (settings.tickerList.isSet())
        c.Text9->setText(fromLatin1(settings.tickerList.text()));
    // This call creates the downloader, hidden, if it is not loaded yet. It then takes Text9
    // whether or not a list was saved.
    xForm1().controls().xText9->setText(c.Text9->text());
    const std::pair<const FixedText<20> &, QLineEdit *> columns[] = {
        {settings.tickColumn, c.Text10}, {settings.dateColumn, c.Text11},
        {settings.closeColumn, c.Text12}, {settings.volColumn, c.Text13}};
    // A box takes a column only if it was saved. Otherwise it keeps the default from
    // createTextBoxes.
    for (const auto &[field, box] : columns)
        if (field.isSet())
            box->setText(fromLatin1(field.text()));
    if (settings.quoteFile.isSet()) {
        c.Text2->setText(fromLatin1(settings.quoteFile.text()));
        store.lastQuoteFile = settings.quoteFile.text();
    }
    if (settings.tickerList.isSet()) {
        c.Label14->hide();
        c.Label15->setText(QStringLiteral(" Related Group of Tickers"));
    }
    // With no saved quote file, the next save writes Text2's current name.
    if (!settings.quoteFile.isSet())
        store.lastQuoteFile = toLatin1(c.Text2->text());
}

void Form1::refreshFileMenu()
{
    Form1Controls &c = controls_;
    const std::string list = trimBlanks(toLatin1(c.Text9->text()));
    // sourceKind is "txt" from initialiseMembers until a folder import sets it to "csv".
    const std::string caption = store.sourceKind == "txt"
                                    ? " Load the tickers " + list + " from the file " + trimBlanks(toLatin1(c.Text2->text()))
                                    : " Import the tickers " + list + " from the folder " + store.csvFolder;
    c.Label27->setText(fromLatin1(caption));
    fileMenu().printPictureEntries();
    // The label is made 80 twips wide per character, so a 40-character caption gets 3200 twips.
    c.Label27->resize(twips::toPixelsX(80.0 * double(caption.size())), c.Label27->height());
}

void Form1::Form_Unload()
{
    const Form1Controls &c = controls_;
    formLoaded = 0;
    settingsPath = datafolder::filePath(appDataPath, "orvenix.ini");
    settings.tickColumn.assign(toLatin1(c.Text10->text()));
    settings.tickerList.assign(toLatin1(c.Text9->text()));
    settings.dateColumn.assign(toLatin1(c.Text11->text()));
    settings.closeColumn.assign(toLatin1(c.Text12->text()));
    settings.quoteFile.assign(store.lastQuoteFile);
    settings.volColumn.assign(toLatin1(c.Text13->text()));
    settings.writeFile(settingsPath);
    // The run state is set to stop before endProgram_, which may not return.
    runLoop_->state().runState = "stop";
    endProgram_();
}

// The window's picture at its top-left corner over its background colour. Drawn as a pixmap
// rather than filled as a tiled brush, it costs little each time a control above it repaints.
void Form1::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Clipping to the damaged region redraws only the part under the controls that changed.
    painter.setClipRegion(event->region());
    painter.drawPixmap(0, 0, backgroundPicture_);
}

void Form1::closeEvent(QCloseEvent *event)
{
    // The settings are saved first. With a test endProgram that returns, the window then closes
    // normally.
    Form_Unload();
    event->accept();
}
