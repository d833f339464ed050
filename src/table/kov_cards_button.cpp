/*
 * Paints a skinned push button. Skins come from a picture source shared by every button, or from
 * PaintButtonSkin when no source is set. They are recoloured and cached in one process-wide hash
 * keyed by name, colour, light and look. PaintFace composes the caps, the middle band or gradient
 * rows, and the glyph off-screen, then draws the caption, the OnDrawButton hook and the focus
 * marker over the result. The event overrides only keep the hover and focus flags current and
 * repaint.
 */
#include "kov_cards_button.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>

#include "button_gradients.h"
#include "round_half_even.h"
#include "skin_art.h"
#include "table_pictures.h"

namespace vortel::table {

namespace {

// Not owned here. Setting a new source empties the cache, because cached skins were made from the
// old source.
TablePictures* g_skinSource = nullptr;
// Recoloured skins by name, colour, light and look; skins are small and
// drawn once.
QHash<QString, QImage> g_skinCache;

struct HeightClass {
  const char* set;  // "29", "44", "59"
  int cap;          // C
  int reference;
};

// Example: height 40 falls in class "44" with cap 13 at reference 45, so CapWidth gives round(13 *
// 40 / 45) = round(11.56) = 12.
HeightClass ClassOf(int h) {
  if (h <= 30) return {"29", 8, 30};
  if (h <= 45) return {"44", 13, 45};
  return {"59", 17, 60};
}

// Glyph offset and caption shift at the standard heights.
int GlyphInset(int h, int q, bool standard) {
  // Off the reference heights the inset scales with the cap width: a cap width of 12 gives
  // round(19.2) = 19.
  if (!standard) return RoundHalfEven(q * 1.6);
  return h == 30 ? 15 : h == 45 ? 18 : 20;
}
int CaptionShift(int h, int q, int glyphWidth, bool standard) {
  if (!standard) return glyphWidth + q + 10;
  return glyphWidth + (h == 30 ? 25 : h == 45 ? 28 : 30);
}

}  // namespace

TKovCardsButton::TKovCardsButton(QWidget* parent) : TKovCardsButton(QString(), parent) {}

TKovCardsButton::TKovCardsButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  resize(100, 30);
  setAttribute(Qt::WA_Hover, false);
  setFocusPolicy(Qt::StrongFocus);
}

int TKovCardsButton::CapWidth(int height) {
  const HeightClass hc = ClassOf(height);
  // At exactly the reference height the cap is returned unscaled, so the standard sizes never go
  // through rounding.
  return height == hc.reference ? hc.cap : RoundHalfEven(double(hc.cap) * height / hc.reference);
}

void TKovCardsButton::SetSkinSource(TablePictures* pictures) {
  g_skinSource = pictures;
  g_skinCache.clear();  // a new source gives new skins
}

QImage TKovCardsButton::Skin(const QString& name) const {
  // Skins are small and drawn once; a recoloured copy is kept per colour.
  const QString key = QString("%1/%2/%3/%4").arg(name).arg(int(colorSB_)).arg(kLightSB_).arg(NewLook);
  auto it = g_skinCache.find(key);
  if (it == g_skinCache.end()) {
    const QImage red = g_skinSource ? g_skinSource->Named(name) : PaintButtonSkin(name);
    it = g_skinCache.insert(key, Recolour(red, colorSB_, kLightSB_, NewLook));
  }
  return it.value();
}

void TKovCardsButton::SetColorSB(TColorSB c) {
  if (c == colorSB_) return;
  colorSB_ = c;
  update();
}

void TKovCardsButton::SetKLightSB(int percent) {
  if (percent == kLightSB_) return;
  kLightSB_ = percent;
  update();
}

void TKovCardsButton::SetHeightSB(THeightSB h) {
  if (h == heightSB_) return;
  heightSB_ = h;
  // Only the height follows the setting (30, 45 or 60); the width is kept.
  resize(width(), h == THeightSB::D30 ? 30 : h == THeightSB::D45 ? 45 : 60);
  update();
}

void TKovCardsButton::SetFontColor(QColor c) {
  fontColor_ = c;
  update();
}

