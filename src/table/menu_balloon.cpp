/*
 * Sizes, places and paints the hint box. Open measures the word-wrapped text, puts the box below
 * or above its anchor and clamps it into the parent; the grow_ timer repaints every 20 ms until
 * kGrowMs has passed, and the single-shot life_ calls Close after kLifetimeMs. Close clears
 * anchor_, so Anchor() is empty while the balloon is hidden.
 */
#include "menu_balloon.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace vortel::table {

namespace {
constexpr int kTail = 10;
constexpr int kPad = 7;
const QColor kBorder(0xFF, 0x00, 0x00);
const QColor kFill(0xFF, 0xFF, 0xE1);
const QColor kTitle(0x80, 0x00, 0x00);
const QColor kText(0xFF, 0x00, 0x00);

QFont Bold(QFont f) {
  f.setBold(true);
  return f;
}
}  // namespace

MenuBalloon::MenuBalloon(QWidget* parent) : QWidget(parent) {
  // Mouse events pass through the balloon to the menu under it, so hovering and clicks there keep
  // working while it is open.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
  life_.setSingleShot(true);
  connect(&life_, &QTimer::timeout, this, &MenuBalloon::Close);
  grow_.setInterval(20);
  connect(&grow_, &QTimer::timeout, this, [this] {
    if (opened_.elapsed() >= kGrowMs) grow_.stop();
    update();
  });
}

void MenuBalloon::Open(const QRect& anchor, const QString& title, const QString& text, const QFont& font) {
  // The font is not compared, so a new font alone does not re-lay an open balloon.
  if (IsOpen() && anchor == anchor_ && title == title_ && text == text_) return;
  anchor_ = anchor;
  title_ = title;
  text_ = text;
  font_ = font;

  const QFontMetrics tm(Bold(font_)), bm(font_);
  const QRect bounds = parentWidget() ? parentWidget()->rect() : QRect(0, 0, 760, 500);
  // Text wraps at a third of the parent's width, at least 120 px: a 760-wide parent gives 253.
  const int maxText = std::max(120, bounds.width() / 3);
  const QRect titleBox = tm.boundingRect(QRect(0, 0, maxText, 1000), Qt::TextWordWrap, title_);
  const QRect textBox = text_.isEmpty() ? QRect() : bm.boundingRect(QRect(0, 0, maxText, 1000), Qt::TextWordWrap, text_);
  const int w = std::max(titleBox.width(), textBox.width()) + 2 * kPad + 2;
  const int h = titleBox.height() + (text_.isEmpty() ? 0 : textBox.height() + 3) + 2 * kPad + kTail;

  // Below the control when there is room, else above; inside the window.
  below_ = anchor.bottom() + h < bounds.bottom();
  const int y = below_ ? anchor.bottom() + 1 : anchor.top() - h;
  int x = anchor.center().x() - w / 4;
  // The inner max keeps the upper bound at or above the lower one, as std::clamp requires, so a
  // balloon wider than the window sits at its left edge.
  x = std::clamp(x, bounds.left() + 2, std::max(bounds.left() + 2, bounds.right() - w - 2));
  // The tail's tip stays at least 12 px from each side, clear of the 6 px corners and its own 6 px
  // half-width; an anchor centred at 400 with w 200 gives x 350 and tailX 50.
  tailX_ = std::clamp(anchor.center().x() - x, 12, std::max(12, w - 12));
  // A balloon placed above a control near the top is pushed down to the window's top.
  setGeometry(x, std::max(bounds.top(), y), w, h);
  raise();
  show();
  opened_.start();
  grow_.start();
  life_.start(kLifetimeMs);
  update();
}

void MenuBalloon::Close() {
  life_.stop();
  grow_.stop();
  hide();
  anchor_ = QRect();
}

void MenuBalloon::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // Opening: the balloon grows from its centre in 200 ms.
  const double t = std::min(1.0, opened_.isValid() ? opened_.elapsed() / double(kGrowMs) : 1.0);
  // The scale runs from 0.2 to 1: after 100 ms t is 0.5 and k is 0.6.
  const double k = 0.2 + 0.8 * t;
  p.translate(width() / 2.0, height() / 2.0);
  p.scale(k, k);
  p.translate(-width() / 2.0, -height() / 2.0);

  const QRectF body(0.5, below_ ? kTail + 0.5 : 0.5, width() - 1.0, height() - kTail - 1.0);
  QPainterPath shape;
  shape.addRoundedRect(body, 6, 6);
  QPainterPath tail;
  if (below_) {
    tail.moveTo(tailX_ - 6, body.top() + 1);
    tail.lineTo(tailX_, 0.5);
    tail.lineTo(tailX_ + 6, body.top() + 1);
  } else {
    tail.moveTo(tailX_ - 6, body.bottom() - 1);
    tail.lineTo(tailX_, height() - 0.5);
    tail.lineTo(tailX_ + 6, body.bottom() - 1);
  }
  tail.closeSubpath();
  shape = shape.united(tail);
  p.setPen(QPen(kBorder, 1.2));
  p.setBrush(kFill);
  p.drawPath(shape);

  const QRect inner = body.toRect().adjusted(kPad, kPad - 1, -kPad, -kPad);
  p.setFont(Bold(font_));
  p.setPen(kTitle);
  const QRect titleBox = QFontMetrics(p.font()).boundingRect(inner, Qt::TextWordWrap, title_);
  p.drawText(inner, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, title_);
  if (!text_.isEmpty()) {
    p.setFont(font_);
    p.setPen(kText);
    // The text starts below the measured title plus the same 3 px that Open added to the height.
    p.drawText(inner.adjusted(0, titleBox.height() + 3, 0, 0), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text_);
  }
}

}  // namespace vortel::table
