// The table areas' contents: hands, stock, trick, score boards, name
// plates and the chat display.
#include <QFontMetrics>
#include <QPainter>

#include "board_rules.h"
#include "fonts.h"
#include "hand_row.h"
#include "round_half_even.h"
#include "table_surface.h"

namespace vortel::table {

namespace {

// Text centred between x0 and x1 with its cell's top at y.
void CentredText(QPainter& p, int x0, int x1, int y, const QString& text) {
  // The cell is one font height plus 2 pixels tall. TextDontClip still draws glyphs that reach
  // past it.
  p.drawText(QRect(x0, y, x1 - x0, p.fontMetrics().height() + 2), Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, text);
}

QString SuitSymbolName(char trumpSuit) {
  static const char* names[4] = {"CHER", "BUBI", "KRES", "PIKI"};
  const int s = SuitIndex(trumpSuit);
  // A suit that SuitIndex does not recognise gives an empty name, and DrawDeck then draws no suit
  // picture.
  return s < 0 ? QString() : QString(names[s]);
}

}  // namespace

void TableSurface::DrawCard(QPainter& p, int x, int y, CardCode code) {
  // Empty codes and codes without a picture draw nothing, so they leave the target untouched.
  if (IsEmpty(code)) return;
  const QImage& img = cardImages_.Card(code);
  if (!img.isNull()) p.drawImage(QPoint(x, y), img);
}

void TableSurface::DrawBackLandscape(QPainter& p, int x, int y) { p.drawImage(QPoint(x, y), cardImages_.BackLandscape()); }

// Card positions come from HandRow for the full count and are kept in rows_, so HitTestHand later
// resolves clicks against the same x positions. Cards sit in hand.cards[1..count]. An empty slot
// is skipped but keeps its place in the row, which leaves a gap.
void TableSurface::DrawHand(int seat, const Hand& hand, bool faces) {
  AreaBuffer& a = A(HandArea(seat));
  Clear(a);
  const int n = hand.count;
  rows_[seat] = HandRow(n, a.rect.width(), layout_.cards.W);
  QPainter p(&a.buffer);
  for (int i = 1; i <= n; ++i) {
    const CardCode c = hand.cards[i];
    if (IsEmpty(c)) continue;
    DrawCard(p, rows_[seat][i - 1], 0, faces ? c : kBackCard);
  }
  p.end();
  Show(a);
}

void TableSurface::DrawHandText(int seat, const QString& text) {
  AreaBuffer& a = A(HandArea(seat));
  Clear(a);
  // With the row emptied, hit tests over this text find no card.
  rows_[seat].clear();
  QPainter p(&a.buffer);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(CellFont(options_.Font(FontKind::kSerif).name, layout_.scale.Scale(18), true));
  p.setPen(QColor(0xFF, 0xFF, 0x00));
  p.drawText(QRect(QPoint(0, 0), a.rect.size()), Qt::AlignCenter | Qt::TextWordWrap, text);
  p.end();
  Show(a);
}

// A next of 100 leaves the stock area as a bare background piece. Otherwise c = 37 - next is the
// number shown; next 30 shows 7. Mode 1 draws its pictures unscaled at fixed pixel spots. The
// other modes stretch the "B" pictures into scaled rectangles.
void TableSurface::DrawDeck(CardCode trumpCard, char trumpSuit, int next) {
  AreaBuffer& a = A(Area::kDeck);
  Clear(a);
  if (next != 100) {
    const LayoutScale& s = layout_.scale;
    const bool small = s.mode == 1;
    const int c = 37 - next;
    QPainter p(&a.buffer);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // While c is positive, the area shows the stock banner, the trump card, StockBacks(c)
    // landscape backs and the count. Once it reaches 0 or below, only the large picture and the
    // trump suit's symbol remain.
    if (c > 0) {
      if (small)
        p.drawImage(QPoint(20, 1), pictures_.Named("GKolodaSmall"));
      else
        p.drawImage(QRect(s.Scale(20), s.Scale(1), s.Scale(58), s.Scale(25)), pictures_.Named("GKolodaSmallB"));
      DrawCard(p, s.Scale(12) + s.Scale(layout_.cards.narrowOffset), s.Scale(70), trumpCard);
      for (int i = 0; i < StockBacks(c); ++i) DrawBackLandscape(p, 0, s.Scale(kStockBackY[i]));

      // Height 20 in the small window; the bigger windows scale it with
      // the banner, which they stretch.
      p.setFont(CellFont("Comic Sans MS", small ? 20 : s.Scale(20), true));
      p.setPen(QColor(0x00, 0x00, 0xFF));
      const QString count = QString::number(c);
      const int x0 = s.Scale(20), x1 = s.Scale(79);
      if (small) {
        CentredText(p, x0, x1, s.Scale(4), count);
      } else {
        const int top = s.Scale(1), band = s.Scale(25);
        p.drawText(QRect(x0, top, x1 - x0, band), Qt::AlignCenter, count);
      }
    } else {
      const QString suit = SuitSymbolName(trumpSuit);
      if (small) {
        p.drawImage(QPoint(20, 54), pictures_.Named("GKolodaLarge"));
        if (!suit.isEmpty()) p.drawImage(QPoint(40, 74), pictures_.Named(suit));
      } else {
        const QRect square(s.Scale(20), s.Scale(54), s.Scale(60), s.Scale(60));
        p.drawImage(square, pictures_.Named("GKolodaLargeB"));
        // The symbol is placed 20 pixels left of and above the square's centre.
        if (!suit.isEmpty()) p.drawImage(QPoint(square.left() + square.width() / 2 - 20, square.top() + square.height() / 2 - 20), pictures_.Named(suit + "B"));
      }
    }
  }
  // Runs even when next is 100, so the cleared area also reaches the screen.
  Show(a);
}

// Seat 0 wipes the whole trick. Any other seat repaints only its card-sized slot: the slot is in
// area coordinates, so it is moved by the area's corner to pick the matching window piece of the
// background.
void TableSurface::ClearTableSlot(int seat) {
  AreaBuffer& a = A(Area::kTable);
  if (seat == 0) {
    Clear(a);
  } else {
    const QRect slot(layout_.TableSlot(seat), QSize(layout_.cards.W, layout_.cards.H));
    QPainter p(&a.buffer);
    PaintBackgroundPiece(p, slot.translated(a.rect.topLeft()), slot.topLeft());
  }
  Show(a);
}

void TableSurface::DrawTableCard(int seat, CardCode card) {
  AreaBuffer& a = A(Area::kTable);
  {
    QPainter p(&a.buffer);
    const QPoint at = layout_.TableSlot(seat);
    DrawCard(p, at.x(), at.y(), card);
  }
  Show(a);
}

// Erases a field by copying the same rectangle back from the clean board image, the one that
// DrawScoreBoard stores.
void TableSurface::PaintBoardField(int seat, QPainter& p, BoardField f) {
  const QRect r = layout_.BoardField(f);
  p.drawImage(r.topLeft(), boardClean_[seat], r);
}

void TableSurface::DrawScoreBoard(int seat, const BoardValues& v) {
  AreaBuffer& a = A(BoardArea(seat));
  const LayoutScale& s = layout_.scale;
  // The clean board is rebuilt when the caller asks for it or when LayoutTable has dropped it. All
  // later field erasing copies from this snapshot.
  if (v.paintBackground || boardClean_[seat].isNull()) {
    // The clean board: its background piece and the board picture; every
    // field is erased by copying its piece of this back.
    Clear(a);
    QPainter p(&a.buffer);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (s.mode == 1)
      p.drawImage(QPoint(0, 0), pictures_.Named("TabloSm"));
    else
      p.drawImage(QRect(QPoint(0, 0), a.rect.size()), pictures_.Named("TabloBg"));
    p.end();
    boardClean_[seat] = a.buffer.copy();
  }
  QPainter p(&a.buffer);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);

