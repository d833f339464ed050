// Every window in every language: no text without its glyphs (no boxes),
// no line wider than its place. With VORTEL_WINDOW_SHOTS set to a folder,
// each window is also saved there as a PNG to look at.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QGlyphRun>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QTextLayout>
#include <span>

#include "club_content.h"
#include "count_window.h"
#include "end_game_window.h"
#include "fixed_text.h"
#include "history_window.h"
#include "kov_cards_button.h"
#include "password_code.h"
#include "password_window.h"
#include "records_windows.h"
#include "top_ten_window.h"
#include "wait_window.h"
#include "window_kit.h"
#include "windows_fixture.h"

using namespace vortel;
using namespace vortel::windows;
using namespace windows_test;

namespace {

// Glyph 0 is the font's "missing" box, after every fallback was tried.
bool HasAllGlyphs(const QFont& font, QString text) {
  // Newlines become spaces, so the whole text is laid out as a single line and only its visible
  // characters are looked up.
  text.replace('\n', ' ');
  QTextLayout layout(text, font);
  layout.beginLayout();
  // One line with no width set takes the whole text, so every character ends up in a glyph run.
  layout.createLine();
  layout.endLayout();
  // Any glyph index 0 in any run means some character has no glyph in any font.
  for (const QGlyphRun& run : layout.glyphRuns())
    for (quint32 glyph : run.glyphIndexes())
      if (glyph == 0) return false;
  return true;
}

// One text to check: the font it is drawn in and the width it must fit.
struct Text {
  QString text;
  QFont font;
  int room;  // the width it must fit in; 0: not measured here
};

// The texts of the standard controls of a window.
void CollectControls(QWidget& w, std::vector<Text>& out) {
  // A label that wraps its words can break a long text, so only its glyphs are checked, not its
  // width.
  for (auto* label : w.findChildren<QLabel*>())
    if (!label->text().isEmpty()) out.push_back({label->text(), label->font(), label->wordWrap() ? 0 : label->width()});
  // A card button's text must fit between its two caps, each CapWidth(30) wide.
  for (auto* button : w.findChildren<table::TKovCardsButton*>())
    out.push_back({button->text(), button->font(), button->width() - 2 * table::TKovCardsButton::CapWidth(30)});
  for (auto* radio : w.findChildren<QRadioButton*>()) {
    // A radio button's text gets the button's width minus the round mark and the gap after it.
    const int mark = radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio) +
                     radio->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio);
    out.push_back({radio->text(), radio->font(), radio->width() - mark});
  }
  // A group box title gets the box's width minus 12.
  for (auto* group : w.findChildren<QGroupBox*>()) out.push_back({group->title(), group->font(), group->width() - 12});
  for (auto* edit : w.findChildren<QLineEdit*>())
    if (edit->echoMode() == QLineEdit::Normal) out.push_back({edit->text(), edit->font(), 0});
  for (auto* header : w.findChildren<DialogHeader*>())
    out.push_back({header->Title(), FittedFont(header->font(), header->Title(), header->width() - 24), header->width() - 24});
  for (auto* list : w.findChildren<QListWidget*>())
    for (int i = 0; i < list->count(); ++i) out.push_back({list->item(i)->text(), list->font(), list->width() - 4});
  for (auto* grid : w.findChildren<QTableWidget*>()) {
    // Each column header and each cell must fit the width of its column.
    for (int c = 0; c < grid->columnCount(); ++c) {
      out.push_back({grid->horizontalHeaderItem(c)->text(), grid->horizontalHeader()->font(), grid->columnWidth(c)});
      for (int r = 0; r < grid->rowCount(); ++r) out.push_back({grid->item(r, c)->text(), grid->font(), grid->columnWidth(c)});
    }
  }
}

