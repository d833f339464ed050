/*
 * Lays out and paints the end-of-game picture and wraps it in a player dialog. EndGamePicture
 * measures everything once in its constructor: each text line gets a fitted font, a rectangle and
 * a colour, an optional reward row goes below them, and the widget's fixed size follows from the
 * lowest row. paintEvent then only draws the paper panel, the animation frame, the medal with its
 * place number, the mode sign, the reward pictures and the lines. TFormEndGame puts the picture in
 * the body, adds a focused OK button and applies the end-of-game look.
 */
#include "end_game_window.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

#include "kov_cards_button.h"
#include "window_kit.h"
#include "window_pictures.h"

namespace vortel::windows {

namespace {

constexpr int kWidth = 560;
constexpr int kMargin = 16;
constexpr int kBand = 96;  // animation, medal and club sign above the lines
constexpr int kAnimationInterval = 80;

const QColor kCheer(0xB0, 0x16, 0x16);
const QColor kRegret(0x3C, 0x4A, 0x56);
const QColor kLine(0x1A, 0x28, 0x5E);

}  // namespace

EndGamePicture::EndGamePicture(const WindowEnv& env, const records::EndGameContent& content, QWidget* parent)
    : QWidget(parent), env_(env), content_(content) {
  // A medal selects the cheering colour for the heading; no medal selects the regret colour.
  const bool cheer = !content.medal.empty();
  // The picture band shrinks when the first line starts inside it: with firstLineY 52 the scale is
  // (52 − 4) / 96 = 0.5, and from 100 up it stays 1.
  bandScale_ = std::min(1.0, (content.firstLineY - 4) / double(kBand));
  int y = content.firstLineY;
  for (size_t i = 0; i < content.lines.size(); ++i) {
    const auto& l = content.lines[i];
    Line line;
    line.text = Utf8(l.text);
    // Only the first line is the heading, set bold in the decorative face.
    const bool heading = i == 0;
    line.font = FittedFont(
        TextFont(env, heading ? table::FontKind::kDecor : table::FontKind::kSerif, l.fontSize, heading, {line.text}),
        line.text, kWidth - 2 * kMargin);
    line.rect = QRect(kMargin, y, kWidth - 2 * kMargin, QFontMetrics(line.font).height());
    line.colour = heading ? (cheer ? kCheer : kRegret) : kLine;
    lines_.push_back(line);
    y += content.lineStep;
  }
  // Without lines, the bottom is the first line's position itself.
  int bottom = lines_.empty() ? content.firstLineY : lines_.back().rect.bottom() + 1;
  if (content.rewardKovs > 0) {
    // The reward: the coins, then the line, below the last line.
    Line line;
    line.text = Utf8(content.rewardLine);
    line.font = FittedFont(TextFont(env, table::FontKind::kSerif, 24, true, {line.text}), line.text,
                           kWidth - 2 * kMargin - 150);
    // The row starts 50 pixels below the top of the last line: with firstLineY 120, lineStep 30
    // and three lines, y ends at 210, so the row starts at 230 and ends at 294, and the widget is
    // 318 high.
    const int top = y - content.lineStep + 50;
    reward_ = QRect(kMargin, top, kWidth - 2 * kMargin, 64);
    // The text leaves 150 pixels on its left for the coin and account pictures drawn in
    // paintEvent.
    line.rect = QRect(kMargin + 150, top, kWidth - 2 * kMargin - 150, 64);
    line.colour = kCheer;
    lines_.push_back(line);
    bottom = reward_.bottom() + 1;
  }
  setFixedSize(kWidth, bottom + 24);
  animation_ = new FrameAnimation(QString::fromStdString(content.animation), content.looping, Animations(env),
                                  content.stillFrame, kAnimationInterval, this);
}

void EndGamePicture::Place(QPainter& p, const QString& name, QRectF box) {
  const QImage img = WindowPicture(env_.pictures, name);
  // A missing picture is left out.
  if (img.isNull()) return;
  // Scaled to fit the box with its aspect ratio kept, then centred in the box.
  const QSizeF size = QSizeF(img.size()).scaled(box.size(), Qt::KeepAspectRatio);
  p.drawImage(QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size), img);
}

void EndGamePicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);

  // Half-pixel insets keep the one-pixel antialiased border on whole pixels.
  const QRectF panel = QRectF(rect()).adjusted(4.5, 4.5, -4.5, -4.5);
  QLinearGradient paper(panel.topLeft(), panel.bottomLeft());
  paper.setColorAt(0, QColor(0xFF, 0xFE, 0xF8));
  paper.setColorAt(1, QColor(0xEC, 0xE8, 0xDC));
  p.setPen(QPen(QColor(0xB4, 0xAC, 0x98), 1));
  p.setBrush(paper);
  p.drawRoundedRect(panel, 8, 8);

  // The band pictures are sized by the scale chosen in the constructor; their top offsets stay
  // fixed.
  const double k = bandScale_;
  const QImage frame = animation_->Current();
  if (!frame.isNull()) p.drawImage(QRectF(kMargin, 6, kBand * k, kBand * k), frame);
  if (!content_.medal.empty()) {
    const QRectF medal(kWidth / 2.0 - 40 * k, 4, 80 * k, 92 * k);
    Place(p, QString::fromStdString(content_.medal), medal);
    // The number sits on the disc, whose centre is 58 of the medal's 92.
    const QPointF disc(kWidth / 2.0, 4 + 58 * k);
    Place(p, QString::fromStdString(content_.placePicture), QRectF(disc - QPointF(24 * k, 24 * k), QSizeF(48 * k, 48 * k)));
  }
  Place(p, QString::fromStdString(content_.modePicture), QRectF(kWidth - kMargin - 72 * k, 12, 64 * k, 64 * k));
  if (content_.rewardKovs > 0) {
    // The reward pictures sit at the reward rectangle's corner at full size, unaffected by the
    // band scale.
    Place(p, "GKovs128", QRectF(reward_.left(), reward_.top(), 64, 64));
    Place(p, "GKovsT128", QRectF(reward_.left() + 44, reward_.top(), 64, 64));
    Place(p, "Account48", QRectF(reward_.left() + 100, reward_.top() + 8, 48, 48));
  }

  for (const Line& l : lines_) {
    p.setFont(l.font);
    p.setPen(QColor(255, 255, 255, 200));
    // A translucent white copy, one pixel off, gives each line a light shadow.
    p.drawText(l.rect.translated(1, 1), Qt::AlignCenter, l.text);
    p.setPen(l.colour);
    p.drawText(l.rect, Qt::AlignCenter, l.text);
  }
}

TFormEndGame::TFormEndGame(const WindowEnv& env, const records::EndGameContent& content)
    : PlayerDialog(env, Utf8(content.caption), Utf8(content.caption).toUpper()) {
  picture_ = new EndGamePicture(Env(), content, this);
  Body().addWidget(picture_, 0, Qt::AlignHCenter);
  AddOkButton()->setFocus();
  // The look goes on last, once the picture and the button exist.
  WearLook(table::DialogId::EndOfGame);
}

}  // namespace vortel::windows
