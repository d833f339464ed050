/*
 * Opens the Options and speed dialogs modally on the caller's own Settings record, and builds the
 * speed button's caption. ShowOptions tells whether anything changed by comparing the record with
 * a copy taken before the dialog opened.
 */
#include "options_dialog.h"

#include <QMessageBox>

#include "options_form.h"
#include "speed_form.h"

namespace vortel::options {

void OptionsHost::ShowMessage(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, parent);
  box.exec();
}

bool ShowOptions(QWidget* parent, Settings& settings, WordTable& words, OptionsHost& host, const OptionsArt& art) {
  host.PlaySound("WOpenFo");
  if (settings.SaluteButtons) host.ClickEffect();
  // The copy must come before the form is built, because the form writes into `settings` as soon
  // as a control changes.
  const Settings before = settings;
  TFormOptions form(settings, words, host, art, parent);
  form.exec();
  return settings != before;
}

void ShowSpeed(QWidget* parent, Settings& settings, const WordTable& words, OptionsHost& host, const OptionsArt& art) {
  host.PlaySound("WOpenFo");
  TFormSpeed form(settings, words, host, art, parent);
  form.exec();
}

QString SpeedCaption(const Settings& settings, const WordTable& words) {
  return QString::fromStdString(words.Text(W1, 298)) + "=" + QString::number(settings.FlightSpeed);
}

}  // namespace vortel::options
