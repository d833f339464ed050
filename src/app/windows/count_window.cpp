/*
 * Shows the general score in a window. CountPicture builds the seven labelled lines from TCount
 * and fits its fonts once, in the constructor. paintEvent then draws the scroll, a left column
 * with the animation, the account icon with its lamp and the club signs, and finally the heading
 * and lines on the scroll. TFormCount is a PlayerDialog that places the picture above an OK
 * button.
 */
#include "count_window.h"

#include <QFontMetrics>
#include <QPainter>
#include <QVBoxLayout>

#include "art_shapes.h"
#include "kov_cards_button.h"
#include "window_kit.h"
#include "window_pictures.h"

namespace vortel::windows {

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 330;
constexpr int kLeftColumn = 118;          // animation, account and club signs
// The text area is 406 − 30 − 30 = 346 pixels wide.
constexpr QRect kScroll{126, 8, 406, 314};  // the lines lie on the scroll
constexpr int kTextLeft = 30, kTextRight = 30, kGap = 12;
constexpr int kFirstLine = 74, kLineStep = 31;
constexpr int kAnimationInterval = 60;

// Rows of W1 for the seven lines, in their order.
constexpr int kLabelRows[7] = {84, 85, 82, 81, 83, 87, 88};

std::vector<QString> ModePicturesOf(records::GameKind kind) {
  switch (kind) {
    case records::GameKind::kAccount: return {"GClubA", "GClubB"};
    case records::GameKind::kNetwork: return {"GClubG"};
    case records::GameKind::kOnlineTable: return {"GClubE"};
    // The local kind and any unlisted kind fall through to the two local signs.
    case records::GameKind::kLocal: break;
  }
  return {"GClubC", "GClubF"};
}

const char* LampOf(AccountLamp lamp) {
  switch (lamp) {
    case AccountLamp::kYellow: return "LampY24";
    case AccountLamp::kGreen: return "LampG24";
    // Red is also what any unlisted lamp value gets.
    case AccountLamp::kRed: break;
  }
  return "LampR24";
}

}  // namespace

CountPicture::CountPicture(const WindowEnv& env, const records::TCount& count, records::GameKind kind,
                           AccountLamp lamp, QWidget* parent)
    : QWidget(parent), env_(env), modePictures_(ModePicturesOf(kind)), lampPicture_(LampOf(lamp)) {
  heading_ = Word(env, W1, 80);
  const std::string* values[7] = {&count.Count_KonAll, &count.Count_KonCur, &count.Count_ScoBeg, &count.Count_ScoCur,
                                  &count.Count_ScoAll, &count.Count_ReiBeg, &count.Count_ReiCur};
  // Each label comes from W1 at the matching kLabelRows entry; values are trimmed of padding.
  for (int i = 0; i < 7; ++i) lines_.push_back({Word(env, W1, kLabelRows[i]), Utf8(*values[i]).trimmed()});

  const int inner = kScroll.width() - kTextLeft - kTextRight;
  QStringList labels, numbers;
  for (const Line& l : lines_) {
    labels << l.label;
    numbers << l.value;
  }
  headingFont_ = FittedFont(TextFont(env, table::FontKind::kSerif, 24, true, {heading_}), heading_, inner);
  // Labels and numbers in one face, so the digits match the words.
  labelFont_ = TextFont(env, table::FontKind::kSerif, 21, false, labels + numbers);
  valueFont_ = labelFont_;
  valueFont_.setBold(true);
  for (const Line& l : lines_) valueWidth_ = std::max(valueWidth_, QFontMetrics(valueFont_).horizontalAdvance(l.value));
  // The value column is never narrower than "-99,99" in the bold face. The labels get what is
  // left: 346 minus that width minus the 12-pixel gap.
  valueWidth_ = std::max(valueWidth_, QFontMetrics(valueFont_).horizontalAdvance("-99,99"));
  labelWidth_ = inner - valueWidth_ - kGap;
  // Each label in turn passes through FittedFont, starting from the result for the previous label,
  // against the same label width.
  for (const Line& l : lines_) labelFont_ = FittedFont(labelFont_, l.label, labelWidth_);
  setFixedSize(kWidth, kHeight);
  animation_ = new FrameAnimation("GGenCount", true, Animations(env), 0, kAnimationInterval, this);
}

void CountPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  art::Smooth(p);
  p.drawImage(kScroll, WindowPicture(env_.pictures, "GSvitok"));

  // Left column: the animation, the account with its lamp, the club signs.
  const int mid = kLeftColumn / 2;
  const QImage frame = animation_->Current();
  // A null frame is skipped and leaves the spot empty.
  if (!frame.isNull()) p.drawImage(QRect(mid - 48, 6, 96, 96), frame);
  p.drawImage(QRect(mid - 30, 116, 48, 48), WindowPicture(env_.pictures, "Account48"));
  p.drawImage(QRect(mid + 8, 142, 24, 24), WindowPicture(env_.pictures, lampPicture_));
  const int signs = static_cast<int>(modePictures_.size());
  // For example, mid is 59. Two signs are 52 wide, at x = 7 and 59; one sign is 64 wide, at x =
  // 27.
  const int size = signs > 1 ? 52 : 64;
  for (int i = 0; i < signs; ++i) {
    const int x = mid - signs * size / 2 + i * size;
    p.drawImage(QRect(x, 190, size, size), WindowPicture(env_.pictures, modePictures_[static_cast<size_t>(i)]));
  }

  const int left = kScroll.left() + kTextLeft;
  // QRect::right() is left + width − 1, so +1 gives the outer edge: 126 + 406 = 532, minus 30
  // gives 502.
  const int right = kScroll.right() + 1 - kTextRight;
  p.setPen(QColor(0x5A, 0x2E, 0x0A));
  p.setFont(headingFont_);
  p.drawText(QRect(left, kScroll.top() + 28, right - left, QFontMetrics(headingFont_).height()), Qt::AlignCenter,
             heading_);
  // Rows use the taller of both fonts, so label and value share one vertical centre.
  const int h = std::max(QFontMetrics(labelFont_).height(), QFontMetrics(valueFont_).height());
  for (size_t i = 0; i < lines_.size(); ++i) {
    // Line i starts at 8 + 74 + 31·i, so the seventh line (i = 6) starts at y = 268.
    const int y = kScroll.top() + kFirstLine + kLineStep * static_cast<int>(i);
    p.setPen(QColor(0x2A, 0x1A, 0x08));
    p.setFont(labelFont_);
    p.drawText(QRect(left, y, labelWidth_, h), Qt::AlignLeft | Qt::AlignVCenter, lines_[i].label);
    p.setPen(QColor(0x10, 0x20, 0x70));
    p.setFont(valueFont_);
    p.drawText(QRect(right - valueWidth_, y, valueWidth_, h), Qt::AlignRight | Qt::AlignVCenter, lines_[i].value);
  }
}

TFormCount::TFormCount(const WindowEnv& env, const records::TCount& count, const QString& playerName,
                       records::GameKind kind, AccountLamp lamp)
    : PlayerDialog(env, Word(env, W1, 79) + ":  " + playerName, Word(env, W1, 79) + ":  " + playerName.trimmed()) {
  picture_ = new CountPicture(Env(), count, kind, lamp, this);
  Body().addWidget(picture_, 0, Qt::AlignHCenter);
  // Focus on OK lets Enter close the window at once.
  AddOkButton()->setFocus();
  WearLook(table::DialogId::GeneralScore);
}

}  // namespace vortel::windows
