#include "menu_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "fonts.h"

namespace vortel::app {

using namespace vortel::table;

namespace {

void PaintCaption(QPainter& p, const QRect& box, const QString& name) {
  QFont f = FaceFont("DejaVu Serif", static_cast<int>(box.height() * 0.82), true);
  f.setItalic(true);
  f.setLetterSpacing(QFont::PercentageSpacing, 108);
  QPainterPath text;
  text.addText(0, 0, f, name);
  const QRectF b = text.boundingRect();
  text.translate(box.center().x() - b.center().x(), box.center().y() - b.center().y());

  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 90));
  p.drawPath(text.translated(box.height() * 0.04, box.height() * 0.05));
  QLinearGradient gold(0, box.top(), 0, box.bottom());
  gold.setColorAt(0, QColor(0xFF, 0xF1, 0xB0));
  gold.setColorAt(0.45, QColor(0xE8, 0xB8, 0x2E));
  gold.setColorAt(1, QColor(0x9C, 0x6A, 0x0E));
  p.setPen(QPen(QColor(0x4A, 0x2A, 0x05), std::max(1.0, box.height() / 45.0)));
  p.setBrush(gold);
  p.drawPath(text);
}

void PaintFan(QPainter& p, QPointF pivot, double cardHeight, TablePictures& pictures) {
  const CardCode cards[5] = {{rank::kTen, suit::kSpades}, {rank::kQueen, suit::kHearts}, {rank::kJack, suit::kSpades},
                             {rank::kKing, suit::kDiamonds}, {rank::kAce, suit::kClubs}};
  const double w = cardHeight * 146 / 198;
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < 5; ++i) {
    p.save();
    p.translate(pivot);
    p.rotate(-28 + 14 * i);
    const QRectF r(-w / 2, -cardHeight * 1.05, w, cardHeight);
    QPainterPath round;
    round.addRoundedRect(r, w * 0.06, w * 0.06);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(round.translated(3, 3));
    p.setClipPath(round);
    p.drawImage(r, pictures.Face(cards[i], true));
    p.setClipping(false);
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(round);
    p.restore();
  }
}

}  // namespace

QImage PaintMenuPicture(const QImage& background, const LayoutScale& s, TablePictures& pictures, const TableTexts& texts,
                        const TableOptions& options) {
  QImage img = background.convertToFormat(QImage::Format_RGB32);
  QPainter p(&img);
  PaintCaption(p, QRect(s.PlaceX(180, 400), s.PlaceY(12, 70), s.Scale(400), s.Scale(70)), texts.Text(TableText::kProductName));
  PaintFan(p, QPointF(s.StretchX(380), s.StretchY(250)), s.Scale(150), pictures);

  p.setFont(CellFont(options.Font(FontKind::kDecor).name, FontSize(s.Scale(17), FontKind::kDecor, options)));
  p.setPen(QColor(0xF4, 0xE4, 0xB0));
  const int y = s.StretchY(268);
  p.drawText(QRect(0, y, s.width, s.Scale(26)), Qt::AlignHCenter | Qt::AlignTop,
             texts.Text(TableText::kMenuTagline));
  return img;
}

}  // namespace vortel::app
