#pragma once
// The client area of the main window: the background, the main-menu
// picture or the card table. The table is made of areas (hands, score
// boards, name plates, stock, trick, chat), each with its own pixel buffer
// holding its piece of the background and its content, so any area can be
// repainted alone. Mouse actions over the areas come out as signals.

#include <QImage>
#include <QWidget>
#include <array>
#include <vector>

#include "card_images.h"
#include "chat_lines.h"
#include "hand.h"
#include "image_layer.h"
#include "table_options.h"
#include "table_regions.h"

namespace vortel::table {

enum class Area {
  kHand1, kHand2, kHand3,
  kBoard1, kBoard2, kBoard3,
  kPlate1, kPlate2, kPlate3,
  kDeck, kTable, kDealInfo, kChat,
  kCount
};
constexpr Area HandArea(int seat) { return static_cast<Area>(static_cast<int>(Area::kHand1) + seat - 1); }
constexpr Area BoardArea(int seat) { return static_cast<Area>(static_cast<int>(Area::kBoard1) + seat - 1); }
constexpr Area PlateArea(int seat) { return static_cast<Area>(static_cast<int>(Area::kPlate1) + seat - 1); }

// Everything a score board shows; kEraseField and kKeepField stand for no number.
struct BoardValues {
  bool pointer = false;
  bool paintBackground = false;
  int points = 0, taken = 0, total = 0, dealScore = 0;
  bool gameOver = false;
};

class TableSurface : public QWidget {
  Q_OBJECT

 public:
  TableSurface(TablePictures& pictures, const TableOptions& options, QWidget* parent = nullptr);

  // Window size: factors, card metrics, background and every area.
  void ApplyLayout(const LayoutScale& scale);
  const TableLayout& Layout() const { return layout_; }
  const LayoutScale& Scale() const { return layout_.scale; }
  const CardMetrics& Cards() const { return layout_.cards; }
  const QImage& Background() const { return background_; }
  // Another picture under everything (a recorded deal's plain one); the
  // areas take it at the next LayoutTable.
  void SetBackground(const QImage& background);
  TablePictures& Pictures() { return pictures_; }
  CardImages& CardPictures() { return cardImages_; }

  // The main-menu picture, shown while the table is hidden.
  void SetMenuPicture(const QImage& picture);
  void ShowTable(bool on);
  bool TableShown() const { return tableShown_; }
  void ShowChat(bool on);

  // A new deal: every area placed for the current size and cleared.
  void LayoutTable();

  // Drawing into any target; (x, y) is the card's top-left corner.
  void DrawCard(QPainter& p, int x, int y, CardCode code);
  void DrawBack(QPainter& p, int x, int y) { DrawCard(p, x, y, kBackCard); }
  void DrawBackLandscape(QPainter& p, int x, int y);

  // Repaint one area from the game's data.
  void DrawHand(int seat, const Hand& hand, bool faces);
  int HitTestHand(int seat, int x) const;
  // A line in place of a seat's cards (a guest waiting for the first deal).
  void DrawHandText(int seat, const QString& text);
  // x of card `slot` of a row of `count` cards in a seat's hand area.
  int HandCardX(int seat, int slot, int count) const;
  void DrawDeck(CardCode trumpCard, char trumpSuit, int next);
  void ClearTableSlot(int seat);  // 0: the whole table
  void DrawTableCard(int seat, CardCode card);
  void DrawScoreBoard(int seat, const BoardValues& v);
  void DrawNamePlate(int seat, const QString& name, char colour = 'y');
  void AddChatLine(int colour, const QString& text);
  void ClearChat();
  void SetDealInfoHint(const QString& hint) { dealInfoHint_ = hint; }
  const QString& DealInfoHint() const { return dealInfoHint_; }
  const ChatLines& Chat() const { return chat_; }

  // The client as it shows now, the child buttons included.
  QImage Snapshot();
  // Paints the background piece of a window rectangle into `target` at `at`.
  void PaintBackgroundPiece(QPainter& p, const QRect& windowRect, QPoint at);
  ImageLayer& FlightLayer() { return *flightLayer_; }
  ImageLayer& EffectLayer() { return *effectLayer_; }

  // The area under a window position, or kCount.
  Area AreaAt(QPoint p) const;
  const QImage& Buffer(Area a) const { return areas_[static_cast<int>(a)].buffer; }
  QRect AreaRect(Area a) const { return areas_[static_cast<int>(a)].rect; }
  bool AreaVisible(Area a) const { return areas_[static_cast<int>(a)].visible; }

 signals:
  void HandMouseUp(int slot, Qt::MouseButton button);   // seat 3's hand
  void HandMouseMove(int slot);
  void TableMouseUp(int seat, Qt::MouseButton button);  // the trick
  void DeckMouseUp(Qt::MouseButton button);
  void FormMouseMove(bool overCards);                   // elsewhere; overCards over the trick or the stock
  void PopupRequested(QPoint globalPos);
  void SurfaceClicked();                                // a left click outside the areas

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  bool event(QEvent* e) override;

 private:
  struct AreaBuffer {
    QRect rect;
    QImage buffer;
    bool visible = false;
  };
  AreaBuffer& A(Area a) { return areas_[static_cast<int>(a)]; }
  // Resizes the buffer to its rectangle and fills it with its background piece.
  void Clear(AreaBuffer& a);
  void Show(const AreaBuffer& a);
  void PaintBoardField(int seat, QPainter& p, BoardField f);
  void DrawChat();

  TablePictures& pictures_;
  const TableOptions& options_;
  CardImages cardImages_;
  TableLayout layout_;
  QImage background_, menuPicture_;
  std::array<AreaBuffer, static_cast<int>(Area::kCount)> areas_;
  std::array<std::vector<int>, 4> rows_;  // the last drawn row of each seat
  std::array<QImage, 4> boardClean_;      // each board as painted, for erasing fields
  ChatLines chat_;
  QString dealInfoHint_;
  bool tableShown_ = false;
  bool chatShown_ = false;
  ImageLayer* flightLayer_;
  ImageLayer* effectLayer_;
};

}  // namespace vortel::table