  // The pointer field is always erased, so a false pointer removes the hand picture. Seat 3 gets
  // the downward picture, the others the upward one.
  PaintBoardField(seat, p, BoardField::kPointer);
  if (v.pointer) {
    const bool up = seat != 3;
    if (s.mode == 1)
      p.drawImage(QRect(22, up ? 49 : 50, 20, 30), pictures_.Named(up ? "Hand_Up" : "Hand_Down"));
    else
      p.drawImage(QRect(s.Scale(23), s.Scale(49), s.Scale(20), s.Scale(30)), pictures_.Named(up ? "Hand_Up" : "Hand_Down"));
  }

  const QString decor = options_.Font(FontKind::kDecor).name;
  // Each number field follows three cases: kKeepField leaves it as drawn, kEraseField clears it,
  // and any other value clears it and writes the new text.
  if (v.points != kKeepField) {
    PaintBoardField(seat, p, BoardField::kDealLine);
    if (v.points != kEraseField) {
      p.setFont(CellFont(decor, FontSize(s.Scale(30), FontKind::kDecor, options_)));
      p.setPen(DealLineColour(v.gameOver));
      // The range 0..Scale(155) spans the whole board, which is 155 design units wide (243 - 88 in
      // kBoardRegions).
      CentredText(p, 0, s.Scale(155), s.Scale(14), DealLineText(v.points, v.taken, v.gameOver));
    }
  }
  if (v.total != kKeepField) {
    PaintBoardField(seat, p, BoardField::kTotal);
    if (v.total != kEraseField) {
      p.setFont(CellFont(decor, s.Scale(20)));
      p.setPen(QColor(0x00, 0x00, 0xFF));
      CentredText(p, 0, s.Scale(155), s.Scale(54), QString::number(v.total));
    }
  }
  if (v.dealScore != kKeepField) {
    PaintBoardField(seat, p, BoardField::kDealScore);
    if (v.dealScore != kEraseField) {
      p.setFont(PointFont(decor, s.Scale(14)));
      p.setPen(QColor(0x00, 0x00, 0x80));
      // The deal score is centred between 105 and 140, the same span as the kDealScore field in
      // kBoardFields.
      CentredText(p, s.Scale(105), s.Scale(140), s.Scale(52), QString::number(v.dealScore));
    }
  }
  p.end();
  Show(a);
}

