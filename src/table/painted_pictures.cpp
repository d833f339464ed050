/*
 * Draws every table picture with its own code on first request and keeps it: faces by card number
 * and size, backs by size and orientation, the felt per client size, and interface pictures by
 * lower-case name. Named dispatches through Draw, which maps each known name to a painter and
 * sends everything else to the button-skin painter.
 */
#include "painted_pictures.h"

#include <QTransform>

#include "card_art.h"
#include "interface_art.h"
#include "skin_art.h"

namespace vortel::table {

namespace {

constexpr QSize kSmallFace{69, 94};
constexpr QSize kLargeFace{146, 198};

struct PlateColour {
  const char* name;
  QRgb colour;
};
// Deep enough for white lettering.
constexpr PlateColour kPlates[] = {
    {"spblue", 0x2456A6}, {"spgreen", 0x2E7D32}, {"spred", 0xB71C1C}, {"spyellow", 0xB07A00}, {"spfiolet", 0x6A1B9A},
};

constexpr const char* kSuitNames[4] = {"cher", "bubi", "kres", "piki"};

}  // namespace

QImage PaintedPictures::Face(CardCode card, bool large) {
  const int n = CardNumber(card);
  // A card with number 0 has no face and gets a null image, which is not cached.
  if (n == 0) return {};
  auto& slot = faces_[{n, large}];
  if (slot.isNull()) slot = PaintFace(card, large ? kLargeFace : kSmallFace);
  return slot;
}

QImage PaintedPictures::Back(bool large, bool landscape) {
  QImage& slot = backs_[large][landscape];
  if (slot.isNull()) {
    const QImage upright = PaintBack(large ? kLargeFace : kSmallFace);
    // Landscape is the upright back turned 90 degrees: 69 x 94 becomes 94 x 69.
    slot = landscape ? upright.transformed(QTransform().rotate(90)) : upright;
  }
  return slot;
}

QImage PaintedPictures::Background(QSize client) {
  // Only a size change repaints the felt; the same size returns the kept image.
  if (background_.size() != client) background_ = PaintFelt(client);
  return background_;
}

QImage PaintedPictures::Named(const QString& name) {
  // Lower-casing makes "TabloSM" and "tablosm" share one entry.
  const QString key = name.toLower();
  auto it = named_.find(key);
  if (it == named_.end()) it = named_.insert(key, Draw(key));
  return it.value();
}

QImage PaintedPictures::Draw(const QString& n) const {
  if (n == "tablosm") return PaintBoard({155, 95});
  if (n == "tablobg") return PaintBoard({310, 190});
  if (n == "hand_up") return PaintPointer({40, 60}, true);
  if (n == "hand_down") return PaintPointer({40, 60}, false);
  if (n == "gkolodasmall") return PaintDeckBanner({58, 25});
  if (n == "gkolodasmallb") return PaintDeckBanner({116, 50});
  if (n == "gkolodalarge") return PaintDeckEmpty({60, 60});
  if (n == "gkolodalargeb") return PaintDeckEmpty({120, 120});
  if (n == "ramkaersm") return PaintChatFrame({130, 90});
  if (n == "ramkaerbg") return PaintChatFrame({260, 180});
  if (n == "gtouch") return PaintTouchStrip(30);
  if (n == "gfree") {
    QImage blank(10, 10, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    return blank;
  }
  for (const PlateColour& p : kPlates) {
    if (n == p.name) return PaintPlate({160, 20}, QColor::fromRgb(p.colour));
    // A trailing "b" gives the double-size variant: 160 x 20 becomes 320 x 40.
    if (n == QString(p.name) + "b") return PaintPlate({320, 40}, QColor::fromRgb(p.colour));
  }
  for (int s = 0; s < 4; ++s) {
    if (n == kSuitNames[s]) return PaintSuitSymbol(s, {20, 20});
    if (n == QString(kSuitNames[s]) + "b") return PaintSuitSymbol(s, {40, 40});
  }
  // Any name not matched above becomes a button skin.
  return PaintButtonSkin(n);
}

}  // namespace vortel::table
