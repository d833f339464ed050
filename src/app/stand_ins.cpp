#include "stand_ins.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "form_words.h"

namespace vortel::app {

namespace {

QDialogButtonBox* OkCancel(QDialog& d, const WordTable& words, bool withCancel) {
  auto* buttons = new QDialogButtonBox(&d);
  // OK is the default button, so Enter accepts.
  buttons->addButton(QString::fromLatin1(kOkCaption), QDialogButtonBox::AcceptRole)->setDefault(true);
  // Cancel is optional. Esc rejects the dialog either way.
  if (withCancel) buttons->addButton(Words(words, kWordCancel), QDialogButtonBox::RejectRole);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
  return buttons;
}

QSlider* SpeedSlider(QWidget* parent, int speed) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  // Speeds run from 1 to 6 with one tick each; a page step of 1 makes a click on the groove move a
  // single speed.
  slider->setRange(1, 6);
  slider->setValue(speed);
  slider->setTickPosition(QSlider::TicksBelow);
  slider->setTickInterval(1);
  slider->setPageStep(1);
  slider->setMinimumWidth(240);
  return slider;
}

QCheckBox* Check(QDialog& d, const QString& caption, bool on) {
  auto* box = new QCheckBox(caption, &d);
  box->setChecked(on);
  return box;
}

}  // namespace

bool ShowOptionsDialog(QWidget* parent, const WordTable& words, Settings& s) {
  QDialog d(parent);
  d.setWindowTitle(Words(words, kWordOptions));
  auto* form = new QFormLayout;

  auto* language = new QComboBox(&d);
  // The combo index is the language number, so items must be added in language order.
  for (int l = 0; l < kLanguageCount; ++l) language->addItem(Qs(WordTable::LanguageName(l)));
  language->setCurrentIndex(s.Language);
  form->addRow(language);

  auto* sound = Check(d, Words(words, kWordSound), s.Sound);
  auto* music = Check(d, Words(words, kWordMusic), s.Music);
  auto* multimedia = new QHBoxLayout;
  multimedia->addWidget(sound);
  multimedia->addWidget(music);
  form->addRow(multimedia);

  // Index + 1 is the window mode.
  auto* size = new QComboBox(&d);
  for (WordRow r : {kWordSmallWindow, kWordFullScreen, kWordAverageWindow1, kWordAverageWindow2, kWordLargeWindow})
    size->addItem(Words(words, r));
  // Combo index is mode minus one: WindowSizeMode 2 selects index 1, full screen, and is saved
  // back as index + 1.
  size->setCurrentIndex(s.WindowSizeMode - 1);
  form->addRow(size);

  auto* fly = Check(d, Words(words, kWordFlyCards), s.FlyingCards);
  form->addRow(fly);
  auto* speed = SpeedSlider(&d, s.FlightSpeed);
  form->addRow(Words(words, kWordSpeed), speed);

  auto* saluteButtons = Check(d, Words(words, kWordSaluteButtons), s.SaluteButtons);
  auto* saluteCards = Check(d, Words(words, kWordSaluteCards), s.SaluteCards);
  auto* salute = new QHBoxLayout;
  salute->addWidget(saluteButtons);
  salute->addWidget(saluteCards);
  form->addRow(Words(words, kWordSalute), salute);

  auto* newButtons = Check(d, Words(words, kWordNewButtons), s.NewButtons);
  form->addRow(newButtons);
  auto* cursor = Check(d, Words(words, kWordRedCursor), s.OwnCursor);
  form->addRow(cursor);
  auto* cards = new QComboBox(&d);
  cards->addItem(Words(words, kWordSixCards));
  cards->addItem(Words(words, kWordTenCards));
  // Any value other than 10 shows six cards; saving writes only 6 or 10.
  cards->setCurrentIndex(s.CardsPerHand == 10 ? 1 : 0);
  form->addRow(Words(words, kWordGame), cards);
  auto* network = Check(d, Words(words, kWordMultiplayer), s.NetworkGame);
  form->addRow(network);

  auto* all = new QVBoxLayout(&d);
  all->addLayout(form);
  all->addWidget(OkCancel(d, words, true));
  // On Cancel or Esc the settings stay untouched.
  if (d.exec() != QDialog::Accepted) return false;
  // Every option is copied back, including ones the player did not change.
  s.Language = language->currentIndex();
  s.Sound = sound->isChecked();
  s.Music = music->isChecked();
  s.WindowSizeMode = size->currentIndex() + 1;
  s.FlyingCards = fly->isChecked();
  s.FlightSpeed = speed->value();
  s.SaluteButtons = saluteButtons->isChecked();
  s.SaluteCards = saluteCards->isChecked();
  s.NewButtons = newButtons->isChecked();
  s.OwnCursor = cursor->isChecked();
  s.CardsPerHand = cards->currentIndex() == 1 ? 10 : 6;
  s.NetworkGame = network->isChecked();
  return true;
}

bool ShowSpeedDialog(QWidget* parent, const WordTable& words, Settings& s) {
  QDialog d(parent);
  d.setWindowTitle(Words(words, kWordChoiceOfSpeed));
  auto* all = new QVBoxLayout(&d);
  all->addWidget(new QLabel(Words(words, kWordSelectSpeed), &d));
  auto* slider = SpeedSlider(&d, s.FlightSpeed);
  all->addWidget(slider);
  auto* fly = Check(d, Words(words, kWordFlyCards), s.FlyingCards);
  all->addWidget(fly);
  all->addWidget(OkCancel(d, words, true));
  if (d.exec() != QDialog::Accepted) return false;
  s.FlyingCards = fly->isChecked();
  // Only the two flight values change; the rest of the settings are untouched.
  s.FlightSpeed = slider->value();
  return true;
}

void ShowHelp(QWidget* parent, const WordTable& words) {
  QMessageBox::information(
      parent, Words(words, {W1, 27}),
      "Three seats play with 36 cards (6 to Ace). The last card of the pack is trump.\n\n"
      "Follow suit if you can, else play a trump, else any card. In trumps the Jack is highest, "
      "then Ace, King, Queen, 10, 9 down to 6.\n\n"
      "Only trump honours score: Jack 11, ten 10, Ace 4, King 3, Queen 2; every card taken beyond "
      "your share adds one point. The game ends after the deal in which someone reaches 41.\n\n"
      "Click a card of your hand to play it; right-click a card to hear its name. Press \"OK\" to "
      "collect a trick. Right-click the table for this menu.");
}

void ShowAbout(QWidget* parent, const WordTable& words) {
  // The product name and release date come from the word table, one per line.
  QMessageBox::about(parent, Words(words, {W1, 29}), Qs(words.ProductName()) + "\n" + Qs(words.ReleaseDate()));
}

void ShowNotYet(QWidget* parent, const WordTable& words, const QString& what) {
  // The caption is the product name; the text is the given item followed by the word table's
  // unavailable phrase.
  QMessageBox::information(parent, Qs(words.ProductName()), what + " " + Words(words, kWordUnavailable));
}

}  // namespace vortel::app
