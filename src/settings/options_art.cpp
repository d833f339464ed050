#include "options_art.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "asset_names.h"
#include "asset_pack.h"
#include "pack_library.h"
#include "painted_pictures.h"
#include "picture_cache.h"
#include "table_pictures.h"

namespace vortel::options {

PackDesignPreviews::PackDesignPreviews(const assets::PackLibrary& packs)
    : packs_(packs), cache_(std::make_unique<assets::PictureCache>(packs)) {}

PackDesignPreviews::~PackDesignPreviews() = default;

// Previews a face design by its king of hearts. A design with no pack comes from the built-in
// pictures. Otherwise the pack is opened once and kept in open_, keyed by pack, so later designs
// in the same pack reuse it. An invalid design, or a pack that cannot be opened, gives a null
// image.
QImage PackDesignPreviews::FacePreview(int design) {
  if (!assets::ValidFaceDesign(design)) return {};
  constexpr int kHearts = 0, kKing = 7;  // the court card is always the design's own
  const std::string name = assets::FaceName(design, kHearts, kKing, false);
  const std::optional<assets::Pack> pack = assets::FacePack(design);
  if (!pack) return cache_->BuiltIn(name);
  // The reference is to the map's own slot, which operator[] creates empty on first use, so
  // assigning through it stores the opened pack for later calls.
  std::unique_ptr<assets::AssetPack>& open = open_[*pack];
  if (!open) open = packs_.Open(*pack);  // a pack fetched meanwhile is found on the next call
  return open ? cache_->FromPack(*open, *pack, name) : QImage();
}

QImage PackDesignPreviews::GraphicsPicture(std::string_view name) {
  return cache_->FromPack(assets::Pack::Graphics, name);
}

QImage PackDesignPreviews::BackgroundPreview(int set, int colour) {
  // Sets run from 1 but colours from 0; anything outside gives a null image, which
  // BackgroundPreviewOf replaces with a plain colour.
  if (set < 1 || set > assets::kBackgroundSetCount || colour < 0 || colour >= assets::kBackgroundColourCount) return {};
  if (assets::BuiltInBackground(set, colour)) return cache_->BuiltIn(assets::DefaultBackgroundName(false));
  return cache_->FromPack(assets::Pack::Backgrounds, assets::BackgroundName(set, colour, false));
}

namespace {

// Whatever the table cannot give is drawn by the painted set.
table::TablePictures& Pictures(const OptionsArt& art) {
  // One painted set, built on first use and shared by every call made without table pictures.
  static table::PaintedPictures painted;
  return art.pictures ? *art.pictures : painted;
}

// A 71 x 96 card place: cut corners, black outline, the 69 x 94 picture
// inside, as the small window draws its cards.
void DrawCardPlace(QPainter& p, int x, const QImage& picture) {
  // The outline spans x..x+70 by 0..95. Its straight edges stop two pixels short of each corner,
  // and a single point one pixel in bevels the corner; with x = 63 the top edge runs from 65 to
  // 131.
  p.setPen(Qt::black);
  p.drawLine(x + 2, 0, x + 68, 0);
  p.drawLine(x + 2, 95, x + 68, 95);
  p.drawLine(x, 2, x, 93);
  p.drawLine(x + 70, 2, x + 70, 93);
  p.drawPoint(x + 1, 1);
  p.drawPoint(x + 69, 1);
  p.drawPoint(x + 1, 94);
  p.drawPoint(x + 69, 94);
  if (!picture.isNull()) p.drawImage(QRect(x + 1, 1, 69, 94), picture);
}

QImage Transparent(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

struct FlagStripes {
  bool vertical;
  QRgb colours[3];
};

// Small stand-ins in the flags' own colours, for a picture set without flags.
QImage PaintedFlag(int language) {
  QImage flag(14, 12, QImage::Format_RGB32);
  flag.fill(Qt::white);
  QPainter p(&flag);
  p.setRenderHint(QPainter::Antialiasing);
  auto stripes = [&](const FlagStripes& f) {
    for (int i = 0; i < 3; ++i) {
      // Vertical stripes are 14/3 pixels wide, hence QRectF and antialiasing. Horizontal stripes
      // are a whole 4 pixels each, three of them filling the 12-pixel height.
      const QRectF r = f.vertical ? QRectF(i * 14.0 / 3, 0, 14.0 / 3, 12) : QRectF(0, i * 4, 14, 4);
      p.fillRect(r, QColor(f.colours[i]));
    }
  };
  switch (language) {
    case 0:  // St George's cross
      p.fillRect(6, 0, 2, 12, QColor(0xCE1124));
      p.fillRect(0, 5, 14, 2, QColor(0xCE1124));
      break;
    case 1: stripes({false, {0xFFFFFF, 0x0039A6, 0xD52B1E}}); break;
    case 2: stripes({false, {0x000000, 0xDD0000, 0xFFCE00}}); break;
    case 3: stripes({true, {0x0055A4, 0xFFFFFF, 0xEF4135}}); break;
    case 4:
      p.fillRect(0, 0, 14, 12, QColor(0xAA151B));
      p.fillRect(0, 3, 14, 6, QColor(0xF1BF00));
      break;
    case 5:
      p.fillRect(0, 0, 14, 12, QColor(0xDE2910));
      p.setBrush(QColor(0xFFDE00));
      p.setPen(Qt::NoPen);
      p.drawEllipse(QPointF(3.5, 3.5), 2, 2);
      break;
    case 6: stripes({true, {0x009246, 0xFFFFFF, 0xCE2B37}}); break;
    case 7: {
      p.fillRect(0, 6, 14, 6, QColor(0xD7141A));
      QPainterPath wedge;
      wedge.moveTo(0, 0);
      wedge.lineTo(7, 6);
      wedge.lineTo(0, 12);
      wedge.closeSubpath();
      p.fillPath(wedge, QColor(0x11457E));
      break;
    }
    case 8:
      p.setBrush(QColor(0xBC002D));
      p.setPen(Qt::NoPen);
      p.drawEllipse(QPointF(7, 6), 3.5, 3.5);
      break;
    default: {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0xCD2E3A));
      p.drawPie(QRectF(3.5, 2.5, 7, 7), 0, 180 * 16);
      p.setBrush(QColor(0x0047A0));
      p.drawPie(QRectF(3.5, 2.5, 7, 7), 180 * 16, 180 * 16);
      break;
    }
  }
  // Antialiasing is turned off so the 1-pixel grey frame lands exactly on the outer row and column
  // of the 14 x 12 image instead of blurring across two.
  p.setPen(QColor(0x808080));
  p.setBrush(Qt::NoBrush);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.drawRect(0, 0, 13, 11);
  return flag;
}

// A pale card with the design's number: the list never has a hole, and a
// missing pack is plain to see.
QImage PaintedPreview(int design, QSize size) {
  QImage image = Transparent(size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
  p.setPen(QColor(0x909090));
  p.setBrush(QColor(0xF0F0F0));
  // Corners round by an eighth of the width, and the number is a third of the height but at least
  // 8 pixels; a 48 x 64 preview gets 6-pixel corners and 21-pixel digits.
  p.drawRoundedRect(r, size.width() / 8.0, size.width() / 8.0);
  QFont f = p.font();
  f.setPixelSize(std::max(8, size.height() / 3));
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(0x909090));
  p.drawText(r, Qt::AlignCenter, QString::number(design));
  return image;
}

// A card circling a centre, one tenth of a turn per frame, with a fading
// trail: faster frames, faster circling.
QImage PaintedSpeedStrip() {
  constexpr int kFrame = 48;
  constexpr double kRadius = 14;  // the card stays inside its frame at every angle
  // One 48-pixel square per frame, side by side: the same layout SpeedIconStrip requires of a pack
  // strip.
  QImage strip = Transparent(QSize(kFrame * kSpeedIconFrames, kFrame));
  QPainter p(&strip);
  p.setRenderHint(QPainter::Antialiasing);
  for (int frame = 0; frame < kSpeedIconFrames; ++frame) {
    const QPointF centre(frame * kFrame + kFrame / 2.0, kFrame / 2.0);
    p.setPen(QPen(QColor(0xC8AF32), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, kRadius, kRadius);
    // Trails are painted from the oldest, trail 3, to the card itself, trail 0, so the card lands
    // on top. Each trail lags 0.35 of a frame, with opacities 0.15, 0.25 and 0.35 for trails 3, 2
    // and 1.
    for (int trail = 3; trail >= 0; --trail) {
      // Frame f sits f/kSpeedIconFrames of a turn round the circle; subtracting a quarter turn
      // starts frame 0 at the top.
      const double angle = (frame - trail * 0.35) * 2 * M_PI / kSpeedIconFrames - M_PI / 2;
      const QPointF at = centre + QPointF(kRadius * std::cos(angle), kRadius * std::sin(angle));
      p.save();
      p.translate(at);
      // Turning by the angle plus 90 degrees keeps the card's pose the same relative to the centre
      // as it travels round.
      p.rotate(angle * 180 / M_PI + 90);
      p.setOpacity(trail == 0 ? 1.0 : 0.45 - trail * 0.1);
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(trail == 0 ? QColor(0xB00000) : QColor(0xD08080));
      p.drawRoundedRect(QRectF(-5, -7, 10, 14), 2, 2);
      if (trail == 0) {
        p.setPen(QPen(QColor(0xFFFFFF), 1));
        p.drawRoundedRect(QRectF(-3, -5, 6, 10), 1, 1);
      }
      p.restore();
    }
  }
  return strip;
}

}  // namespace

QSize ScreenSizeFor(const OptionsArt& art) {
  // A valid, non-empty size given in the art wins. Without it the primary screen is asked, and 760
  // x 500 is used when there is none.
  if (art.screen.isValid() && !art.screen.isEmpty()) return art.screen;
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->size() : QSize(760, 500);
}

QImage FlagOf(const OptionsArt& art, int language) {
  // Out-of-range numbers take the first or last flag. The picture is named "FlagO" plus the code's
  // first three characters, and a flag of any other size is stretched to 14 x 12 without keeping
  // its shape.
  const int lang = std::clamp(language, 0, static_cast<int>(assets::kFlagCodes.size()) - 1);
  if (art.pictures) {
    const QImage flag =
        art.pictures->Named(QString("FlagO") + QString::fromLatin1(assets::kFlagCodes[lang].data(), 3));
    if (!flag.isNull()) return flag.size() == QSize(14, 12) ? flag : flag.scaled(14, 12, Qt::IgnoreAspectRatio,
                                                                                   Qt::SmoothTransformation);
  }
  return PaintedFlag(lang);
}

QImage FacePreviewOf(const OptionsArt& art, int design, QSize size) {
  const QImage face = art.previews ? art.previews->FacePreview(design) : QImage();
  if (face.isNull()) return PaintedPreview(design, size);
  return face.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage SampleCards(const OptionsArt& art) {
  static constexpr CardCode kSample[] = {{rank::kAce, suit::kSpades},
                                         {rank::kKing, suit::kHearts},
                                         {rank::kQueen, suit::kClubs},
                                         {rank::kJack, suit::kDiamonds}};
  // Cards step 63 pixels, so each 71-pixel card overlaps the next by 8, and three steps plus one
  // card width give 260 pixels. Later cards are drawn over earlier ones.
  QImage image = Transparent(QSize(189 + 71, 96));
  QPainter p(&image);
  int x = 0;
  for (CardCode card : kSample) {
    DrawCardPlace(p, x, Pictures(art).Face(card, false));
    x += 63;
  }
  return image;
}

QImage SampleBack(const OptionsArt& art) {
  QImage image = Transparent(QSize(71, 96));
  QPainter p(&image);
  DrawCardPlace(p, 0, Pictures(art).Back(false, false));
  return image;
}

QImage BackgroundPreviewOf(const OptionsArt& art, int set, int colour, QSize size) {
  const QImage picture = art.previews ? art.previews->BackgroundPreview(set, colour) : QImage();
  // Pack backgrounds are stretched to size without keeping their shape. The fallback fills with
  // the set's window colour, with the colour clamped to 0..6.
  if (!picture.isNull()) return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QImage plain(size, QImage::Format_RGB32);
  plain.fill(QColor::fromRgb(assets::WindowColour(set, std::clamp(colour, 0, 6), false)));
  return plain;
}

QImage SpeedIconStrip(const OptionsArt& art) {
  const QImage strip = art.previews ? art.previews->GraphicsPicture("GIcon48Speed") : QImage();
  // A pack strip is used only when it is 48 pixels high and wide enough for every frame. Otherwise
  // the painted strip is returned; it is made once and kept in a static.
  if (strip.height() == 48 && strip.width() >= 48 * kSpeedIconFrames) return strip;
  static const QImage painted = PaintedSpeedStrip();
  return painted;
}

}  // namespace vortel::options
