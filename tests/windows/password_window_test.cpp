// The password window: a member's password, a new player's name and
// passwords, a new name during a game; the checks, their messages, and the
// records the accepted window leaves.

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

#include "club_content.h"
#include "fixed_text.h"
#include "password_code.h"
#include "player_records.h"
#include "player_windows.h"
#include "windows_fixture.h"

using namespace vortel;
using namespace vortel::windows;
using namespace windows_test;

namespace {

// A club with "Анна" (password "pw", 19 games) in place 1.
struct Club {
  // The records object is declared after home and the four objects it is handed, so all of them
  // exist before it is built; putting records higher in the field list would give it members that
  // are not built yet.
  explicit Club(const std::string& name)
      : home(ScratchDir(name)), records(home, recordsUi, view, online, clock) {
    // A fatal ASSERT cannot be used inside a constructor, so a failed start-up is reported with
    // EXPECT and the test goes on.
    EXPECT_TRUE(records.StartUp());
    // The 19 games are read back later through GamesPlayed, and the encoded "pw" is what every
    // later password check is compared against.
    const std::string line = records::MakeMemberLine(records::NameBytes("Анна"), 1.25, 19, 120,
                                                     records::EncodePassword(records::NameBytes("pw")));
    // Storing this line puts Анна in place 1 of the club read with false, which is the place every
    // test in this file asks about.
    records.Club(false).StoreResult(line, false);
  }
  fs::path home;
  RecordingUi recordsUi;
  records::EndOfGameView view;
  records::OnlineRecords online;
  FixedClock clock;
  records::PlayerRecords records;
};

// Keeps only the texts, in the order shown, so one vector comparison checks both how many messages
// came and what they said.
std::vector<std::string> Texts(const RecordingUi& ui) {
  std::vector<std::string> out;
  for (const Message& m : ui.messages) out.push_back(m.text);
  return out;
}

}  // namespace

// Checks the member role, where only the password can be typed, and how a rejected password leaves
// the window.
TEST(PasswordWindow, MemberFieldsAndPasswordCheck) {
  Club club("member");
  TestEnv t;
  // The window's verdict comes from the club file: the entered text goes straight to
  // PasswordAccepted for place 1 of that same club.
  const auto check = [&](const QString& entered) {
    return club.records.PasswordAccepted(1, false, entered.toStdString());
  };
  TFormPassword w(t.Env(), PasswordRole::kMember, "Анна", check);
  w.show();
  // The window is made active so that focusWidget reports which field really holds the focus.
  QApplication::setActiveWindow(&w);
  EXPECT_EQ(w.windowTitle(), "Welcome!");
  EXPECT_EQ(w.EditName().text(), "Анна");
  EXPECT_FALSE(w.EditName().isEnabled());
  EXPECT_FALSE(w.EditConfirm().isEnabled());
  EXPECT_TRUE(w.EditPassword().isEnabled());
  // The name is fixed for a member, so the focus starts in the password field.
  EXPECT_EQ(w.focusWidget(), &w.EditPassword());

  // Wrong, then right with trailing spaces: the padded forms are compared.
  w.EditPassword().setText("px");
  w.ButtonOkClick();
  // One wrong try gives exactly one message, and the window stays open with a Rejected result.
  EXPECT_EQ(Texts(t.ui), std::vector<std::string>{"The incorrect password!"});
  EXPECT_EQ(w.result(), QDialog::Rejected);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.focusWidget(), &w.EditPassword());
  // A rejected password leaves the shown name as it was.
  EXPECT_EQ(w.EnteredName(), QString("Анна"));

  w.EditPassword().setText("pw  ");
  w.ButtonOkClick();
  // The count stays at 1, so an accepted password adds no message of its own.
  EXPECT_EQ(t.ui.messages.size(), 1u);
  EXPECT_EQ(w.result(), QDialog::Accepted);
}

