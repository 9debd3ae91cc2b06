/*
 * Keeps everything drawn in an off-screen image sized to the widget in device pixels, and
 * paintEvent only copies that image. Logical units (twips, or the units given to setScale) are
 * mapped to pixels at the widget's current size. Lines and Latin-1 text go through a single
 * painter that stays open on the image. fitImage() runs before any use of the image, and
 * endPainting() must close that painter before the image is read, refilled or replaced. changes_
 * counts every alteration (a scale change, drawing, a fill, a refit), so callers of changeCount()
 * can tell that the picture changed.
 */
#include "ui/widgets/qtcanvas.h"

#include "ui/platform/colours.h"
#include "ui/platform/latin1.h"
#include "ui/platform/twips.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double metresPerInch = 0.0254;
// A lower bound on the point size, so a tiny text scale or font size never gives a zero or
// negative size.
constexpr double smallestFontPoints = 1;

} // namespace

QtCanvas::QtCanvas(QWidget *parent) : QWidget(parent)
{
    // paintEvent covers the whole widget with the image, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QtCanvas::~QtCanvas() = default;

void QtCanvas::setScale(double width, double height)
{
    const QSizeF scale(width, height);
    // Setting the scale it already has does not count as a change.
    if (scale_ != scale)
        ++changes_;
    scale_ = scale;
}

double QtCanvas::scaleWidth() const
{
    // With no scale set, the widget's own size in twips is the scale, so logical units are twips.
    return scale_ ? scale_->width() : twips::fromPixelsX(width());
}

double QtCanvas::scaleHeight() const
{
    return scale_ ? scale_->height() : twips::fromPixelsY(height());
}

QPointF QtCanvas::toPixels(double x, double y) const
{
    // For example, with a scale width of 1000 on a widget 200 pixels wide, x = 500 maps to pixel
    // 100.
    return {x * width() / scaleWidth(), y * height() / scaleHeight()};
}

QRect QtCanvas::pixelRect(double left, double top, double width, double height) const
{
    const QPointF topLeft = toPixels(left, top);
    const QPointF bottomRight = toPixels(left + width, top + height);
    const QPoint corner(int(std::nearbyint(topLeft.x())), int(std::nearbyint(topLeft.y())));
    // QRect's bottom-right corner is inclusive, hence the minus one. Left 0 and width 1000 at 200
    // pixels per 1000 units rounds to 0 and 200, giving right = 199 and a width of 200.
    return {corner, QPoint(int(std::nearbyint(bottomRight.x())) - 1, int(std::nearbyint(bottomRight.y())) - 1)};
}

void QtCanvas::placeChild(QWidget *child, double left, double top, double widthTwips, double heightTwips) const
{
    const QPoint corner = toPixels(left, top).toPoint();
    // Only the corner follows the scale; the size is converted from twips directly, so it does not
    // change with setScale.
    child->setGeometry(QRect(corner, QSize(twips::toPixelsX(widthTwips), twips::toPixelsY(heightTwips))));
}

const QImage &QtCanvas::image() const
{
    fitImage();
    // Closing the painter ensures nothing is still being drawn into the image the caller reads.
    endPainting();
    return image_;
}

std::uint64_t QtCanvas::changeCount() const
{
    // Refitting first means a resize since the last call is counted.
    fitImage();
    return changes_;
}

void QtCanvas::clear()
{
    fill();
    // Unlike setBackColor, clearing also returns the text position to the origin.
    position_ = {};
}

void QtCanvas::setForeColor(Rgb colour)
{
    foreColor_ = colour;
}

void QtCanvas::setBackColor(Rgb colour)
{
    backColor_ = colour;
    fill();
}

void QtCanvas::setDrawWidth(int pixels)
{
    drawWidth_ = pixels;
}

void QtCanvas::setFontSize(double points)
{
    fontSize_ = points;
}

void QtCanvas::setTextScale(double scale)
{
    textScale_ = scale;
}

void QtCanvas::drawLine(int x1, int y1, int x2, int y2)
{
    QPainter &painter = this->painter();
    // A draw width of zero or less still draws a 1-pixel line.
    const int width = std::max(1, drawWidth_);
    painter.setPen(QPen(colours::toQColor(foreColor_), width));
    const QPointF from = toPixels(x1, y1), to = toPixels(x2, y2);
    painter.drawLine(from, to);
    ++changes_;
    // The text position moves to the line's end, in logical units.
    position_ = {double(x2), double(y2)};
    // Only the line's own rectangle is repainted: the run draws a few short lines a day.
    update(QRectF(from, to).normalized().adjusted(-width - 1, -width - 1, width + 1, width + 1).toAlignedRect());
}

void QtCanvas::printLine(const std::string &text)
{
    QPainter &painter = this->painter();
    painter.setFont(textFont());
    painter.setPen(colours::toQColor(foreColor_));
    // drawText places text by its baseline, so the ascent is added to put the top of each line at
    // the text position.
    const double ascent = QFontMetricsF(textFont(), &image_).ascent();
    const double step = lineHeight();
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const QPointF at = toPixels(position_.x, position_.y);
        // For the last piece, end is npos, so end - start wraps to a huge count that substr clamps
        // to the rest of the text.
        painter.drawText(QPointF(at.x(), at.y() + ascent), fromLatin1(text.substr(start, end - start)));
        // Every line, the last one included, moves the position to x 0 one line lower. Printing
        // "a\nb" therefore moves down two lines, and the next printLine starts on a fresh line.
        position_ = {0, position_.y + step};
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    ++changes_;
    update();
}

double QtCanvas::lineHeight() const
{
    fitImage();
    const double pixels = QFontMetricsF(textFont(), &image_).lineSpacing();
    // Converts pixel line spacing to logical units. For example, 15 pixels on a 300-pixel-high
    // widget with scale height 3000 gives 150. A zero height gives 0 instead of dividing by zero.
    return height() > 0 ? pixels * scaleHeight() / height() : 0;
}

// The image is read as it stands: drawing on with the open painter afterwards is still right.
void QtCanvas::paintEvent(QPaintEvent *)
{
    fitImage();
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

QFont QtCanvas::textFont() const
{
    QFont font = this->font();
    font.setPointSizeF(std::max(smallestFontPoints, fontSize_ * textScale_));
    return font;
}

void QtCanvas::fitImage() const
{
    // Drawn at the screen's device pixel ratio, lines and text stay sharp on a scaled screen.
    const qreal ratio = devicePixelRatioF();
    // The image is at least 1×1 logical pixel, scaled by the ratio. A 200×100 widget at ratio 1.5
    // needs a 300×150 image.
    const QSize pixels = QSize(std::max(1, width()), std::max(1, height())) * ratio;
    if (image_.size() == pixels && image_.devicePixelRatio() == ratio)
        return;
    // The open painter targets the old image, so it is closed before that image is replaced.
    endPainting();
    ++changes_;
    QImage fitted(pixels, QImage::Format_RGB32);
    fitted.setDevicePixelRatio(ratio);
    // Setting the image's resolution from the widget's logical DPI makes font metrics taken on the
    // image size points as the widget would.
    fitted.setDotsPerMeterX(int(std::nearbyint(logicalDpiX() / metresPerInch)));
    fitted.setDotsPerMeterY(int(std::nearbyint(logicalDpiY() / metresPerInch)));
    // Areas the old image did not cover get the back colour. The old picture is copied in at the
    // top-left, and its parts beyond a smaller size are cut off.
    fitted.fill(colours::toQColor(backColor_));
    if (!image_.isNull()) {
        QPainter painter(&fitted);
        painter.drawImage(0, 0, image_);
    }
    image_ = fitted;
}

QPainter &QtCanvas::painter()
{
    fitImage();
    // The painter is opened lazily and stays open until endPainting().
    if (!painter_)
        painter_ = std::make_unique<QPainter>(&image_);
    return *painter_;
}

void QtCanvas::endPainting() const
{
    painter_.reset();
}

void QtCanvas::fill()
{
    fitImage();
    // The painter is closed before the whole image is refilled.
    endPainting();
    image_.fill(colours::toQColor(backColor_));
    ++changes_;
    update();
}
