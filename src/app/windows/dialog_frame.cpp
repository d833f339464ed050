/*
 * Builds the shared frame of the player windows: a painted title strip, a body layout for the
 * caller to fill, and a centred button row. PlayerDialog stacks the strip, the body and the row in
 * that order in one vertical layout, so content added through Body() lands between header and
 * buttons. AddButton grows the row and matches every button through MatchButtons. WearLook hides
 * the painted strip and hands the window to the configured dialog look.
 */
#include "dialog_frame.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

#include "dialog_look.h"
#include "kov_cards_button.h"
#include "window_kit.h"

namespace vortel::windows {

namespace {

// The strip's fixed height; sizeHint reports the same value, so a layout never asks for a taller
// header.
constexpr int kHeaderHeight = 44;
const QColor kHeaderTop(0xF4, 0xF4, 0xF4);
const QColor kHeaderBottom(0xD6, 0xD6, 0xD6);
const QColor kAccent(0xA8, 0x10, 0x10);  // the red of the buttons

}  // namespace

DialogHeader::DialogHeader(const WindowEnv& env, const QString& title, QWidget* parent)
    : QWidget(parent), title_(title) {
  setFont(TextFont(env, table::FontKind::kSerif, 26, true, {title}));
  setFixedHeight(kHeaderHeight);
}

QSize DialogHeader::sizeHint() const {
  // Wide enough for the title in the widget's own font plus 20 pixels on each side; paintEvent may
  // still shrink the font when the real width is smaller.
  return {QFontMetrics(font()).horizontalAdvance(title_) + 40, kHeaderHeight};
}

void DialogHeader::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QLinearGradient g(0, 0, 0, height());
  g.setColorAt(0, kHeaderTop);
  g.setColorAt(1, kHeaderBottom);
  p.fillRect(rect(), g);
  // A bevel under the strip, with the buttons' red as a thin accent.
  p.fillRect(0, height() - 3, width(), 2, kAccent);
  p.fillRect(0, height() - 1, width(), 1, QColor(0xFF, 0xFF, 0xFF));
  p.setRenderHint(QPainter::TextAntialiasing);
  // The title is fitted to the width less the 12-pixel side insets, so a long title shrinks
  // instead of being clipped.
  const QFont f = FittedFont(font(), title_, width() - 24);
  p.setFont(f);
  const QRect text = rect().adjusted(12, 0, -12, -3);
  p.setPen(QColor(0xFF, 0xFF, 0xFF));
  // A white copy, drawn first one pixel down and right, gives the dark title an engraved edge.
  p.drawText(text.translated(1, 1), Qt::AlignCenter, title_);
  p.setPen(QColor(0x30, 0x30, 0x30));
  p.drawText(text, Qt::AlignCenter, title_);
}

PlayerDialog::PlayerDialog(const WindowEnv& env, const QString& caption, const QString& heading)
    : QDialog(env.parent), env_(env) {
  setWindowTitle(caption);
  setModal(true);
  setAutoFillBackground(true);
  QPalette pal = palette();
  // The window background takes the current style's button colour.
  pal.setColor(QPalette::Window, pal.color(QPalette::Button));
  // Black labels; disabled ones keep the style's grey.
  pal.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
  pal.setColor(QPalette::Inactive, QPalette::WindowText, Qt::black);
  setPalette(pal);

  auto* all = new QVBoxLayout(this);
  all->setContentsMargins(0, 0, 0, 12);
  all->setSpacing(0);
  header_ = new DialogHeader(env, heading, this);
  all->addWidget(header_);

  body_ = new QVBoxLayout;
  body_->setContentsMargins(14, 12, 14, 12);
  all->addLayout(body_, 1);

  buttons_ = new QHBoxLayout;
  buttons_->setContentsMargins(14, 0, 14, 0);
  buttons_->setSpacing(16);
  // Two stretches with nothing between them; AddButton inserts before the last one, so the buttons
  // gather in the middle.
  buttons_->addStretch();
  buttons_->addStretch();
  all->addLayout(buttons_);
}

table::TKovCardsButton* PlayerDialog::AddButton(const QString& caption) {
  auto* b = MakeButton(env_, caption, this);
  // Between the two stretches, so the row stays centred.
  buttons_->insertWidget(buttons_->count() - 1, b);
  buttonList_.push_back(b);
  // The whole list is passed each time, so earlier buttons are matched again against the new one.
  MatchButtons(env_, buttonList_);
  return b;
}

table::TKovCardsButton* PlayerDialog::AddOkButton() {
  auto* ok = AddButton("OK");
  ok->setDefault(true);
  // Accepting closes the modal window; as the default button it also answers Enter.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  return ok;
}

void PlayerDialog::WearLook(table::DialogId id) {
  // Without looks the grey header stays visible and nothing changes.
  if (env_.looks == nullptr) return;
  header_->hide();
  table::AttachDialogLook(this, id, *env_.looks);
}

}  // namespace vortel::windows
