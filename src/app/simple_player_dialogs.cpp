/*
 * Implements PlayerDialogs with plain Qt dialogs. One password prompt repeats until the password
 * is right or the player cancels. One name-and-password form serves both a new player and a name
 * change. Fixed-font text windows show the Top Ten, the history and the general score. Captions
 * come from words_, and data comes from records_. Warnings go through boxes_, a reference to a
 * pointer, so each call uses whatever boxes the window holds at that moment.
 */
#include "simple_player_dialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "club_content.h"
#include "codepage.h"
#include "form_words.h"

namespace vortel::app {

namespace {

// Names are kept in 20 characters, 6 on the local network.
int NameLimit(bool networkGame) { return networkGame ? 6 : 20; }
// The same limit cuts the prompt's answer with left() and caps the form's password fields.
constexpr int kPasswordLimit = 5;

// Record names are Windows-1251 bytes padded with spaces; they are converted to UTF-8 before the
// padding is trimmed.
QString Trimmed1251(std::string_view bytes) { return Qs(Cp1251ToUtf8(bytes)).trimmed(); }

QFont Fixed() {
  QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  f.setPointSize(11);
  return f;
}

// A read-only text in a fixed font, closed with "OK" or Esc.
void ShowText(QWidget* parent, const QString& title, const QString& heading, const QString& text, QSize size) {
  // The dialog lives on the stack; every widget is parented to it and goes with it on return.
  QDialog d(parent);
  d.setWindowTitle(title);
  auto* all = new QVBoxLayout(&d);
  if (!heading.isEmpty()) all->addWidget(new QLabel("<b>" + heading.toHtmlEscaped() + "</b>", &d));
  auto* body = new QPlainTextEdit(text, &d);
  body->setReadOnly(true);
  body->setFont(Fixed());
  // No wrapping keeps the padded columns of the tables aligned.
  body->setLineWrapMode(QPlainTextEdit::NoWrap);
  all->addWidget(body);
  auto* buttons = new QDialogButtonBox(&d);
  buttons->addButton(QString::fromLatin1(kOkCaption), QDialogButtonBox::AcceptRole)->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
  all->addWidget(buttons);
  d.resize(size);
  d.exec();
}

}  // namespace

std::string NewPlayerPrefill(const std::string& lastPlayerName, const std::string& mrX, bool networkGame) {
  const QString last = Qs(lastPlayerName);
  // The length is checked before trimming. On the network a last name of 8 characters exceeds the
  // limit of 6, so mrX is offered; locally the limit is 20 and the name is kept. Either way the
  // result is trimmed and cut to 20.
  const QString name = last.size() <= NameLimit(networkGame) ? last : Qs(mrX);
  return name.trimmed().left(20).toStdString();
}

bool SimplePlayerDialogs::MemberPassword(int slot, bool networkGame, const LanStarter&) {
  const auto line = records_.MemberLine(slot, networkGame);
  // An empty slot returns false without showing any dialog.
  if (!line) return false;
  const QString name = Trimmed1251(records::MemberName(*line));
  // The prompt repeats after each wrong password, showing a warning each time, until the password
  // is accepted or the dialog is cancelled.
  for (;;) {
    QInputDialog d(parent_);
    d.setWindowTitle(name);
    d.setLabelText("<b>" + name.toHtmlEscaped() + "</b><br>" + Words(words_, kWordEnterPassword).toHtmlEscaped());
    d.setTextEchoMode(QLineEdit::Password);
    d.setOkButtonText(QString::fromLatin1(kOkCaption));
    d.setCancelButtonText(Words(words_, kWordCancel));
    if (d.exec() != QDialog::Accepted) return false;
    // Only the first kPasswordLimit characters are checked, whatever length was typed.
    if (records_.PasswordAccepted(slot, networkGame, d.textValue().left(kPasswordLimit).toStdString())) return true;
    boxes_->Show(records::MessageKind::kWarning, Words(words_, kWordWrongPassword));
  }
}

std::optional<PlayerEntry> SimplePlayerDialogs::AskPlayer(const QString& title, const std::string& name,
                                                          bool networkGame) {
  QDialog d(parent_);
  d.setWindowTitle(title);
  auto* form = new QFormLayout;
  auto* nameEdit = new QLineEdit(Qs(name), &d);
  nameEdit->setMaxLength(NameLimit(networkGame));
  auto* password = new QLineEdit(&d);
  auto* again = new QLineEdit(&d);
  for (QLineEdit* e : {password, again}) {
    e->setMaxLength(kPasswordLimit);
    e->setEchoMode(QLineEdit::Password);
  }
  form->addRow(Words(words_, kWordEnterName), nameEdit);
  form->addRow(Words(words_, kWordEnterPassword), password);
  form->addRow(Words(words_, kWordPasswordAgain), again);
  auto* buttons = new QDialogButtonBox(&d);
  QPushButton* ok = buttons->addButton(QString::fromLatin1(kOkCaption), QDialogButtonBox::AcceptRole);
  buttons->addButton(Words(words_, kWordCancel), QDialogButtonBox::RejectRole);
  ok->setDefault(true);  // Enter in any field
  QObject::connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
  // Accepted is routed through this check instead of straight to accept, so bad input keeps the
  // dialog open. An empty name is reported before mismatched passwords, and focus goes to the
  // field to correct.
  QObject::connect(buttons, &QDialogButtonBox::accepted, &d, [&] {
    if (nameEdit->text().trimmed().isEmpty()) {
      boxes_->Show(records::MessageKind::kWarning, Words(words_, kWordIncorrectName));
      nameEdit->setFocus();
    } else if (password->text() != again->text()) {
      boxes_->Show(records::MessageKind::kWarning, Words(words_, kWordPasswordsDiffer));
      password->setFocus();
    } else {
      d.accept();
    }
  });
  auto* all = new QVBoxLayout(&d);
  all->addWidget(new QLabel("<b>" + Words(words_, kWordWelcome).toHtmlEscaped() + "</b>", &d));
  all->addLayout(form);
  all->addWidget(buttons);
  nameEdit->selectAll();
  nameEdit->setFocus();
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  // The name is trimmed but the password is returned exactly as typed.
  return PlayerEntry{nameEdit->text().trimmed().toStdString(), password->text().toStdString()};
}

std::optional<PlayerEntry> SimplePlayerDialogs::NewPlayer(const std::string& prefill, bool networkGame,
                                                          const LanStarter&) {
  return AskPlayer(Words(words_, kWordNewPlayer), prefill, networkGame);
}

std::optional<PlayerEntry> SimplePlayerDialogs::ChangeName(const std::string& current, bool networkGame) {
  return AskPlayer(Words(words_, kWordChangeName), current, networkGame);
}

void SimplePlayerDialogs::EndGame(const records::EndGameContent& content) {
  QStringList lines;
  for (const records::EndGameLine& l : content.lines) lines << FromWordText(l.text);
  // The reward line is added only when it is non-empty.
  if (!content.rewardLine.empty()) lines << FromWordText(content.rewardLine);
  boxes_->Show(records::MessageKind::kInformation, Qs(content.caption) + "\n\n" + lines.join("\n"));
}

void SimplePlayerDialogs::TopTen(bool networkGame) {
  const auto club = records_.Club(networkGame).Read();
  QStringList lines;
  lines << QString("    %1%2").arg(Words(words_, kWordTopTen), -22).arg(Words(words_, kWordScore));
  for (int place = 1; place <= records::kTopTenPlaces; ++place) {
    // With no club record every place gets an empty line, so the table shows ten numbered blank
    // rows.
    const std::string& line = club ? club->TopTen(place) : std::string();
    const QString name = Trimmed1251(records::TopTenName(line));
    const QString score = Qs(std::string(records::TopTenScoreText(line))).trimmed();
    // For example, place 1 becomes " 1. " (four characters), which lines up with the four-space
    // indent of the heading. The name is left-aligned in 22 characters and the score right-aligned
    // in 6.
    lines << QString("%1. %2%3").arg(place, 2).arg(name, -22).arg(score, 6);
  }
  ShowText(parent_, Words(words_, kWordTopTen), QString(), lines.join("\n"), QSize(440, 360));
}

void SimplePlayerDialogs::History() {
  const auto files = records_.Games().ListFiles();
  // The last valid file in list order is read. A value of 0 means none was found, and only the
  // heading is shown.
  int last = 0;
  for (const auto& f : files)
    if (f.valid) last = f.number;
  QStringList lines;
  lines << QString("%1 %2 %3 %4 %5 %6 %7")
               .arg(Words(words_, kWordTime), -6)
               .arg(Words(words_, kWordDate), -10)
               .arg(Words(words_, kWordHistoryPlayer), -20)
               .arg(Words(words_, kWordGames), 6)
               .arg(Words(words_, kWordResult), 8)
               .arg(Words(words_, kWordRating), 8)
               .arg(Words(words_, kWordType));
  if (last) {
    for (const records::HistoryRow& r : records_.Games().ReadRecords(last))
      lines << QString("%1 %2 %3 %4 %5 %6 %7")
                   .arg(Qs(r.time), -6)
                   .arg(Qs(r.date), -10)
                   .arg(Qs(r.player).left(20), -20)
                   .arg(Qs(r.games), 6)
                   .arg(Qs(r.result), 8)
                   .arg(Qs(r.rating), 8)
                   .arg(Qs(r.type));
  }
  ShowText(parent_, Words(words_, kWordHistoryOfGames), QString(), lines.join("\n"), QSize(760, 420));
}

void SimplePlayerDialogs::GeneralScore(const records::TCount& c, const std::string& playerName, bool) {
  const std::pair<WordRow, const std::string*> rows[] = {
      {kWordGeneralNumber, &c.Count_KonAll},   {kWordRoundInCycle, &c.Count_KonCur},
      {kWordInitialScore, &c.Count_ScoBeg},    {kWordCurrentScore, &c.Count_ScoCur},
      {kWordGeneralScoreLine, &c.Count_ScoAll}, {kWordInitialRating, &c.Count_ReiBeg},
      {kWordCurrentRating, &c.Count_ReiCur},
  };
  QStringList lines;
  // Labels are left-aligned in 40 characters and values right-aligned in 8.
  for (const auto& [row, value] : rows) lines << QString("%1 %2").arg(Words(words_, row), -40).arg(Qs(*value).trimmed(), 8);
  ShowText(parent_, Words(words_, kWordPlayer) + ":  " + Qs(playerName), Words(words_, kWordInformationAboutGame),
           lines.join("\n"), QSize(560, 300));
}

// The stand-ins have no network panel: no network game starts from them.
bool SimplePlayerDialogs::WaitForGame(bool, const std::function<void(LanWaitWindow*)>&, const std::function<void()>&) {
  // Always false: no network wait window is opened.
  return false;
}

}  // namespace vortel::app
