#pragma once

#include "display/chartcanvas.h"

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

class QFont;
class QPainter;

// A picture box: everything drawn goes into an image that stays until clear(); painting only
// copies that image. Its logical coordinate space spans the whole widget with the origin at the
// top-left corner and y downwards; until setScale() is called the units are twips.
// Text is printed in the widget's font family at the canvas's own font size times its text
// scale. Child widgets (overlays) may be placed inside it.
// One painter stays open on the image from the first line or text drawn until the image is read,
// erased or refitted, so a day of the run's short lines costs one painter, not one a line.
class QtCanvas : public QWidget, public ChartCanvas {
    Q_OBJECT

public:
    explicit QtCanvas(QWidget *parent = nullptr);
    ~QtCanvas() override;

    void setScale(double width, double height);
    double scaleWidth() const;
    double scaleHeight() const;

    // Logical units to widget pixels, at the widget's current size.
    QPointF toPixels(double x, double y) const;
    QRect pixelRect(double left, double top, double width, double height) const;
    // A child (an overlay) with its top-left corner at a point in logical units, the corner
    // rounded as QPointF::toPoint() rounds (halves away from zero), and its size in twips.
    void placeChild(QWidget *child, double left, double top, double widthTwips, double heightTwips) const;

    // What has been drawn, at the widget's size in device pixels (its device pixel ratio set).
    // Ends the open painter, so a copy taken of it keeps what it shows.
    const QImage &image() const;

    void clear() override;
    void setForeColor(Rgb colour) override;
    Rgb foreColor() const override { return foreColor_; }
    // Erases what was drawn; the text position stays.
    void setBackColor(Rgb colour) override;
    Rgb backColor() const override { return backColor_; }
    void setDrawWidth(int pixels) override;
    int drawWidth() const override { return drawWidth_; }
    std::uint64_t changeCount() const override;
    void setFontSize(double points) override;
    double fontSize() const override { return fontSize_; }
    void drawLine(int x1, int y1, int x2, int y2) override;
    void printLine(const std::string &text) override;
    Point textPosition() const override { return position_; }

    // The height of one printed line, in logical units, at the current font size.
    double lineHeight() const;
    // Text is printed at the font size times scale: a window shrunk to fit a small screen shrinks
    // its printed text as much, so a line keeps its place in the picture.
    void setTextScale(double scale);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont textFont() const;
    // Keeps the image as large as the widget in device pixels, what was drawn staying at the
    // top-left.
    void fitImage() const;
    // The painter open on the fitted image, opened when none is.
    QPainter &painter();
    void endPainting() const;
    void fill();

    mutable QImage image_;
    mutable std::unique_ptr<QPainter> painter_;
    mutable std::uint64_t changes_ = 0;
    std::optional<QSizeF> scale_;
    Rgb foreColor_ = palette::black;
    Rgb backColor_ = palette::white;
    int drawWidth_ = 1;
    double fontSize_ = 8;
    double textScale_ = 1;
    Point position_{};
};
