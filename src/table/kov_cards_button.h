#pragma once
// The owner-drawn push button of every window: a face composed from a left
// cap, a right cap and a middle band (or the gradient rows), recoloured into
// one of eight colours and optionally lightened, with a caption that changes
// colour under the mouse, an optional glyph and a focus marker.

#include <QImage>
#include <QPushButton>
#include <functional>

#include "button_colours.h"

namespace vortel::table {

class TablePictures;

enum class THeightSB { D30, D45, D60 };
enum class GlyphLayout { kLeft, kRight, kTop, kBottom };

struct OwnerDrawState {
  bool pressed = false;
  bool disabled = false;
  bool focused = false;
};

class TKovCardsButton : public QPushButton {
  Q_OBJECT

 public:
  explicit TKovCardsButton(QWidget* parent = nullptr);
  TKovCardsButton(const QString& caption, QWidget* parent = nullptr);

  // Where every button finds its skins; without a source it draws its own.
  static void SetSkinSource(TablePictures* pictures);

  // Called after face and caption are painted, with the painted rectangle.
  std::function<void(TKovCardsButton*, QPainter&, QRect, OwnerDrawState)> OnDrawButton;

  TColorSB ColorSB() const { return colorSB_; }
  void SetColorSB(TColorSB c);
  QColor ColorMouse() const { return colorMouse_; }
  void SetColorMouse(QColor c) { colorMouse_ = c; }
  bool LightFont() const { return lightFont_; }
  void SetLightFont(bool on) { lightFont_ = on; }
  bool GrayDis() const { return grayDis_; }
  void SetGrayDis(bool on) { grayDis_ = on; }
  THeightSB HeightSB() const { return heightSB_; }
  void SetHeightSB(THeightSB h);
  int KLightSB() const { return kLightSB_; }
  void SetKLightSB(int percent);
  bool Kontur() const { return kontur_; }
  void SetKontur(bool on) { kontur_ = on; }
  bool Smooth() const { return smooth_; }
  void SetSmooth(bool on) { smooth_ = on; }
  // The caption colour (the font colour of the button).
  QColor FontColor() const { return fontColor_; }
  void SetFontColor(QColor c);
  // An optional glyph; `margin` -1 centres the caption.
  void SetGlyph(const QImage& glyph, GlyphLayout layout = GlyphLayout::kLeft, int margin = -1);

  // Plain field: whoever changes it repaints the button.
  bool NewLook = false;
  // The default-button state the toolkit last gave; kept in step with focus.
  bool IsFocused() const { return isFocused_; }
  bool MouseIn() const { return mouseIn_; }

  // The scaled cap width Q of a button this high.
  static int CapWidth(int height);

  // Paints the face into `p` for a button of this size and state; the
  // widget's paint handler calls it, and so can a test.
  void PaintFace(QPainter& p, OwnerDrawState state);

 signals:
  void MouseEnter();
  void MouseLeave();

 protected:
  void paintEvent(QPaintEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;
  void focusInEvent(QFocusEvent*) override;
  void focusOutEvent(QFocusEvent*) override;
  void changeEvent(QEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;

 private:
  QImage Skin(const QString& name) const;

  TColorSB colorSB_ = TColorSB::DRed;
  QColor colorMouse_ = Qt::black;
  QColor fontColor_ = Qt::black;
  bool lightFont_ = false;
  bool grayDis_ = false;
  THeightSB heightSB_ = THeightSB::D30;
  int kLightSB_ = 0;
  bool kontur_ = true;
  bool smooth_ = true;
  bool isFocused_ = false;
  bool mouseIn_ = false;
  QImage glyph_;
  GlyphLayout glyphLayout_ = GlyphLayout::kLeft;
  int margin_ = -1;
};

}  // namespace vortel::table
