#pragma once
// The plain grey look the player windows share for now: a header strip
// with the window's title, the window's own content, and a centred row of
// push buttons. "OK" and Esc close the window.

#include <QDialog>
#include <QWidget>
#include <vector>

#include "dialog_windows.h"
#include "window_env.h"

class QHBoxLayout;
class QVBoxLayout;

namespace vortel::table {
class TKovCardsButton;
}

namespace vortel::windows {

// The title across the top of a window.
class DialogHeader : public QWidget {
  Q_OBJECT

 public:
  DialogHeader(const WindowEnv& env, const QString& title, QWidget* parent);
  QString Title() const { return title_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString title_;
};

class PlayerDialog : public QDialog {
  Q_OBJECT

 public:
  PlayerDialog(const WindowEnv& env, const QString& caption, const QString& heading);

  const WindowEnv& Env() const { return env_; }
  DialogHeader& Header() { return *header_; }
  // The window's content goes here, between header and buttons.
  QVBoxLayout& Body() { return *body_; }
  // A button in the bottom row, in the order added.
  table::TKovCardsButton* AddButton(const QString& caption);
  // The usual "OK" that closes the window.
  table::TKovCardsButton* AddOkButton();
  // Dresses the window in the dialog look the settings choose, once its
  // controls exist; the look draws the title in place of the grey header.
  // Without looks in the environment the window stays grey.
  void WearLook(table::DialogId id);

 private:
  WindowEnv env_;
  DialogHeader* header_;
  QVBoxLayout* body_;
  QHBoxLayout* buttons_;
  std::vector<table::TKovCardsButton*> buttonList_;
};

}  // namespace vortel::windows
