#include "ui/widgets/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <utility>

namespace pictures {

namespace {

constexpr int rimWidth = 5;
constexpr int screwInset = 16;
constexpr int screwRadius = 7;
constexpr QSize trackSize(361, 45);
constexpr QSize knobSize(11, 49);
// The track is stretched over the slider, 5775 twips wide at the window's design size.
constexpr double designTrackPixels = 5775 / 15.0;

// Fine horizontal grain: every row a little lighter or darker than the vertical shade, with
// longer bright streaks. Written pixel by pixel: a painter's line per row costs far more.
void brush(QImage &image)
{
    const int width = image.width(), height = image.height();
    std::mt19937 grain(1958);
    std::uniform_int_distribution<int> rowLevel(-7, 7), column(0, width - 1), length(40, 400);
    std::bernoulli_distribution streakStarts(0.6);
    for (int y = 0; y < height; ++y) {
        const int shade = 206 - 30 * y / std::max(1, height - 1) + rowLevel(grain);
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::fill(row, row + width, qRgb(shade, shade + 2, shade + 4));
        if (streakStarts(grain)) {
            const int left = column(grain), right = std::min(width, left + length(grain));
            const int light = std::min(255, shade + 9);
            std::fill(row + left, row + right, qRgb(light, std::min(255, light + 2), std::min(255, light + 4)));
        }
    }
}

// Light on the top and left edges, dark on the bottom and right ones, fading inwards.
void raiseRim(QPainter &painter, QSize size)
{
    for (int ring = 0; ring < rimWidth; ++ring) {
        const int alpha = 190 - ring * 35;
        const QRect edge(ring, ring, size.width() - 1 - 2 * ring, size.height() - 1 - 2 * ring);
        painter.setPen(QColor(255, 255, 255, alpha));
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        painter.setPen(QColor(40, 40, 45, alpha));
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
    }
}

void screw(QPainter &painter, QPointF centre, double slotAngle)
{
    QRadialGradient head(centre - QPointF(2, 2), screwRadius * 1.4);
    head.setColorAt(0, QColor(245, 245, 245));
    head.setColorAt(1, QColor(110, 112, 116));
    painter.setPen(QPen(QColor(70, 70, 75), 1));
    painter.setBrush(head);
    painter.drawEllipse(centre, screwRadius, screwRadius);
    const QPointF reach(std::cos(slotAngle) * (screwRadius - 1.5), std::sin(slotAngle) * (screwRadius - 1.5));
    painter.setPen(QPen(QColor(55, 55, 60), 2));
    painter.drawLine(centre - reach, centre + reach);
}

} // namespace

QImage metalPlate(QSize size)
{
    // The plate never changes, and windows are created again and again: draw each size once.
    static std::map<std::pair<int, int>, QImage> drawn;
    QImage &image = drawn[{size.width(), size.height()}];
    if (image.isNull()) {
        image = QImage(size, QImage::Format_RGB32);
        brush(image);
        QPainter painter(&image);
        raiseRim(painter, size);
        painter.setRenderHint(QPainter::Antialiasing);
        const double right = size.width() - screwInset, bottom = size.height() - screwInset;
        screw(painter, QPointF(screwInset, screwInset), 0.6);
        screw(painter, QPointF(right, screwInset), 2.1);
        screw(painter, QPointF(screwInset, bottom), 1.2);
        screw(painter, QPointF(right, bottom), 0.2);
    }
    return image;
}

QImage sliderTrack()
{
    QImage image(trackSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(QRect(3, 12, trackSize.width() - 6, 3), QColor(70, 70, 70));
    painter.fillRect(QRect(3, 15, trackSize.width() - 6, 2), QColor(250, 250, 250));
    // A tick sits under the knob's centre when the knob's left edge is at its day.
    constexpr double knobCentre = knobSize.width() / 2.0 * trackSize.width() / designTrackPixels;
    constexpr double dayWidth = trackSize.width() / 100.0;
    painter.setPen(QPen(QColor(40, 40, 40), 2));
    for (int week = 0; week < 7; ++week) {
        const double x = knobCentre + week * 7 * dayWidth;
        painter.drawLine(QPointF(x, 22), QPointF(x, 32));
    }
    return image;
}

QImage sliderKnob()
{
    QImage image(knobSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath thumb;
    thumb.moveTo(0.5, 0.5);
    thumb.lineTo(10.5, 0.5);
    thumb.lineTo(10.5, 23);
    thumb.lineTo(5.5, 31);
    thumb.lineTo(0.5, 23);
    thumb.closeSubpath();
    QLinearGradient face(0, 0, knobSize.width(), 0);
    face.setColorAt(0, QColor(250, 250, 250));
    face.setColorAt(1, QColor(150, 152, 158));
    painter.setPen(QPen(QColor(50, 50, 55), 1));
    painter.setBrush(face);
    painter.drawPath(thumb);
    return image;
}

} // namespace pictures