// Runs each case in a fresh window and environment, so messages from one case never reach the
// next.
TEST(PasswordWindow, NewPlayerChecksInOrder) {
  struct Case {
    const char* name;
    const char* password;
    const char* confirm;
    const char* message;  // nullptr: accepted
    bool focusName;
  };
  // The three name cases fail before the passwords are looked at, so their passwords match on
  // purpose; the last two cases show what is still accepted.
  const Case cases[] = {
      {"", "a", "a", "Incorrect name!", true},
      {"   ", "a", "a", "Incorrect name!", true},
      {"王小明", "a", "a", "Incorrect name!", true},  // the club file cannot hold it
      {"Ann", "abc", "abd", "The passwords do not coincide!", false},
      {"Ann", "abc", "", "The passwords do not coincide!", false},
      {"  Ann Lee ", "abc", "abc", nullptr, false},
      {"Ann", "", "", nullptr, false},  // an empty password is a password
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEnv t;
    TFormPassword w(t.Env(), PasswordRole::kNewPlayer, "");
    w.show();
    QApplication::setActiveWindow(&w);
    // The names are UTF-8 literals and go through fromUtf8 so the Chinese case reaches the field
    // as Chinese.
    w.EditName().setText(QString::fromUtf8(c.name));
    w.EditPassword().setText(c.password);
    w.EditConfirm().setText(c.confirm);
    w.ButtonOkClick();
    if (c.message) {
      // ASSERT so that messages[0] on the next line is only read when exactly one message came.
      ASSERT_EQ(Texts(t.ui), std::vector<std::string>{c.message});
      EXPECT_EQ(t.ui.messages[0].kind, records::MessageKind::kWarning);
      EXPECT_NE(w.result(), QDialog::Accepted);
      // A name error sends the focus back to the name field, and a password mismatch sends it to
      // the first password field.
      EXPECT_EQ(w.focusWidget(), c.focusName ? &w.EditName() : &w.EditPassword());
    } else {
      EXPECT_TRUE(t.ui.messages.empty());
      EXPECT_EQ(w.result(), QDialog::Accepted);
      // The stored name is trimmed at both ends only: "  Ann Lee " becomes "Ann Lee", and the
      // inner space stays.
      EXPECT_EQ(w.Entry().name, QString::fromUtf8(c.name).trimmed().toStdString());
      // The password is kept as typed, and an empty one stays empty.
      EXPECT_EQ(w.Entry().password, c.password);
    }
  }
}

// Runs in Russian, so both the fallback name and the message come in that language.
TEST(PasswordWindow, NameLengthAndPasswordFields) {
  TestEnv t(kRussian);
  // The last name starts the new player unless it is too long for the club.
  EXPECT_EQ(NewPlayerName(t.Env(), "  Иван  "), "Иван");
  // Twenty characters is still short enough and is kept as it is.
  EXPECT_EQ(NewPlayerName(t.Env(), QString(20, 'x')), QString(20, 'x'));
  // Twenty-one characters is too long, so the language's fixed default name is used instead.
  EXPECT_EQ(NewPlayerName(t.Env(), QString(21, 'x')), "Мистер Х");
  EXPECT_EQ(NewPlayerName(t.Env(), ""), "");

  TFormPassword w(t.Env(), PasswordRole::kNewPlayer, "Иван");
  w.show();
  QApplication::setActiveWindow(&w);
  EXPECT_EQ(w.focusWidget(), &w.EditName());
  w.EditName().clear();
  // Twenty-six letters are typed, but the field keeps only the first 20, the same limit
  // NewPlayerName uses.
  QTest::keyClicks(&w.EditName(), "abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(w.EditName().text(), "abcdefghijklmnopqrst");
  for (QLineEdit* e : {&w.EditPassword(), &w.EditConfirm()}) {
    for (QChar c : QString("密码12345678")) {  // characters 1251 lacks are refused
      // A key event carrying only text reaches the field's input filter the way typing does; only
      // the digits get through, and only the first five of them.
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(e, &press);
    }
    EXPECT_EQ(e->text(), "12345");
    // Both password fields hide what is typed.
    EXPECT_EQ(e->echoMode(), QLineEdit::Password);
  }
  // Enter in a field is "OK"; the message comes in Russian.
  w.EditConfirm().setText("54321");
  // 12345 against 54321 is a mismatch, so Return in the confirm field runs the OK check and brings
  // the Russian message.
  QTest::keyClick(&w.EditConfirm(), Qt::Key_Return);
  EXPECT_EQ(Texts(t.ui), std::vector<std::string>{"Пароли не совпадают!"});
  w.EditConfirm().setText("12345");
  // Once both fields match, Return pressed in the name field accepts the window too.
  QTest::keyClick(&w.EditName(), Qt::Key_Return);
  EXPECT_EQ(w.result(), QDialog::Accepted);
}

// Asks the fields' style which character they mask with, since the window sets '#' for both
// password fields.
TEST(PasswordWindow, HashesShowForPasswordCharacters) {
  TestEnv t;
  TFormPassword w(t.Env(), PasswordRole::kNewPlayer, "Ann");
  for (QLineEdit* e : {&w.EditPassword(), &w.EditConfirm()})
    EXPECT_EQ(e->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, e), '#');
}

