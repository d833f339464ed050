#pragma once
// The header strip across the top of a window in the three grey looks,
// composed once per look and width on the window's own colour.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <span>

class QPainter;

namespace vortel::table {

// Look 1: the pack's header picture, centred. A picture meant to span the
// window (`spans`) carries its edge colours out to a wider window's edges;
// a narrower one (the radio's) keeps the window colour beside it.
QImage ConciseHeader(const QImage& header, bool spans, int width, QColor ground);

// Look 2: the built-in cap, widened to the window, with the title in capitals
// as yellow text over its shadow. The title shrinks when it would not fit.
QImage AristocraticHeader(const QImage& cap, int width, const QString& title, const QFont& font, QColor ground);

// Look 3: the built-in ribbon, centred with at least 10 pixels to the left,
// and the pack's header over it 5 pixels higher. A null header is simply
// left out.
QImage RibbonHeader(const QImage& ribbon, const QImage& header, int width, QColor ground);
// Where RibbonHeader puts the ribbon.
int RibbonLeft(int ribbonWidth, int width);

// Where the purple look draws the pack's header (`opaque` is the part of it
// that shows): centred across the top of a window `width` wide, moved aside
// where its title would run into an icon, and scaled down when the room
// beside the icons is too narrow for it.
QRect PurpleHeaderPlace(QSize header, QRect opaque, int width, std::span<const QRect> icons);

// A cap narrower than the window keeps both its ends and stretches the
// plain band between them.
QImage WidenCap(const QImage& cap, int width);

// The colour of a title's shadow: every channel halved and rounded, so
// yellow casts #808000.
QColor ShadowColour(QColor text);

// The title drawn at `top`, centred across `width`: the shadow one pixel
// right and down, then the text.
void DrawShadowedTitle(QPainter& p, int width, int top, const QString& title, const QFont& font, QColor colour);

// The largest font, at most `font`, whose width for `text` fits `room`.
QFont FittingFont(const QFont& font, const QString& text, int room);

}  // namespace vortel::table