void TableSurface::DrawNamePlate(int seat, const QString& name, char colour) {
  AreaBuffer& a = A(PlateArea(seat));
  Clear(a);
  QString text = name;
  while (text.endsWith(' ')) text.chop(1);
  if (!text.isEmpty()) {
    const LayoutScale& s = layout_.scale;
    QString picture;
    // Any letter other than b, g, r and o, the default 'y' included, gives the yellow plate.
    switch (colour) {
      case 'b': picture = "SPBlue"; break;
      case 'g': picture = "SPGreen"; break;
      case 'r': picture = "SPRed"; break;
      case 'o': picture = "SPFiolet"; break;
      default: picture = "SPYellow"; break;
    }
    QPainter p(&a.buffer);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (s.mode == 1)
      p.drawImage(QPoint(0, 0), pictures_.Named(picture));
    else
      p.drawImage(QRect(QPoint(0, 0), a.rect.size()), pictures_.Named(picture + "B"));
    const QString serif = options_.Font(FontKind::kSerif).name;
    // NamePlateFontHeight is given a measure of the text's width at a trial pixel height, using
    // the same font that is then drawn with.
    const int height = NamePlateFontHeight(s, options_, [&](int px) {
      return QFontMetrics(CellFont(serif, px, true)).horizontalAdvance(text);
    });
    p.setFont(CellFont(serif, height, true));
    p.setPen(Qt::white);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.drawText(QRect(QPoint(0, 0), a.rect.size()), Qt::AlignCenter | Qt::TextSingleLine, text);
  }
  Show(a);
}

void TableSurface::AddChatLine(int colour, const QString& text) {
  const QFont font = CellFont(options_.Font(FontKind::kSerif).name, layout_.scale.Scale(14));
  const QFontMetrics m(font);
  // The measure uses the same font as DrawChat, so the widths computed here match what is drawn.
  chat_.Add(colour, text, layout_.scale.Scale(85), [&](const QString& t) { return m.horizontalAdvance(t); });
  DrawChat();
  // Show repaints only while the chat area is visible. The buffer is redrawn anyway, so showing
  // the chat later needs no rebuild.
  Show(A(Area::kChat));
}

void TableSurface::ClearChat() {
  chat_.Clear();
  if (chatShown_) {
    DrawChat();
    Show(A(Area::kChat));
  }
}

void TableSurface::DrawChat() {
  AreaBuffer& a = A(Area::kChat);
  Clear(a);
  const LayoutScale& s = layout_.scale;
  QPainter p(&a.buffer);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  if (s.mode == 1)
    p.drawImage(QPoint(0, 0), pictures_.Named("RamkaERSm"));
  else
    p.drawImage(QRect(QPoint(0, 0), a.rect.size()), pictures_.Named("RamkaERBg"));
  p.setFont(CellFont(options_.Font(FontKind::kSerif).name, s.Scale(14)));
  const auto& lines = chat_.Lines();
  for (int j = 1; j <= 4; ++j) {
    // A line with colour 0 is an unused slot and is skipped.
    if (lines[j - 1].colour == 0) continue;
    p.setPen(ChatLines::ColourOf(lines[j - 1].colour));
    // Line j's top lies at Scale(14 * j + 3), scaled as one value; the first line starts at
    // Scale(17). Adding the ascent turns that top into the baseline that drawText expects.
    p.drawText(QPoint(s.Scale(20), s.Scale(14 * j + 3) + p.fontMetrics().ascent()), lines[j - 1].text);
  }
}

}  // namespace vortel::table