// The caller's texts come by value and the window's own controls are added to them, so drawn lines
// and controls are checked together.
void Check(QWidget& w, std::vector<Text> texts, const std::string& name, int language) {
  w.show();
  // Shows the window and runs pending events so the layouts are done and the widths are final
  // before anything is measured.
  QApplication::processEvents();
  CollectControls(w, texts);
  for (const Text& t : texts) {
    if (t.text.isEmpty()) continue;
    EXPECT_TRUE(HasAllGlyphs(t.font, t.text)) << name << ": " << t.text.toStdString();
    // A room of 0 means only the glyphs are checked.
    if (t.room > 0) {
      EXPECT_LE(QFontMetrics(t.font).horizontalAdvance(t.text), t.room) << name << ": " << t.text.toStdString();
    }
  }
  const QByteArray shots = qgetenv("VORTEL_WINDOW_SHOTS");
  if (!shots.isEmpty()) {
    QDir().mkpath(QString::fromLocal8Bit(shots));
    // The file is named after the window, the language number and that language's image code, so
    // the shots of all languages can sit in one folder.
    const QString code = QString::fromUtf8(std::string(WordTable::ImageCodeOf(language)).c_str());
    w.grab().save(QString::fromLocal8Bit(shots) + "/" + QString::fromStdString(name) + "-" +
                  QString::number(language) + code + ".png");
  }
  // Hidden again so the next window opens on its own.
  w.hide();
}

class WindowLanguages : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(WindowLanguages, TextsHaveGlyphsAndFit) {
  const int language = GetParam();
  TestEnv t(language);
  WindowEnv env = t.Env();

  for (PasswordRole role : {PasswordRole::kMember, PasswordRole::kNewPlayer, PasswordRole::kChangeName}) {
    // Each role gets the name NewPlayerName makes from a two-word name, and its number is added to
    // the shot's name.
    TFormPassword w(env, role, NewPlayerName(env, "Анна Каренина"));
    Check(w, {}, "password" + std::to_string(int(role)), language);
  }

  // The network panel as a client with the address list filled and the
  // error line showing.
  {
    // The LAN callback always answers false; the panel is set to client, the address list is
    // filled, the port is cleared and OK is pressed, so the error line shows.
    TFormPassword w(env, PasswordRole::kNewPlayer, "Анна", {}, LanSetup{[](const net::LanChoice&) { return false; }});
    w.Panel()->ChooseServer(false);
    w.Panel()->ButtonAddressesClick();
    w.Panel()->EditPort().clear();
    w.EditPassword().setText("a");
    w.EditConfirm().setText("a");
    w.ButtonOkClick();
    Check(w, {}, "password-network", language);
  }
  for (WaitRole role : {WaitRole::kServer, WaitRole::kClient}) {
    TFormWait w(env, role);
    // The server is shown with two guests and both connection lines; the client after one tick,
    // which already shows the failure text.
    if (role == WaitRole::kServer) w.GuestJoined(2);
    else w.Timer1Timer();
    Check(w, {}, role == WaitRole::kServer ? "wait-server" : "wait-client", language);
  }

  // The records compose the end-of-game lines in the window's language.
  WindowRecordsUi words(env);
  // The same score of -1250 is shown for places 1, 4 and 0.
  for (int place : {1, 4, 0}) {
    const records::EndGameContent content = records::MakeEndGameContent(place, -1250, records::GameKind::kLocal, 0, words);
    TFormEndGame w(env, content);
    std::vector<Text> lines;
    // The end-of-game lines are drawn, not controls, so they are passed in with the width of the
    // rectangle each is drawn in.
    for (const auto& l : w.Picture().Lines()) lines.push_back({l.text, l.font, l.rect.width()});
    Check(w, lines, "endgame" + std::to_string(place), language);
  }
  {
    // A game of the account kind, in place 2 with 930 points.
    const records::EndGameContent content = records::MakeEndGameContent(2, 930, records::GameKind::kAccount, 10, words);
    TFormEndGame w(env, content);
    std::vector<Text> lines;
    for (const auto& l : w.Picture().Lines()) lines.push_back({l.text, l.font, l.rect.width()});
    Check(w, lines, "endgame-account", language);
  }

