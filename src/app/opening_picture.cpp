/*
 * Builds the animated opening picture. Start composes the still part once and paints the eight
 * runner frames. It also uppercases the title, works out the letter positions and resets the
 * colours and ticks. Tick counts one step, rotates the letter colours every tenth step and
 * redraws. Draw repaints the letters and runners over a fresh copy of the still, so Start must run
 * before Tick or Image.
 */
#include "opening_picture.h"

#include <QPainter>

#include "fonts.h"
#include "opening_art.h"

namespace vortel::app {

namespace {

// The starting colour of each of the ten title letter positions.
constexpr QRgb kStartColours[kTitleLetters] = {0x800080, 0x00FFFF, 0xFF8040, 0x000080, 0xFF0000,
                                               0x008000, 0xFFFF00, 0x0000FF, 0x800000, 0x00FF00};
constexpr int kTitleY = 175;
constexpr int kLetterStep = 26;

// Where the runners start, as distances along their path: top-left,
// top-right, bottom-left, bottom-right.
constexpr int kTop = 550 - 155, kSide = 362 - 68;
// Runner 1 starts at 0, the top-left corner. Runner 2 starts after the top side (top-right),
// runner 3 after top, right side and bottom (bottom-left), and runner 4 after top and right side
// (bottom-right).
constexpr int kRunnerStart[kRunners] = {0, kTop, 2 * kTop + kSide, kTop + kSide};

// How the title's wide and narrow letters move the base and later letters.
struct LetterShift {
  int later;    // added to the D of every later position
  int base;     // added to B
  int own;      // added to the letter's own D
};
// Wide letters push every later letter right and move the base left. Narrow letters and the hyphen
// pull later letters left, move the base right and shift themselves right by 3. Any other
// character changes nothing.
LetterShift ShiftOf(QChar c) {
  switch (c.unicode()) {
    case u'W':
    case u'M':
    case u'\u041C':  // Cyrillic Em
    case u'\u042E':  // Cyrillic Yu
      return {8, -5, 0};
    case u'Q': return {6, -4, 0};
    case u'I':
    case u'\u00CD': return {-12, 6, 3};  // I with acute
    case u'-': return {-10, 6, 3};
    default: return {0, 0, 0};
  }
}

void DrawCentred(QPainter& p, const QString& text, int y, QColor colour) {
  p.setPen(colour);
  // The 300-wide box from x 230 spans the inner panel (230..529), so the text is centred in it.
  p.drawText(QRect(230, y, 300, 40), Qt::AlignHCenter | Qt::AlignTop, text);
}

}  // namespace

std::vector<int> TitleLetterX(const QString& title) {
  const int n = std::min<int>(static_cast<int>(title.size()), kTitleLetters);
  int base = 381 - 13 * n;
  std::array<int, kTitleLetters> d{};
  for (int k = 0; k < n; ++k) {
    const LetterShift s = ShiftOf(title[k]);
    base += s.base;
    d[static_cast<size_t>(k)] += s.own;
    for (int j = k + 1; j < kTitleLetters; ++j) d[static_cast<size_t>(j)] += s.later;
  }
  std::vector<int> x(static_cast<size_t>(n));
  for (int k = 0; k < n; ++k) x[static_cast<size_t>(k)] = base + kLetterStep * k + d[static_cast<size_t>(k)];
  return x;
}

QPoint RunnerPathPoint(int distance) {
  // The double modulo also wraps negative distances. -1 becomes 1377 of the 1378-pixel path, which
  // lands on the left side at (155, 69).
  int p = ((distance % kRunnerPathLength) + kRunnerPathLength) % kRunnerPathLength;
  // The legs in order are the top going right, the right side going down, the bottom going left
  // and the left side going up.
  if (p < kTop) return {155 + p, 68};
  p -= kTop;
  if (p < kSide) return {550, 68 + p};
  p -= kSide;
  if (p < kTop) return {550 - p, 362};
  p -= kTop;
  return {155, 362 - p};
}

void PaintFramedPanel(QImage& img, const QRect& r) {
  QPainter p(&img);
  // QRect's right() and bottom() are inclusive, so left + width and top + height give the
  // exclusive edges the bevel code needs.
  const int l = r.left(), t = r.top(), rr = r.left() + r.width(), b = r.top() + r.height();
  p.fillRect(r, QColor(0xC0, 0xC0, 0xC0));
  // Each call draws a two-pixel bevel: top and left in one colour, bottom and right in the other.
  // The -1 keeps the lines inside the exclusive edges.
  auto edge = [&](int l, int t, int r, int b, QColor topLeft, QColor bottomRight) {
    for (int i = 0; i < 2; ++i) {
      p.setPen(topLeft);
      p.drawLine(l + i, t + i, r - 1 - i, t + i);
      p.drawLine(l + i, t + i, l + i, b - 1 - i);
      p.setPen(bottomRight);
      p.drawLine(l + i, b - 1 - i, r - 1 - i, b - 1 - i);
      p.drawLine(r - 1 - i, t + i, r - 1 - i, b - 1 - i);
    }
  };
  // The outer bevel, lit at the top-left, looks raised; the inner one, five pixels in with the
  // colours swapped, looks sunken.
  edge(l, t, rr, b, Qt::white, Qt::black);
  edge(l + 5, t + 5, rr - 5, b - 5, Qt::black, Qt::white);
}

void OpeningPicture::Start(const Words& words) {
  still_ = QImage(760, 500, QImage::Format_RGB32);
  still_.fill(Qt::black);
  // Rectangles from two inclusive corners: the outer panel is 500 x 400 and the inner one is 300 x
  // 200.
  PaintFramedPanel(still_, QRect(QPoint(130, 50), QPoint(629, 449)));
  PaintFramedPanel(still_, QRect(QPoint(230, 150), QPoint(529, 349)));
  {
    QPainter p(&still_);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(table::CellFont("Comic Sans MS", 24));
    DrawCentred(p, words.releaseDate, 240, QColor(0xFF, 0x00, 0x00));
    DrawCentred(p, words.credit, 265, QColor(0x00, 0x00, 0xFF));
    DrawCentred(p, QStringLiteral("V 5.7f"), 315, QColor(0x00, 0x64, 0x64));
    // The set's "Logo" picture when it has one, else the painted logo, scaled into both 64 x 64
    // places.
    const QImage logo = PictureOr(pictures_, QStringLiteral("Logo"), [] { return PaintLogo(); });
    p.drawImage(QRect(250, 270, 64, 64), logo);
    p.drawImage(QRect(445, 270, 64, 64), logo);
  }
  // Frames are stored at [runner * 2 + stride] with runners 0..3 here; Draw numbers runners 1..4
  // and subtracts one.
  for (int r = 0; r < kRunners; ++r)
    for (int stride = 0; stride < 2; ++stride) runnerPictures_[static_cast<size_t>(r * 2 + stride)] = PaintRunner(r, stride);
  // Cut to ten letters so the title fits letterX_ and colours_.
  title_ = words.title.toUpper().left(kTitleLetters);
  letterX_ = TitleLetterX(title_);
  for (int k = 0; k < kTitleLetters; ++k) colours_[static_cast<size_t>(k)] = QColor::fromRgb(kStartColours[k]);
  ticks_ = 0;
  Draw();
}

// The runner must be 1..4. Each runner moves one pixel along the path per tick.
QPoint OpeningPicture::RunnerAt(int runner) const { return RunnerPathPoint(kRunnerStart[runner - 1] + ticks_); }

void OpeningPicture::Tick() {
  ++ticks_;
  // Rotating the reversed range left by one moves each colour one letter to the right, and the
  // tenth letter's colour wraps to the first.
  if (ticks_ % 10 == 0) std::rotate(colours_.rbegin(), colours_.rbegin() + 1, colours_.rend());
  Draw();
}

void OpeningPicture::Draw() {
  // Starting from the still each time removes the previous frame's letters and runners.
  image_ = still_;
  QPainter p(&image_);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(table::CellFont("Arial", 44, true));
  for (int k = 0; k < static_cast<int>(letterX_.size()); ++k) {
    p.setPen(colours_[static_cast<size_t>(k)]);
    // Each letter is drawn alone at its own x and in its own colour, so the wide and narrow letter
    // shifts take effect.
    p.drawText(QRect(letterX_[static_cast<size_t>(k)], kTitleY, 60, 60), Qt::AlignLeft | Qt::AlignTop, title_.mid(k, 1));
  }
  // The stride changes every eight ticks: ticks 0 to 7 use frame 0, ticks 8 to 15 use frame 1.
  const int stride = (ticks_ / 8) % 2;
  for (int r = 1; r <= kRunners; ++r)
    p.drawImage(RunnerAt(r), runnerPictures_[static_cast<size_t>((r - 1) * 2 + stride)]);
}

}  // namespace vortel::app