// Runs the functions that open the window and change the records, answering each modal window
// through a ModalWatcher.
TEST(PasswordWindow, EntryFunctionsKeepTheRecords) {
  Club club("entries");
  TestEnv t;
  std::string lastName = "Анна";
  records::PlayerRecords& records = club.records;

  {
    // A member: a wrong password keeps the window open, the right one seats her.
    int attempts = 0;
    // The handler types a wrong password first and the right one second; it returns nothing
    // because an accepted OK closes the window by itself.
    ModalWatcher answer([&](QWidget& w) -> std::optional<bool> {
      auto& form = dynamic_cast<TFormPassword&>(w);
      form.EditPassword().setText(attempts++ == 0 ? "no" : "pw");
      form.ButtonOkClick();
      return std::nullopt;
    });
    // Place 3 is empty, so no window opens and the watcher never sees one.
    EXPECT_FALSE(ChooseMember(t.Env(), records, 3, false, &lastName));  // a free place opens nothing
    EXPECT_EQ(answer.seen, 0);
    EXPECT_TRUE(ChooseMember(t.Env(), records, 1, false, &lastName));
    // Two attempts: the first gives the one message, the second seats her.
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(Texts(t.ui), std::vector<std::string>{"The incorrect password!"});
    // The seated player takes place, name and game count from the club line stored in Club.
    EXPECT_EQ(records.Player().PlayerSlot, 1);
    EXPECT_EQ(records.Player().NameUtf8(), "Анна");
    EXPECT_EQ(records.Player().GamesPlayed(), 19);
  }
  {
    // Backing out of the new-player window changes nothing.
    ModalWatcher cancel([](QWidget&) { return std::optional<bool>(false); });
    // The watcher rejects the window, so ChooseNewPlayer returns false and Анна stays seated in
    // place 1.
    EXPECT_FALSE(ChooseNewPlayer(t.Env(), records, &lastName));
    EXPECT_EQ(records.Player().PlayerSlot, 1);
  }
  {
    // A new player starts from the last name and sits down with the new one.
    QString prefill;
    // The handler remembers which name was filled in, then enters Bob with matching passwords.
    ModalWatcher answer([&](QWidget& w) -> std::optional<bool> {
      auto& form = dynamic_cast<TFormPassword&>(w);
      prefill = form.EditName().text();
      form.EditName().setText("Bob");
      form.EditPassword().setText("x");
      form.EditConfirm().setText("x");
      form.ButtonOkClick();
      return std::nullopt;
    });
    EXPECT_TRUE(ChooseNewPlayer(t.Env(), records, &lastName));
    EXPECT_EQ(prefill, "Анна");
    // A new player is given the special new-player slot, not a club place, and lastName now
    // follows the new name.
    EXPECT_EQ(records.Player().PlayerSlot, records::kNewPlayerSlot);
    EXPECT_EQ(records.Player().NameUtf8(), "Bob");
    EXPECT_EQ(lastName, "Bob");
  }
  {
    // A member changes name and password: the club file follows, and she is told.
    ASSERT_TRUE(records.SelectMember(1, false));
    // Messages from the earlier blocks are cleared, so only the message about the change is
    // counted.
    t.ui.messages.clear();
    QString prefill, caption;
    ModalWatcher answer([&](QWidget& w) -> std::optional<bool> {
      auto& form = dynamic_cast<TFormPassword&>(w);
      prefill = form.EditName().text();
      caption = form.windowTitle();
      form.EditName().setText("Анна К.");
      form.EditPassword().setText("new");
      form.EditConfirm().setText("new");
      form.ButtonOkClick();
      return std::nullopt;
    });
    // ChangePlayerName opens the window prefilled with the member's current name and with its own
    // caption.
    EXPECT_TRUE(ChangePlayerName(t.Env(), records, false, &lastName));
    EXPECT_EQ(prefill, "Анна");
    EXPECT_EQ(caption, "To change a name");
    EXPECT_EQ(Texts(t.ui),
              std::vector<std::string>{"Your name and/or the password were successfully changed!\nNew name: Анна К."});
    // A successful change is reported as information, not as a warning.
    EXPECT_EQ(t.ui.messages[0].kind, records::MessageKind::kInformation);
    EXPECT_TRUE(records.PasswordAccepted(1, false, "new"));
    // The old password stops working once the new one is stored.
    EXPECT_FALSE(records.PasswordAccepted(1, false, "pw"));
    // The club line holds the name padded on the right, so it is trimmed before it is compared
    // with the new name's bytes.
    EXPECT_EQ(records::TrimRight(records::MemberName(*records.MemberLine(1, false))), records::NameBytes("Анна К."));
  }
}
