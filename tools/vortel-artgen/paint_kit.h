#pragma once
// Small painting helpers shared by all the generators: fitted text, metal
// gradients, bevelled frames, noise.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <cstdint>

namespace artgen {

// A new image of the size, cleared to transparent (or to `fill`).
QImage NewImage(int width, int height, QColor fill = Qt::transparent);
// A painter with antialiasing and smooth image scaling on.
void Smooth(QPainter& p);

QFont Font(const QString& family, double pixel_size, bool bold = false, bool italic = false,
           int stretch = 100);

// The text as a path scaled so that its ink fits `box` (keeping proportions
// unless `stretch` is set), aligned by `align` inside the box.
QPainterPath TextPath(const QString& text, const QFont& font, const QRectF& box,
                      Qt::Alignment align = Qt::AlignCenter, bool stretch = false);
// The text as a path set at its natural size with its baseline centre at (x, y).
QPainterPath TextAt(const QString& text, const QFont& font, double cx, double baseline);

// Fills a path with a colour and strokes it with an outline.
void FillStroke(QPainter& p, const QPainterPath& path, const QBrush& fill, QColor line, double width);

// Vertical gold gradient over a rectangle (light at the top third).
QLinearGradient Gold(const QRectF& r, bool dark = false);
QLinearGradient Metal(const QRectF& r, QColor base);
QColor Mix(QColor a, QColor b, double t);
QColor Shade(QColor c, double factor);  // < 1 darker, > 1 lighter

// Deterministic hash noise in 0..1 for pixel (x, y) and a seed.
double Noise(int x, int y, uint32_t seed);
// Smooth value noise, period `scale` pixels, several octaves.
double ValueNoise(double x, double y, double scale, uint32_t seed, int octaves = 3);

// Text with a dark outline and a soft drop shadow, filled with a brush.
void OutlinedText(QPainter& p, const QPainterPath& text, const QBrush& fill, QColor outline,
                  double outline_width, double shadow = 0);

// Raised rounded panel: body gradient, light upper rim, dark lower rim.
void RaisedPanel(QPainter& p, const QRectF& r, double radius, QColor base, QColor rim);

}  // namespace artgen
