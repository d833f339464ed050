/*
 * Builds and paints the Top Ten picture inside a PlayerDialog. The constructor reads each place's
 * name and score from the club content once, picks the row font from all of those texts, and
 * shrinks the font when the widest name would run into the score column. The paint event then
 * draws a paper panel, the cup between two laurel branches, the mode heading, the two column heads
 * and the rows. The first three rows get medal pictures and their own colour.
 */
#include "top_ten_window.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "art_shapes.h"
#include "codepage.h"
#include "fixed_text.h"
#include "kov_cards_button.h"
#include "window_kit.h"
#include "window_pictures.h"

namespace vortel::windows {

namespace {

constexpr int kWidth = 450;
constexpr int kHeight = 490;
constexpr int kRowTop = 150;
constexpr int kRowStep = 33;
// The places end at x 91 and the names start at x 95; scores are right-aligned ending at x 380, in
// a box 120 wide.
constexpr int kPlaceX = 70, kNameX = 95, kScoreRight = 380;

const QColor kTopThree(0xD0, 0x00, 0x00);
const QColor kOthers(0x00, 0x00, 0x80);

// A laurel branch curving up from the bottom centre of `r`, mirrored by `side`.
void Laurel(QPainter& p, QRectF r, int side) {
  p.save();
  // The origin moves to the bottom centre and x is mirrored when `side` is -1, so one path serves
  // both branches.
  p.translate(r.center().x(), r.bottom());
  p.scale(side, 1);
  p.setPen(QPen(QColor(0x4E, 0x6B, 0x1E), 2));
  QPainterPath stem;
  stem.moveTo(-4, 0);
  // The stem ends at (-0.42 w, -h); for the 64 by 60 box used below, that is (-26.88, -60).
  stem.quadTo(-r.width() * 0.5, -r.height() * 0.2, -r.width() * 0.42, -r.height());
  p.setBrush(Qt::NoBrush);
  p.drawPath(stem);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x6B, 0x8E, 0x23));
  // Six pairs of leaves sit at t = 1/7 … 6/7 along the stem, leaving both ends bare.
  for (int i = 1; i <= 6; ++i) {
    const double t = i / 7.0;
    const QPointF at = stem.pointAtPercent(t);
    const double angle = stem.angleAtPercent(t);
    for (int leaf : {-1, 1}) {
      p.save();
      p.translate(at);
      // angleAtPercent counts counter-clockwise while rotate turns clockwise in y-down
      // coordinates, hence the minus; each leaf of a pair then splays 50 degrees to one side.
      p.rotate(-angle + leaf * 50);
      p.drawEllipse(QRectF(0, -3, 13, 6));
      p.restore();
    }
  }
  p.restore();
}

}  // namespace

TopTenPicture::TopTenPicture(const WindowEnv& env, const records::ClubContent& club, bool networkGame, QWidget* parent)
    : QWidget(parent), env_(env) {
  heading_ = networkGame ? "WINDOWS. NET GAMES" : "WINDOWS. LOCAL GAMES WITH PC";
  headTopTen_ = Word(env, W1, 3);
  headScore_ = Word(env, W1, 19);
  int widestName = 0;
  for (int place = 1; place <= records::kTopTenPlaces; ++place) {
    const std::string& line = club.TopTen(place);
    Row row;
    row.place = QString::number(place) + ".";
    row.name = Utf8(Cp1251ToUtf8(records::TrimRight(records::TopTenName(line))));
    row.score = Utf8(records::Trim(records::TopTenScoreText(line)));
    row.colour = place <= 3 ? kTopThree : kOthers;
    rows_.push_back(row);
  }
  QStringList texts;
  for (const Row& r : rows_) texts << r.place << r.name << r.score;
  // The font is chosen with every place, name and score in view.
  rowFont_ = TextFont(env, table::FontKind::kSerif, 22, false, texts);
  for (const Row& r : rows_) widestName = std::max(widestName, QFontMetrics(rowFont_).horizontalAdvance(r.name));
  // Names run from x 95 up to the score column; a long one shrinks the rows.
  const int room = kScoreRight - QFontMetrics(rowFont_).horizontalAdvance("-99999") - 10 - kNameX;
  if (widestName > room) {
    // Each call starts from the font left by the previous one, so the font is fitted against every
    // name in turn.
    for (const Row& r : rows_) rowFont_ = FittedFont(rowFont_, r.name, room);
  }
  setFixedSize(kWidth, kHeight);
}

void TopTenPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  art::Smooth(p);
  // A 4.5 inset puts the 1-pixel border on pixel centres, so it stays sharp.
  const QRectF panel = QRectF(rect()).adjusted(4.5, 4.5, -4.5, -4.5);
  QLinearGradient paper(panel.topLeft(), panel.bottomLeft());
  paper.setColorAt(0, QColor(0xFF, 0xFE, 0xF8));
  paper.setColorAt(1, QColor(0xEC, 0xE8, 0xDC));
  p.setPen(QPen(QColor(0xB4, 0xAC, 0x98), 1));
  p.setBrush(paper);
  p.drawRoundedRect(panel, 8, 8);

  // The cup between two laurel branches above the heading.
  Laurel(p, QRectF(kWidth / 2.0 - 70, 12, 64, 60), 1);
  Laurel(p, QRectF(kWidth / 2.0 + 6, 12, 64, 60), -1);
  art::Cup(p, QRectF(kWidth / 2.0 - 26, 14, 52, 56));

  p.setPen(QColor(0x20, 0x20, 0x20));
  const QFont headingFont =
      FittedFont(TextFont(env_, table::FontKind::kSerif, 22, true, {heading_}), heading_, kWidth - 20);
  p.setFont(headingFont);
  p.drawText(QRect(0, 85, kWidth, QFontMetrics(headingFont).height()), Qt::AlignHCenter | Qt::AlignTop, heading_);

  QFont heads = TextFont(env_, table::FontKind::kSerif, 20, true, {headTopTen_, headScore_});
  heads.setUnderline(true);
  p.setFont(FittedFont(heads, headTopTen_, 160));
  p.drawText(QRect(70, 120, 160, QFontMetrics(p.font()).height()), Qt::AlignHCenter | Qt::AlignTop, headTopTen_);
  p.setFont(FittedFont(heads, headScore_, 150));
  p.drawText(QRect(250, 120, 150, QFontMetrics(p.font()).height()), Qt::AlignHCenter | Qt::AlignTop, headScore_);

  p.setFont(rowFont_);
  const int h = QFontMetrics(rowFont_).height();
  for (size_t i = 0; i < rows_.size(); ++i) {
    const Row& r = rows_[i];
    // Rows are 33 apart from y 150; the fourth row (i = 3) is at 249.
    const int y = kRowTop + kRowStep * static_cast<int>(i);
    if (i < 3) {
      // The name is zero-padded to two digits, so the first row asks for "GMEDAL01"; a picture
      // that cannot be found is simply skipped.
      const QImage medal = WindowPicture(env_.pictures, QString("GMEDAL%1").arg(i + 1, 2, 10, QChar('0')));
      // The 26-pixel medal is centred on the row's text height.
      if (!medal.isNull()) p.drawImage(QRectF(34, y + (h - 26) / 2.0, 26, 26), medal);
    }
    p.setPen(r.colour);
    // Places end on their dots, so "10." keeps clear of its name.
    p.drawText(QRect(kPlaceX - 20, y, kNameX - 4 - (kPlaceX - 20), h), Qt::AlignRight | Qt::AlignTop, r.place);
    p.drawText(QRect(kNameX, y, kScoreRight - kNameX, h), Qt::AlignLeft | Qt::AlignTop, r.name);
    p.drawText(QRect(kScoreRight - 120, y, 120, h), Qt::AlignRight | Qt::AlignTop, r.score);
  }
}

// The picture is given the dialog's Env(), not `env`, and it keeps that reference.
TFormTopTen::TFormTopTen(const WindowEnv& env, const records::ClubContent& club, bool networkGame)
    : PlayerDialog(env, Word(env, W1, 3), Word(env, W1, 3)) {
  picture_ = new TopTenPicture(Env(), club, networkGame, this);
  Body().addWidget(picture_, 0, Qt::AlignHCenter);
  AddOkButton()->setFocus();
}

}  // namespace vortel::windows