void TKovCardsButton::SetGlyph(const QImage& glyph, GlyphLayout layout, int margin) {
  glyph_ = glyph;
  glyphLayout_ = layout;
  margin_ = margin;
  update();
}

void TKovCardsButton::PaintFace(QPainter& painter, OwnerDrawState state) {
  const int W = width(), H = height();
  // The face uses rows 0..H-2, so a button one row high has nothing to draw.
  if (W <= 0 || H <= 1) return;
  const HeightClass hc = ClassOf(H);
  // Only heights of exactly 30, 45 or 60 count as standard. Any other height scales the caps and
  // always stretches the middle band.
  const bool standard = H == hc.reference;
  const int C = hc.cap;
  const int Q = CapWidth(H);
  const QString prefix = QString(NewLook ? "Q" : "R") + hc.set;

  // The face is composed off-screen on a transparent ground, so the skins'
  // transparent corners show the window behind, and copied in one step.
  QImage face(W, H, QImage::Format_ARGB32_Premultiplied);
  face.fill(Qt::transparent);
  {
    QPainter p(&face);
    auto cap = [&](const QString& part, int left) {
      const QImage skin = Skin(prefix + part);
      if (skin.isNull()) return;
      // At standard heights, or with smoothing off, the skin is simply stretched to Q by H-1;
      // otherwise it is resampled to that size first.
      if (standard || !smooth_)
        p.drawImage(QRect(left, 0, Q, H - 1), skin);
      else
        p.drawImage(QPoint(left, 0), Resample(skin, Q, H - 1));
    };
    cap("_L", 0);
    // The right cap covers x up to W-2, leaving the last column empty, just as the last row is.
    // The one-pixel shift of a pressed face uses that room.
    cap("_R", W - Q - 1);

    const auto rows = GradientRows(H);
    // Gradient rows are drawn only at a standard height, in a colour other than DCards, in the old
    // look, and when rows exist for this height. In every other case the band is stretched between
    // the caps.
    if (!standard || colorSB_ == TColorSB::DCards || NewLook || rows.empty()) {
      const QImage band = Skin(prefix + "_2");
      if (!band.isNull()) p.drawImage(QRect(Q, 0, W - 2 * Q, H - 1), band);
    } else {
      // Face row k-1 takes gradient entry k-1, drawn from C to W-C-2. At standard heights C equals
      // Q, so the rows meet the caps.
      for (int k = 1; k <= H - 1; ++k) {
        p.setPen(QColor::fromRgb(RecolourGradient(rows[k - 1], colorSB_, kLightSB_)));
        p.drawLine(C, k - 1, W - C - 2, k - 1);  // end point excluded
      }
    }

    if (!glyph_.isNull() && glyphLayout_ != GlyphLayout::kTop) {
      // Centred within the H-1 face rows. A kTop glyph is not drawn by this code.
      const int gy = RoundHalfEven((H - 1 - glyph_.height()) / 2.0);
      const int inset = GlyphInset(H, Q, standard);
      int gx = inset;
      if (glyphLayout_ == GlyphLayout::kRight) gx = W - glyph_.width() - inset;
      // kBottom centres the glyph horizontally but keeps the same vertical centring.
      if (glyphLayout_ == GlyphLayout::kBottom) gx = RoundHalfEven((W - glyph_.width()) / 2.0);
      p.drawImage(QPoint(gx, gy), glyph_);
    }
  }

  const int P = state.pressed ? 1 : 0;
  painter.drawImage(QPoint(P, P), face);
  QRect r(P, P, W, H);

  QColor caption = fontColor_;
  if (lightFont_ && mouseIn_) caption = colorMouse_;
  // Disabled overrides hover: the caption turns grey only with grayDis_ set, and otherwise stays
  // the plain font colour.
  if (state.disabled) caption = grayDis_ ? QColor(0xC0, 0xC0, 0xC0) : fontColor_;
  QRect textRect = NewLook ? r.translated(0, -1) : r;
  int align = Qt::AlignHCenter | Qt::AlignVCenter;
  // Any margin other than -1 left-aligns the caption and moves its edge past a left or right
  // glyph. Example: at standard height 30, a glyph 16 wide gives a shift of 16 + 25 = 41.
  if (margin_ != -1) {
    align = Qt::AlignLeft | Qt::AlignVCenter;
    const int shift = CaptionShift(H, Q, glyph_.width(), standard);
    if (!glyph_.isNull() && glyphLayout_ == GlyphLayout::kLeft) textRect.setLeft(textRect.left() + shift);
    if (!glyph_.isNull() && glyphLayout_ == GlyphLayout::kRight) textRect.setRight(textRect.right() - shift);
  }
  painter.setFont(font());
  painter.setPen(caption);
  painter.drawText(textRect, align | Qt::TextSingleLine, text());

  if (OnDrawButton) OnDrawButton(this, painter, r, state);

  // The marker needs widget focus, the isFocused_ flag and kontur_ all at once.
  if (state.focused && isFocused_ && kontur_) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!NewLook) {
      int x, y, corner;
      // Off the standard heights the outline sits round(0.8 Q) in from the sides and 3 to 6 pixels
      // from the top and bottom, depending on height; its corner is twice that vertical inset.
      if (!standard) {
        x = RoundHalfEven(Q * 0.8);
        y = H <= 20 ? 3 : H <= 30 ? 4 : H <= 60 ? 5 : 6;
        corner = 2 * y;
      } else if (H == 30) {
        x = 7, y = 4, corner = 7;
      } else if (H == 45) {
        x = 9, y = 5, corner = 9;
      } else {
        x = 11, y = 6, corner = 11;
      }
      painter.setPen(OutlineColour(colorSB_));
      painter.setBrush(Qt::NoBrush);
      // Right and bottom exclusive, as every rectangle of the face.
      painter.drawRoundedRect(QRect(x + P, y + P, W - 2 * x - 1, H - 2 * y - 1), corner / 2.0, corner / 2.0);
    } else {
      // The new look marks focus with two dots of diameter d, each s pixels in from its edge and
      // centred vertically.
      const int d = H <= 20 ? 3 : H <= 30 ? 4 : H <= 45 ? 5 : H <= 60 ? 6 : 7;
      const int s = standard ? (H == 30 ? 10 : H == 45 ? 13 : 15) : Q;
      const int top = RoundHalfEven(H / 2.0 - d / 2.0) + P;
      painter.setPen(Qt::NoPen);
      painter.setBrush(DotColour(colorSB_));
      painter.drawEllipse(QRect(s + P, top, d, d));
      painter.drawEllipse(QRect(W - s + P - d, top, d, d));
    }
  }
}

void TKovCardsButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintFace(p, {isDown(), !isEnabled(), hasFocus()});
}

void TKovCardsButton::enterEvent(QEnterEvent* e) {
  QPushButton::enterEvent(e);
  mouseIn_ = true;
  // repaint draws the hover colour at once, before MouseEnter lets listeners react.
  repaint();
  emit MouseEnter();
}

void TKovCardsButton::leaveEvent(QEvent* e) {
  QPushButton::leaveEvent(e);
  mouseIn_ = false;
  repaint();
  emit MouseLeave();
}

void TKovCardsButton::focusInEvent(QFocusEvent* e) {
  QPushButton::focusInEvent(e);
  isFocused_ = true;
  update();
}

void TKovCardsButton::focusOutEvent(QFocusEvent* e) {
  QPushButton::focusOutEvent(e);
  // A default button keeps its marker flag after losing focus.
  isFocused_ = isDefault();
  update();
}

void TKovCardsButton::changeEvent(QEvent* e) {
  QPushButton::changeEvent(e);
  // Only enabled and font changes alter the face, so only they schedule a paint.
  if (e->type() == QEvent::EnabledChange || e->type() == QEvent::FontChange) update();
}

void TKovCardsButton::mousePressEvent(QMouseEvent* e) {
  QPushButton::mousePressEvent(e);
  repaint();
}

void TKovCardsButton::mouseReleaseEvent(QMouseEvent* e) {
  QPushButton::mouseReleaseEvent(e);
  if (!isVisible()) return;  // the click may have hidden the button
  repaint();
}

void TKovCardsButton::mouseDoubleClickEvent(QMouseEvent* e) {
  // The second press of a double click is a press like any other, so two
  // quick clicks are two clicks.
  mousePressEvent(e);
}

}  // namespace vortel::table
