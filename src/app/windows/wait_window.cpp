#include "wait_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "kov_cards_button.h"
#include "suit_shapes.h"
#include "window_kit.h"

namespace vortel::windows {

namespace {

// Rows of W1.
constexpr int kPleaseWait = 394;
constexpr int kWaitingForPlayers = 395;
constexpr int kWaitingForGame = 396;
constexpr int kFirstConnectionLine = 397;  // second, third, fourth player
constexpr int kNoGames = 400;
constexpr int kCancel = 75;

constexpr int kTextWidth = 300;

// The frame shown when animations are off: the four signs spread evenly,
// two in front and two behind.
constexpr int kStillFrame = WaitAnimation::kFrames / 8;

}  // namespace

WaitAnimation::WaitAnimation(bool animated, QWidget* parent) : QWidget(parent) {
  setFixedSize(sizeHint());
  if (!animated) {
    frame_ = kStillFrame;
    return;
  }
  timer_.setInterval(kIntervalMs);
  connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
  timer_.start();
}

void WaitAnimation::Tick() {
  frame_ = (frame_ + 1) % kFrames;
  update();
}

void WaitAnimation::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // A ring seen from a little above; the signs stand on it and go round.
  const QPointF centre(width() / 2.0, height() * 0.6);
  const double rx = width() * 0.36, ry = 13;

  QRadialGradient shadow(centre, rx * 1.2);
  shadow.setColorAt(0, QColor(0, 0, 0, 80));
  shadow.setColorAt(1, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shadow);
  p.save();
  p.translate(centre);
  p.scale(1, ry / rx);
  p.drawEllipse(QPointF(0, 0), rx * 1.25, rx * 1.25);
  p.restore();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0xC8, 0xA0, 0x30, 170), 1.6));
  p.drawEllipse(centre, rx, ry);

  struct Sign {
    int suit;
    double depth;  // -1 behind, 1 in front
    QPointF foot;  // where it stands on the ring
  };
  std::array<Sign, 4> signs;
  const double turn = 2 * M_PI * frame_ / kFrames;
  for (int i = 0; i < 4; ++i) {
    const double a = turn + i * M_PI / 2;
    signs[static_cast<size_t>(i)] = {i, std::cos(a), centre + QPointF(rx * std::sin(a), ry * std::cos(a))};
  }
  // Those behind first, so the front ones cover them.
  std::sort(signs.begin(), signs.end(), [](const Sign& a, const Sign& b) { return a.depth < b.depth; });
  for (const Sign& s : signs) {
    const double near = (s.depth + 1) / 2;
    const double size = 28 + 18 * near;
    const QRectF box(s.foot.x() - size / 2, s.foot.y() - size * 0.92, size, size);
    const QColor colour = table::SuitColour(s.suit);
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0, colour.lighter(table::RedSuit(s.suit) ? 150 : 260));
    fill.setColorAt(1, colour);
    // Signs behind fade a little into the distance; those in front cover
    // them whole.
    p.setOpacity(std::min(1.0, 0.55 + 0.9 * near));
    p.setPen(QPen(QColor(0xFF, 0xF4, 0xD0), 1.4));
    p.setBrush(fill);
    p.drawPath(table::SuitPath(s.suit, box));
  }
}

TFormWait::TFormWait(const WindowEnv& env, WaitRole role)
    : PlayerDialog(env, Word(env, W1, kPleaseWait), Word(env, W1, kPleaseWait)),
      role_(role),
      // A client counts as failed until the server answers: a client still
      // waiting after the first tick is told there is no game.
      connectionFailed_(role == WaitRole::kClient) {
  QStringList texts = {Word(env, W1, kWaitingForPlayers), Word(env, W1, kWaitingForGame), Word(env, W1, kNoGames)};
  for (int i = 0; i < 3; ++i) texts << Word(env, W1, kFirstConnectionLine + i);

  auto* row = new QHBoxLayout;
  row->setSpacing(14);
  animation_ = new WaitAnimation(Animations(env), this);
  row->addWidget(animation_, 0, Qt::AlignVCenter);

  auto* column = new QVBoxLayout;
  column->setSpacing(4);
  status_ = new QLabel(Word(env, W1, role == WaitRole::kServer ? kWaitingForPlayers : kWaitingForGame), this);
  status_->setFont(TextFont(env, table::FontKind::kSerif, 19, true, texts));
  status_->setWordWrap(true);
  status_->setFixedWidth(kTextWidth);
  // Room for two lines whichever text it shows, so the window keeps its size.
  status_->setMinimumHeight(2 * QFontMetrics(status_->font()).lineSpacing() + 2);
  status_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  column->addWidget(status_);
  column->addSpacing(4);
  const QFont lineFont = TextFont(env, table::FontKind::kSerif, 17, false, texts);
  for (int i = 0; i < 3; ++i) {
    auto* line = new QLabel(texts[3 + i], this);
    line->setFont(FittedFont(lineFont, line->text(), kTextWidth));
    line->setFixedWidth(kTextWidth);
    QSizePolicy policy = line->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    line->setSizePolicy(policy);
    line->hide();
    lines_[static_cast<size_t>(i)] = line;
    // Nobody sees the fourth: three players sit at the table.
    if (i < 2) column->addWidget(line);
  }
  column->addStretch();
  row->addLayout(column, 1);
  Body().addLayout(row);

  ok_ = AddButton("Ok");
  cancel_ = AddButton(Word(env, W1, kCancel));
  connect(ok_, &QPushButton::clicked, this, [this] { ButtonOkClick(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
  ok_->setEnabled(false);
  cancel_->setEnabled(true);
  cancel_->setFocus();

  timer1_.setInterval(1000);
  connect(&timer1_, &QTimer::timeout, this, [this] { Timer1Timer(); });
  timer1_.start();
  WearLook(table::DialogId::Wait);
}

void TFormWait::GuestJoined(int guests) {
  for (int i = 0; i < 2; ++i) lines_[static_cast<size_t>(i)]->setVisible(i < guests);
  ok_->setEnabled(guests > 0);
  cancel_->setEnabled(guests <= 0);
  if (guests > 0) ok_->setFocus();
}

void TFormWait::Joined() {
  startFlag_ = true;
  accept();
}

void TFormWait::ButtonOkClick() {
  if (!ok_->isEnabled()) return;
  startFlag_ = true;
  accept();
}

void TFormWait::ButtonCancelClick() {
  if (!cancel_->isEnabled()) return;
  if (onCancel) onCancel();
  QDialog::reject();
}

void TFormWait::reject() { ButtonCancelClick(); }

void TFormWait::Timer1Timer() {
  if (connectionFailed_) status_->setText(Word(Env(), W1, kNoGames));
}

void TFormWait::done(int result) {
  animation_->Stop();
  timer1_.stop();
  PlayerDialog::done(result);
}

}  // namespace vortel::windows
