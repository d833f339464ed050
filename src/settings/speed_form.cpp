/*
 * Builds the flight-speed dialog: a slider over kMinFlightSpeed..kMaxFlightSpeed with a number
 * scale painted under its ticks, a 48×48 icon animated by a timer, and an OK button. Moving the
 * slider writes FlightSpeed into the shared settings at once, retunes the timer and tells the
 * host. Each timer tick steps frame_, and DrawFrame cuts that frame out of the icon strip.
 */
#include "speed_form.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QVBoxLayout>

#include "cursors.h"
#include "kov_cards_button.h"
#include "options_rules.h"

namespace vortel::options {

namespace {

QString Text(const WordTable& words, int row) { return QString::fromStdString(words.Text(W1, row)); }

// The numbers "1".."6" under the track bar, each under its tick.
class SpeedScale final : public QWidget {
 public:
  // The height fits one line of text plus two pixels of room; the width comes from the layout.
  SpeedScale(QSlider* slider, QWidget* parent) : QWidget(parent), slider_(slider) {
    setFixedHeight(fontMetrics().height() + 2);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    QStyleOptionSlider o;
    o.initFrom(slider_);
    o.orientation = slider_->orientation();
    o.minimum = slider_->minimum();
    o.maximum = slider_->maximum();
    const int handle = slider_->style()->pixelMetric(QStyle::PM_SliderLength, &o, slider_);
    const int span = slider_->width() - handle;
    // Both widgets have the dialog as parent, so the difference of their x positions maps slider
    // coordinates into this widget's.
    const int left = slider_->x() - x();
    for (int v = slider_->minimum(); v <= slider_->maximum(); ++v) {
      // sliderPositionFromValue places v within 0..span, where span leaves out the handle length;
      // adding half the handle puts the number under the handle's centre, and the 40-pixel box is
      // centred on that point.
      const int at = left + handle / 2 + QStyle::sliderPositionFromValue(o.minimum, o.maximum, v, span);
      p.drawText(QRect(at - 20, 0, 40, height()), Qt::AlignCenter, QString::number(v));
    }
  }

 private:
  QSlider* slider_;
};

const char* CjkFamily(int language) {
  switch (language) {
    case kChinese: return "Noto Sans CJK SC";
    case kJapanese: return "Noto Sans CJK JP";
    case kKorean: return "Noto Sans CJK KR";
    default: return nullptr;
  }
}

}  // namespace

TFormSpeed::TFormSpeed(Settings& settings, const WordTable& words, OptionsHost& host, const OptionsArt& art,
                       QWidget* parent)
    : QDialog(parent), settings_(settings), host_(host), strip_(SpeedIconStrip(art)) {
  setObjectName("TFormSpeed");
  QFont f = QApplication::font();
  // Chinese, Japanese and Korean texts get a Noto CJK family after the application font as a
  // fallback; other languages keep the font alone.
  if (const char* cjk = CjkFamily(words.Language())) f.setFamilies({f.family(), QString(cjk)});
  setFont(f);
  setWindowTitle(Text(words, 299));
  setCursor(table::ArrowCursor(settings_.OwnCursor));

  auto* root = new QVBoxLayout(this);
  root->setSizeConstraint(QLayout::SetFixedSize);
  root->setContentsMargins(14, 12, 14, 12);
  root->setSpacing(10);
  Image0 = new QLabel(this);
  Image0->setObjectName("Image0");
  Image0->hide();
  root->addWidget(Image0);

  Label1 = new QLabel(Text(words, 300), this);
  Label1->setObjectName("Label1");
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);
  root->addWidget(Label1);

  auto* row = new QHBoxLayout;
  ImageIcon = new QLabel(this);
  ImageIcon->setObjectName("ImageIcon");
  ImageIcon->setFixedSize(48, 48);
  row->addWidget(ImageIcon);
  row->addSpacing(8);

  auto* bar = new QVBoxLayout;
  TrackBar1 = new QSlider(Qt::Horizontal, this);
  TrackBar1->setObjectName("TrackBar1");
  TrackBar1->setRange(kMinFlightSpeed, kMaxFlightSpeed);
  TrackBar1->setPageStep(1);
  TrackBar1->setTickInterval(1);
  TrackBar1->setTickPosition(QSlider::TicksBelow);
  TrackBar1->setMinimumWidth(220);
  // The value is set before valueChanged is connected, so building the dialog neither writes the
  // settings nor calls the host; a stored speed out of range is shown clamped.
  TrackBar1->setValue(std::clamp(settings_.FlightSpeed, kMinFlightSpeed, kMaxFlightSpeed));
  bar->addWidget(TrackBar1);
  bar->addWidget(new SpeedScale(TrackBar1, this));
  row->addLayout(bar, 1);
  root->addLayout(row);

  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  ButtonOK = new table::TKovCardsButton("OK", this);
  ButtonOK->setObjectName("ButtonOK");
  ButtonOK->SetFontColor(Qt::white);
  ButtonOK->SetColorMouse(QColor(0xFF, 0xFF, 0x00));
  ButtonOK->SetLightFont(true);
  ButtonOK->NewLook = settings_.NewButtons;
  ButtonOK->setFixedSize(100, 30);
  ButtonOK->setDefault(true);
  QFont buttonFont = ButtonOK->font();
  buttonFont.setBold(true);
  ButtonOK->setFont(buttonFont);
  connect(ButtonOK, &QPushButton::clicked, this, [this] {
    if (settings_.SaluteButtons) host_.ClickEffect();
    accept();
  });
  bottom->addWidget(ButtonOK);
  root->addLayout(bottom);

  TimerIcon = new QTimer(this);
  TimerIcon->setInterval(SpeedPreviewInterval(TrackBar1->value()));
  connect(TimerIcon, &QTimer::timeout, this, [this] { TimerIconTimer(); });
  TimerIcon->start();
  // Shows frame 1 at once instead of an empty icon until the first tick.
  DrawFrame();

  connect(TrackBar1, &QSlider::valueChanged, this, [this](int v) { TrackBar1Change(v); });
  host_.DecorateDialog(*this, "TFormSpeed");
}

void TFormSpeed::TrackBar1Change(int speed) {
  settings_.FlightSpeed = speed;
  TimerIcon->setInterval(SpeedPreviewInterval(speed));
  host_.ApplyFlightSpeed();
  host_.SettingsChanged();
}

void TFormSpeed::TimerIconTimer() {
  // Counts 1..kSpeedIconFrames and wraps: from the last frame N, N % N + 1 gives 1.
  frame_ = frame_ % kSpeedIconFrames + 1;
  DrawFrame();
}

void TFormSpeed::DrawFrame() {
  QImage icon(48, 48, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  // Frames sit side by side in the strip, 48 pixels each, so frame 3 is copied from x = 96.
  p.drawImage(QPoint(0, 0), strip_, QRect((frame_ - 1) * 48, 0, 48, 48));
  p.end();
  ImageIcon->setPixmap(QPixmap::fromImage(icon));
}

}  // namespace vortel::options
