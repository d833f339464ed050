#include "stand_ins.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QSlider>
#include <QVBoxLayout>

#include "kov_cards_button.h"

namespace vortel::app {

using namespace vortel::table;

namespace {

// "Ok" and "Cancel" in the program's own buttons.
QHBoxLayout* OkCancel(QDialog& d, const TableTexts& texts, bool withCancel) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  auto* ok = new TKovCardsButton(texts.Text(TableText::kOk), &d);
  ok->SetFontColor(Qt::white);
  ok->SetLightFont(true);
  ok->SetColorMouse(QColor(0xFF, 0xFF, 0x00));
  ok->setFixedSize(100, 30);
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
  row->addWidget(ok);
  if (withCancel) {
    auto* cancel = new TKovCardsButton(texts.Text(TableText::kCancel), &d);
    cancel->SetFontColor(Qt::white);
    cancel->SetLightFont(true);
    cancel->SetColorMouse(QColor(0xFF, 0xFF, 0x00));
    cancel->setFixedSize(100, 30);
    QObject::connect(cancel, &QPushButton::clicked, &d, &QDialog::reject);
    row->addWidget(cancel);
  }
  return row;
}

QSlider* SpeedSlider(QWidget* parent, int speed) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setRange(1, 6);
  slider->setValue(speed);
  slider->setTickPosition(QSlider::TicksBelow);
  slider->setTickInterval(1);
  slider->setPageStep(1);
  return slider;
}

}  // namespace

bool ShowOptionsDialog(QWidget* parent, const TableTexts& texts, TableOptions& options) {
  QDialog d(parent);
  d.setWindowTitle(texts.Text(TableText::kOptions));
  auto* form = new QFormLayout;
  auto* size = new QComboBox(&d);
  for (TableText t : {TableText::kSmallWindow, TableText::kFullScreen, TableText::kAverageWindow1, TableText::kAverageWindow2,
                      TableText::kLargeWindow})
    size->addItem(texts.Text(t));
  size->setCurrentIndex(options.windowSizeMode - 1);
  form->addRow(texts.Text(TableText::kWindowSize), size);

  auto* fly = new QCheckBox(texts.Text(TableText::kFlyCards), &d);
  fly->setChecked(options.flyingCards);
  form->addRow(fly);
  auto* speed = SpeedSlider(&d, options.flightSpeed);
  form->addRow(texts.Text(TableText::kSpeed), speed);

  auto* saluteButtons = new QCheckBox(texts.Text(TableText::kSaluteButtons), &d);
  saluteButtons->setChecked(options.saluteButtons);
  auto* saluteCards = new QCheckBox(texts.Text(TableText::kSaluteCards), &d);
  saluteCards->setChecked(options.saluteCards);
  auto* salute = new QHBoxLayout;
  salute->addWidget(saluteButtons);
  salute->addWidget(saluteCards);
  form->addRow(texts.Text(TableText::kSalute), salute);

  auto* newButtons = new QCheckBox(texts.Text(TableText::kNewButtons), &d);
  newButtons->setChecked(options.newButtons);
  form->addRow(newButtons);
  auto* cursor = new QCheckBox(texts.Text(TableText::kRedCursor), &d);
  cursor->setChecked(options.ownCursor);
  form->addRow(cursor);
  auto* cards = new QComboBox(&d);
  cards->addItem(texts.Text(TableText::kSixCards));
  cards->addItem(texts.Text(TableText::kTenCards));
  cards->setCurrentIndex(options.cardsPerHand == 10 ? 1 : 0);
  form->addRow(texts.Text(TableText::kCardsPerHand), cards);

  auto* all = new QVBoxLayout(&d);
  all->addLayout(form);
  all->addLayout(OkCancel(d, texts, true));
  if (d.exec() != QDialog::Accepted) return false;
  options.windowSizeMode = size->currentIndex() + 1;
  options.flyingCards = fly->isChecked();
  options.flightSpeed = speed->value();
  options.saluteButtons = saluteButtons->isChecked();
  options.saluteCards = saluteCards->isChecked();
  options.newButtons = newButtons->isChecked();
  options.ownCursor = cursor->isChecked();
  options.cardsPerHand = cards->currentIndex() == 1 ? 10 : 6;
  return true;
}

