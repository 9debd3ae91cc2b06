// The layout pass: run at the window's first show and after every change of its size or state,
// it re-places every control from the window's outer size, blanks the chart and puts the
// magnifier back at its standard place.
#include "ui/mainwindow/mainwindow.h"

#include "core/mirroringcanvas.h"
#include "net/runloop.h"
#include "ui/display/chartoverlays.h"
#include "ui/display/magnifierwindow.h"
#include "ui/platform/colours.h"
#include "ui/platform/twips.h"
#include "ui/run/windowrunhost.h"
#include "ui/widgets/qtcanvas.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <initializer_list>
#include <utility>

using twips::place;

namespace {

constexpr Rgb mainPanelColour{238, 236, 213};
constexpr Rgb tickerPanelColour{236, 233, 216};

} // namespace

void MainWindow::placeControls(const DesignScale &scale)
{
    zoomFactor_ = 2;
    // Hidden while the controls move, the plate is repainted once rather than under each of them.
    const bool plateHidden = !isMinimized() && formLoaded_;
    if (plateHidden)
        frames_.backgroundPlate->hide();
    setFontSizes(scale);
    placeBorderStrips(scale);
    chart_->clear();
    runLoop_->chartCleared();
    sizePlate(scale);
    magnifier_->placeOver(*this);
    placeLampsAndMagnifierButton(scale);
    placeDisplay(scale);
    placeButtons(scale);
    placeTextBoxes(scale);
    placeFrames(scale);
    placeFileMenu(scale);
    setColours();
    placeLines();
    placeSlider(scale);
    placeLabels(scale);
    frames_.backgroundPlate->move(0, 0);
    placeDependents(scale);
    runHost_->overlays().copyFontSizes(zoomFactor_);
    if (plateHidden)
        frames_.backgroundPlate->show();
}

void MainWindow::layOut()
{
    laidOutFrameSize_ = frameGeometry().size();
    const QRectF outer = twips::outerRectOf(*this);
    placeControls(DesignScale{outer.width(), outer.height(), sizes_.scale});
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The first show lays the window out; a hidden window's size changes wait for it.
    if (isVisible())
        layOut();
}

// The window manager moves the window after its layout pass when it first frames it (the frame's
// size changes) and when it maximises it (the user cannot move a maximised window): the magnifier
// then goes to the standard place of the new geometry. A move by the user leaves it where it is.
void MainWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    const bool placedByWindowManager = isMaximized() || isFullScreen() || frameGeometry().size() != laidOutFrameSize_;
    if (isVisible() && placedByWindowManager) {
        laidOutFrameSize_ = frameGeometry().size();
        magnifier_->placeOver(*this);
    }
}

// The magnifier shown when the program last ended comes back with the window's first show, in
// front of it.
void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    layOut();
    if (std::exchange(magnifierAtFirstShow_, false))
        magnifier_->showOnceOwnerShown();
}

// Minimising and restoring lay the window out too.
void MainWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        layOut();
}

void MainWindow::setFontSizes(const DesignScale &scale)
{
    QFont large = font();
    large.setPointSizeF(scale.fixed(12));
    for (QWidget *control : std::initializer_list<QWidget *>{
             runPanel_.runPauseButton, runPanel_.resetButton, runPanel_.sensitivityHelpButton,
             runPanel_.resetHelpButton, runPanel_.runHelpButton, data_.tickerChooser, data_.quoteFileBox,
             data_.loadedUntilBox, runPanel_.level2SizeBox, runPanel_.level3SizeBox, runPanel_.level4SizeBox,
             runPanel_.levelCountBox, runPanel_.level1SizeBox, data_.tickerGroupBox, data_.tickerPositionBox,
             data_.datePositionBox, data_.closePositionBox, data_.volumePositionBox, chartControls_.adviceBox})
        control->setFont(large);
    QFont status = font();
    status.setPointSizeF(scale.fixed(24));
    data_.statusBox->setFont(status);
}

// Black strips cover the window's right and bottom edges, behind every other control; the
// slider's track comes to the front of the slider.
void MainWindow::placeBorderStrips(const DesignScale &scale)
{
    const double w = scale.width, h = scale.height;
    const double px = twips::perPixelX(), py = twips::perPixelY();
    place(frames_.rightBorderStrip, w - 13 * px, -5 * py, 4000 * px, h + 10 * py);
    place(frames_.bottomBorderStrip, -5 * px, h - 41 * py, w + 10 * px, 40 * py + 10000);
    frames_.bottomBorderStrip->lower();
    frames_.rightBorderStrip->lower();
    runPanel_.sliderTrack->raise();
}

// The plate covers the window but for the border strips; a window too small for that keeps the
// plate's own size in that direction.
void MainWindow::sizePlate(const DesignScale &scale)
{
    const double px = twips::perPixelX(), py = twips::perPixelY();
    const double width = scale.width - 13 * px > 100 ? scale.width - 13 * px : 1056 * px;
    const double height = scale.height - 40 * py > 100 ? scale.height - 40 * py : 690 * py;
    frames_.backgroundPlate->resize(twips::toPixelsX(width), twips::toPixelsY(height));
}

void MainWindow::setColours()
{
    colours::setBackColor(frames_.mainPanel, mainPanelColour);
    colours::setBackColor(frames_.tickerGroupPanel, tickerPanelColour);
    colours::setBackColor(data_.statusBox, colours::backColor(frames_.tickerGroupPanel));
    data_.progressStrip->setBackColor(tickerPanelColour);
    colours::setBackColor(data_.loadedUntilBox, colours::backColor(frames_.mainPanel));
    colours::setBackColor(data_.tickerChooser, colours::backColor(frames_.mainPanel));
}
