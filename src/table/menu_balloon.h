#pragma once
// The hint balloon of the main menu: a rounded box with a red border and a
// tail pointing at its control, a dark red title over red text. It grows
// from its centre when it opens and closes by itself after five seconds.

#include <QElapsedTimer>
#include <QRect>
#include <QTimer>
#include <QWidget>

namespace vortel::table {

class MenuBalloon : public QWidget {
  Q_OBJECT

 public:
  explicit MenuBalloon(QWidget* parent);

  // Opens for the control at `anchor` (parent coordinates); an open balloon
  // for the same anchor stays as it is.
  void Open(const QRect& anchor, const QString& title, const QString& text, const QFont& font);
  void Close();
  bool IsOpen() const { return !isHidden(); }
  QRect Anchor() const { return anchor_; }
  QString Title() const { return title_; }
  QString Text() const { return text_; }

  static constexpr int kLifetimeMs = 5000;
  static constexpr int kGrowMs = 200;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QRect anchor_;
  QString title_, text_;
  QFont font_;
  bool below_ = true;  // tail on top, pointing up at the control
  int tailX_ = 0;
  QTimer life_, grow_;
  QElapsedTimer opened_;
};

}  // namespace vortel::table
