#pragma once
// The speed dialog: a track bar 1..6 that sets the flight speed at once, and
// a small animation that runs faster the faster the cards fly.

#include <QDialog>
#include <QImage>

#include "options_art.h"
#include "options_host.h"
#include "settings.h"
#include "word_table.h"

class QLabel;
class QSlider;
class QTimer;

namespace vortel::table {
class TKovCardsButton;
}

namespace vortel::options {

class TFormSpeed : public QDialog {
  Q_OBJECT

 public:
  TFormSpeed(Settings& settings, const WordTable& words, OptionsHost& host, const OptionsArt& art,
             QWidget* parent = nullptr);

  // The preview's timer: the next frame, 1..10 and round again.
  void TimerIconTimer();
  int Frame() const { return frame_; }

  QLabel* Image0 = nullptr;  // header picture area of the dialog looks
  QLabel* Label1 = nullptr;
  QSlider* TrackBar1 = nullptr;
  QLabel* ImageIcon = nullptr;
  QTimer* TimerIcon = nullptr;
  table::TKovCardsButton* ButtonOK = nullptr;

 private:
  void TrackBar1Change(int speed);
  void DrawFrame();

  Settings& settings_;
  OptionsHost& host_;
  QImage strip_;
  int frame_ = 1;
};

}  // namespace vortel::options