  {
    records::ClubContent club = records::ClubContent::Empty();
    const char* names[] = {"Анна Каренина", "Bob", "Клаус-Дитрих Мюллер", "Zoe", "Ямщиков", "Lee", "Ann", "Pierre Dupont", "Иван", "Mr.X"};
    // The scores go down by 100 from 1000, and the tenth takes 99999 off as well: 1000-900-99999
    // gives -99899, the widest number in the table.
    for (int i = 0; i < 10; ++i)
      club.StoreResult(records::MakeMemberLine(records::NameBytes(names[i]), 1, 20, 1000 - 100 * i - 99999 * (i == 9),
                                               records::EncodePassword("")),
                       true);
    TFormTopTen w(env, club, false);
    std::vector<Text> rows;
    // The names are checked for glyphs only, in the serif font of size 22.
    for (const auto& r : w.Picture().Rows()) rows.push_back({r.name, RoleFont(env, table::FontKind::kSerif, 22), 0});
    // Words 3 and 19 of table W1 are drawn in bold serif 20 and are checked for glyphs only.
    rows.push_back({Word(env, W1, 3), RoleFont(env, table::FontKind::kSerif, 20, true), 0});
    rows.push_back({Word(env, W1, 19), RoleFont(env, table::FontKind::kSerif, 20, true), 0});
    Check(w, rows, "topten", language);
  }

  {
    const fs::path dir = ScratchDir("languages");
    RecordingUi ui;
    FixedClock clock;
    records::History history(dir, ui, clock);
    std::vector<records::HisStr> games;
    const char* names[] = {"Анна", "Анна/Клаус-Дитрих Мюллер/Bob", "Anna", "Anna/Kim/Lee"};
    // Sixteen games: the names cycle through four; HRes goes -1230, 0, 1230 in turn; HRei climbs
    // by 1 from -12.5; Ac cycles through game kinds 0 to 3.
    for (int i = 0; i < 16; ++i) {
      records::HisStr r;
      r.HName = records::FitRight(records::NameBytes(names[i % 4]), records::kHistoryNameLength);
      r.HRes = (i % 3 - 1) * 1230;
      r.HRei = -12.5 + i;
      r.Ac = static_cast<records::GameKind>(i % 4);
      games.push_back(r);
    }
    // The games are appended in four batches of four.
    for (size_t i = 0; i < games.size(); i += 4)
      ASSERT_TRUE(history.AppendHistory(std::span<const records::HisStr>(games).subspan(i, 4)));
    TFHistory w(env, history, 0);
    Check(w, {}, "history", language);
  }

  {
    const records::TCount count = records::FillGeneralScore(1234, std::nullopt, -12.34, -1230, -4560);
    // The name is padded to 20 characters, 13 letters and 7 spaces.
    TFormCount w(env, count, "Анна Каренина       ", records::GameKind::kLocal, AccountLamp::kRed);
    std::vector<Text> lines;
    // The heading is checked for glyphs only; each label must fit the picture's label width in its
    // label font.
    lines.push_back({w.Picture().Heading(), RoleFont(env, table::FontKind::kSerif, 24, true), 0});
    for (const auto& l : w.Picture().Lines()) lines.push_back({l.label, w.Picture().LabelFont(), w.Picture().LabelWidth()});
    Check(w, lines, "count", language);
  }
}

TEST_P(WindowLanguages, MessageBoxes) {
  const int language = GetParam();
  TestEnv t(language);
  WindowEnv env = t.Env();
  // With no recording sink, MessageBox opens a real modal window that the watcher can check.
  env.messages = nullptr;  // the program's own boxes
  struct Box {
    std::string name;
    QString text;
    bool question;
  };
  // A short message, a long one that ends in a name, and a question made of two words joined by a
  // space.
  const Box boxes[] = {
      {"message", Word(env, W1, 69), false},
      {"message-long", Word(env, W1, 76) + "Анна Каренина", false},
      {"question", Word(env, W1, 156) + " " + Word(env, W1, 189), true},
  };
  for (const Box& b : boxes) {
    // The watcher checks the box while it is open and then rejects it.
    ModalWatcher look([&](QWidget& w) -> std::optional<bool> {
      Check(w, {}, b.name, language);
      return false;
    });
    // Rejecting answers false even for the question, and exactly one box opened.
    EXPECT_FALSE(MessageBox(env, nullptr, records::MessageKind::kWarning, b.text, b.question));
    EXPECT_EQ(look.seen, 1);
  }
}

// Runs both tests once for each language number from 0 up to kLanguageCount-1.
INSTANTIATE_TEST_SUITE_P(AllLanguages, WindowLanguages, ::testing::Range(0, kLanguageCount));