void ShowSpeedDialog(QWidget* parent, const TableTexts& texts, TableOptions& options) {
  QDialog d(parent);
  d.setWindowTitle(texts.Text(TableText::kSpeed));
  auto* all = new QVBoxLayout(&d);
  auto* fly = new QCheckBox(texts.Text(TableText::kFlyCards), &d);
  fly->setChecked(options.flyingCards);
  all->addWidget(fly);
  auto* slider = SpeedSlider(&d, options.flightSpeed);
  slider->setMinimumWidth(240);
  all->addWidget(slider);
  all->addLayout(OkCancel(d, texts, true));
  if (d.exec() != QDialog::Accepted) return;
  options.flyingCards = fly->isChecked();
  options.flightSpeed = slider->value();
}

void ShowScoreSummary(QWidget* parent, const TableTexts& texts, const GameEngine& engine) {
  const GameState& s = engine.State();
  QDialog d(parent);
  d.setWindowTitle(texts.Text(TableText::kGeneralScore));
  d.setMinimumWidth(320);
  QFont f = d.font();
  f.setPointSize(12);
  d.setFont(f);
  auto* grid = new QGridLayout;
  auto* title = new QLabel("<b>" + texts.Text(TableText::kGeneralScore) + "</b>", &d);
  grid->addWidget(title, 0, 0, 1, 3, Qt::AlignHCenter);
  auto* header = new QLabel("<b>" + texts.Text(TableText::kGeneralScoreHeader) + "</b>", &d);
  grid->addWidget(header, 1, 2, Qt::AlignRight);
  for (int seat = 3, row = 2; seat >= 1; --seat, ++row) {
    grid->addWidget(new QLabel(QString::fromStdString(s.SeatNames[seat]), &d), row, 0);
    grid->addWidget(new QLabel(QString::number(s.Totals[seat]), &d), row, 1, Qt::AlignRight);
    const int result = engine.StandingNow(seat);
    grid->addWidget(new QLabel((result > 0 ? "+" : "") + QString::number(result), &d), row, 2, Qt::AlignRight);
  }
  grid->setHorizontalSpacing(24);
  auto* all = new QVBoxLayout(&d);
  all->addLayout(grid);
  all->addLayout(OkCancel(d, texts, false));
  d.exec();
}

std::optional<std::string> AskNewName(QWidget* parent, const TableTexts& texts, const std::string& current) {
  bool ok = false;
  const QString name = QInputDialog::getText(parent, texts.Text(TableText::kChangeName), texts.Text(TableText::kPlayer),
                                             QLineEdit::Normal, QString::fromStdString(current), &ok)
                           .trimmed()
                           .left(20);
  if (!ok || name.isEmpty()) return std::nullopt;
  return name.toStdString();
}

void ShowHelp(QWidget* parent, const TableTexts& texts) {
  QMessageBox::information(
      parent, texts.Text(TableText::kHelp),
      "Three seats play with 36 cards (6 to Ace). The last card of the pack is trump.\n\n"
      "Follow suit if you can, else play a trump, else any card. In trumps the Jack is highest, "
      "then Ace, King, Queen, 10, 9 down to 6.\n\n"
      "Only trump honours score: Jack 11, ten 10, Ace 4, King 3, Queen 2; every card taken beyond "
      "your share adds one point. The game ends after the deal in which someone reaches 41.\n\n"
      "Click a card of your hand to play it; right-click a card to hear its name. Press \"OK\" to "
      "collect a trick. Right-click the table for this menu.");
}

void ShowAbout(QWidget* parent, const TableTexts& texts) {
  QMessageBox::about(parent, texts.Text(TableText::kAbout), texts.Text(TableText::kProductName) + " 0.1");
}

void ShowNotYet(QWidget* parent, const TableTexts& texts, TableText what) {
  QMessageBox::information(parent, texts.Text(what), texts.Text(what) + ": not available in this version.");
}

}  // namespace vortel::app
