// The main window's start, its menu and the ways out: the club files and
// the settings at start and close, the member rows, starting and leaving
// a game as a member or a new player.
#include <QFontMetrics>
#include <QKeyEvent>

#include <fstream>
#include <sstream>

#include "club_content.h"
#include "club_file.h"
#include "form_fixture.h"
#include "password_code.h"
#include "settings_file.h"

namespace vortel::app {
namespace {

namespace fs = std::filesystem;
using test::FormTest;

// Reads the whole file in binary mode, so the club bytes come back unchanged for comparing or
// patching.
std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Opening an ofstream truncates the file, so the bytes replace what was there.
void WriteBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

// Gives the paths of the local club, the network club and the settings file inside the test's
// program folder.
class StartTest : public FormTest {
 protected:
  fs::path Clb() const { return ProgramFolder() / records::kClubFileName; }
  fs::path Net() const { return ProgramFolder() / records::kNetClubFileName; }
  fs::path Ini() const { return SettingsPath(Folders()); }

  // A club with members given as (name, rating, games, score, password).
  void WriteClub(const std::vector<std::tuple<std::string, double, long long, long long, std::string>>& members) {
    // The folders must exist before the files are written directly, without the window.
    ASSERT_TRUE(Folders().Create());
    records::ClubContent club = records::ClubContent::Empty();
    // Passwords are stored encoded, the same way the window checks them; the false passed to
    // StoreResult is the same for every member.
    for (const auto& [name, rating, games, score, password] : members)
      club.StoreResult(records::MakeMemberLine(name, rating, games, score, records::EncodePassword(password)), false);
    // Recomputes the sums after the members are added, so the written file passes the check at
    // start; the failed-check test changes a byte afterwards without updating them.
    club.UpdateSums();
    WriteBytes(Clb(), club.Bytes());
    // An empty network club goes next to it, since the start checks both files.
    WriteBytes(Net(), records::ClubContent::Empty().Bytes());
  }
};

TEST_F(StartTest, FirstRunCreatesTheClubsAndGoesOnToTheMenu) {
  // Create shows the opening picture; FirstPaint is where the clubs are checked, or created on a
  // first run.
  Create();
  EXPECT_TRUE(form->IntroShown());
  form->FirstPaint();
  EXPECT_FALSE(form->StartFailed());
  EXPECT_TRUE(boxes.shown.empty());
  // Both club files now exist and parse without errors.
  for (const fs::path& p : {Clb(), Net()}) {
    ASSERT_TRUE(fs::exists(p)) << p;
    records::ClubContent content;
    EXPECT_TRUE(records::ClubContent::Parse(ReadBytes(p), content).Good()) << p;
  }
  EXPECT_TRUE(audio.musicOn) << "the song plays from the opening picture on";

  // The opening picture runs on the game timer until a key is released.
  EXPECT_TRUE(form->IntroShown());
  // Ten calls of the window's timer advance the opening picture by exactly ten ticks.
  for (int i = 0; i < 10; ++i) form->Timer1Timer();
  EXPECT_EQ(form->Opening().Ticks(), 10);
  // Releasing a key, not pressing it, ends the opening picture and shows the menu.
  QKeyEvent key(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
  QApplication::sendEvent(form.get(), &key);
  EXPECT_FALSE(form->IntroShown());
  EXPECT_TRUE(form->MenuShown());
  EXPECT_TRUE(form->MemberButton(1).isVisibleTo(form.get()));
  // An empty club shows its first row as a free place made of # signs.
  EXPECT_EQ(form->MemberButton(1).text(), "####################    ###    ######") << "a free place";
  EXPECT_EQ(form->Button6().text(), "New Player");

  // Closing from the menu asks nothing and writes the settings.
  EXPECT_TRUE(form->close());
  // From the menu there is no game to lose, so closing asks no question.
  EXPECT_TRUE(boxes.questions.empty());
  // The settings file read back equals the settings the window holds.
  EXPECT_EQ(LoadSettings(Ini()), form->Settings());
  // Closing deletes the song file once and stops the music.
  EXPECT_EQ(audio.musicFileDeleted, 1);
  EXPECT_FALSE(audio.musicOn);
}

TEST_F(StartTest, AFailedClubCheckIsReportedAndClosesWithoutWritingSettings) {
  const struct {
    const char* what;
    bool breakLocal;  // else the network club goes missing
    const char* message;
  } cases[] = {
      {"a changed byte", true, "The incorrect file"},
      {"a missing network club", false, "Can`t find the file"},
  };
  // Each case builds a club, then breaks either its checksum or the network file.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteClub({{"Anna", 1.5, 3, 30, ""}});
    if (c.breakLocal) {
      std::string bytes = ReadBytes(Clb());
      bytes[2] = 'X';  // the name changes, the sums do not
      WriteBytes(Clb(), bytes);
    } else {
      fs::remove(Net());
    }
    // Settings in Russian, so the test can check that the error uses the language just read.
    vortel::Settings russian;
    russian.Language = kRussian;
    WriteBytes(Ini(), FormatSettings(russian));
    const std::string iniBefore = ReadBytes(Ini());
    // Cleared so the single-message checks below count only this case.
    boxes.shown.clear();

    Create();
    form->show();
    form->FirstPaint();
    EXPECT_TRUE(form->StartFailed());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, records::MessageKind::kError);
    // In the language of the settings just read.
    const QString words = QString::fromStdString(WordTable::TextIn(W1, c.breakLocal ? 92 : 93, kRussian));
    EXPECT_TRUE(boxes.shown[0].text.startsWith(words)) << boxes.shown[0].text.toStdString();
    EXPECT_TRUE(boxes.shown[0].text.contains(QString::fromStdString((c.breakLocal ? Clb() : Net()).string())));
    EXPECT_FALSE(form->isVisible()) << "the window closed";
    // The settings file keeps its exact bytes after a failed start.
    EXPECT_EQ(ReadBytes(Ini()), iniBefore) << "a failed start never writes the settings";
    EXPECT_EQ(boxes.shown.size(), 1u);
    // Ending the opening picture after a failed start still shows no menu.
    form->EndOpeningPicture();
    EXPECT_FALSE(form->MenuShown());
    // The window is destroyed and the program folder removed, so the next case starts from
    // nothing.
    form.reset();
    fs::remove_all(ProgramFolder());
  }
}

TEST_F(StartTest, SettingsAreReadAtStartAndWrittenAtClose) {
  WriteClub({});
  vortel::Settings s;
  s.Language = kGerman;
  s.MenuMode = 2;
  s.WindowSizeMode = 3;
  s.Music = false;
  // German, list mode 2, window size 3 and music off, written before the window starts.
  WriteBytes(Ini(), FormatSettings(s));

  OpenMenu();
  EXPECT_EQ(form->Vocabulary().Language(), kGerman);
  EXPECT_EQ(form->Button6().text(), QString::fromStdString(WordTable::TextIn(W1, 0, kGerman)));
  EXPECT_EQ(form->Panel4().text(), QString::fromStdString(WordTable::TextIn(W1, 8, kGerman)));
  // Window size mode 3 gives 990 by 650, applied only after the opening picture ends.
  EXPECT_EQ(form->size(), QSize(990, 650)) << "the chosen window size follows the opening picture";
  EXPECT_FALSE(audio.musicOn);

  // BModeClick turns list mode 2 into 1 and CaptionClick turns caption colour to 2; closing must
  // write both.
  form->BModeClick();
  form->CaptionClick();
  EXPECT_TRUE(form->close());
  const vortel::Settings saved = LoadSettings(Ini());
  EXPECT_EQ(saved.Language, kGerman);
  EXPECT_EQ(saved.MenuMode, 1) << "\"Mode\" switched the list and the file keeps it";
  EXPECT_EQ(saved.CaptionColour, 2);
  EXPECT_EQ(saved.WindowSizeMode, 3);
}

TEST_F(StartTest, FilesThatCannotBeWrittenAreReportedAndThePlayGoesOn) {
  audio.prepareSucceeds = false;  // the song file
  OpenMenu();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "Can`t create music file!");
  // The program's folder is gone and a plain file has its name: the settings cannot be written.
  fs::remove_all(ProgramFolder());
  // A plain file under the folder's name makes writing the settings fail at close.
  WriteBytes(ProgramFolder(), "not a folder");
  EXPECT_TRUE(form->close()) << "the window still closes";
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[1].kind, records::MessageKind::kError);
  // The second message is the failed save, shown as an error, while the window still closes.
  EXPECT_EQ(boxes.shown[1].text, "Can`t save options!");
}

TEST_F(StartTest, TheClubCanAskForARussianInterface) {
  ASSERT_TRUE(Folders().Create());
  std::string bytes = records::ClubContent::Empty().Bytes();
  bytes[bytes.size() - 30] = '1';  // first character of the checksum line; the sums do not cover it
  WriteBytes(Clb(), bytes);
  WriteBytes(Net(), records::ClubContent::Empty().Bytes());
  OpenMenu();
  // The flag changed in the club file switches the interface to Russian even with no settings
  // file.
  EXPECT_EQ(form->Vocabulary().Language(), kRussian);
  EXPECT_EQ(form->Button6().text(), QString::fromStdString(WordTable::TextIn(W1, 0, kRussian)));
}

TEST_F(StartTest, MemberRowsOfBothModesFitTheirWidth) {
  // Anna's rating 1.254999 shows as 1,25 in list mode 2, with two decimals and a comma; the second
  // name is the full twenty characters.
  WriteClub({{"Anna", 1.254999, 45, -120, ""}, {"ABCDEFGHIJKLMNOPQRST", 0.5, 7, 60, ""}});
  OpenMenu();
  // In mode 1 a row of 37 characters with right-aligned numbers: Anna's score -120 at the end.
  EXPECT_EQ(form->MemberButton(1).text(), "Anna                      5      -120");
  EXPECT_EQ(form->MemberButton(2).text(), "ABCDEFGHIJKLMNOPQRST      7        60");
  form->BModeClick();
  EXPECT_EQ(form->Settings().MenuMode, 2);
  // In mode 2 the row shows games (45) and then the rating.
  EXPECT_EQ(form->MemberButton(1).text(), "Anna                       45    1,25");
  EXPECT_EQ(form->Panel4().text(), " The members of club    Games   Rating ");

  // A list font half again as large no longer holds 37 characters in 361
  // pixels: the long name loses letters and ends in "...".
  form->Settings().FontPercent[kFontFixed] = 150;
  // ApplySettings lays the list out again with the larger font.
  form->ApplySettings();
  const QString row = form->MemberButton(2).text();
  EXPECT_TRUE(row.startsWith("ABCDEFG")) << row.toStdString();
  EXPECT_TRUE(row.contains("...  ")) << row.toStdString();
  // The shortened row is narrower than kMemberRowWidth measured in the list font.
  EXPECT_LT(QFontMetrics(form->ListMeasureFont()).horizontalAdvance(row), records::kMemberRowWidth);
  // Every row and caption fits its button in every window size.
  for (int mode : {1, 3, 4, 5}) {
    // Each window size, at normal font size, must fit every row inside its button minus the two
    // rounded caps.
    form->Settings().WindowSizeMode = mode;
    form->Settings().FontPercent[kFontFixed] = 100;
    form->ApplySettings();
    for (int slot = 1; slot <= table::kMenuMembers; ++slot) {
      table::TKovCardsButton& b = form->MemberButton(slot);
      EXPECT_LE(QFontMetrics(b.font()).horizontalAdvance(b.text()), b.width() - 2 * table::TKovCardsButton::CapWidth(b.height()))
          << "mode " << mode << " row " << slot;
    }
  }
}

TEST_F(StartTest, TheMenuLivesOnTheWindowTimerAndItsIconsAnswer) {
  WriteClub({{"Anna", 1.5, 45, 120, ""}});
  OpenMenu();
  table::MainMenuScreen& menu = form->MenuScreen();
  ASSERT_TRUE(menu.isVisibleTo(form.get()));
  // The flame phase before one tick, so the change shows the window's timer drives the menu.
  const int phase = menu.FlamePhase();
  form->Timer1Timer();
  EXPECT_NE(menu.FlamePhase(), phase) << "the window's timer moves the flames";

  // No club account yet: the tournament icon says how to get one.
  for (const table::MenuIconPlace& place : menu.Layout().icons)
    if (place.icon == table::MenuIcon::kTournament)
      QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, place.rect.center());
  // With no club account, the tournament icon answers with a message instead of opening anything.
  ASSERT_FALSE(boxes.shown.empty());
  EXPECT_EQ(boxes.shown.back().text, "Log in to your account!");

  // A click on the caption picture takes the next colour into the settings.
  QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, menu.Layout().caption.center());
  // One click on the caption picture moves the colour to 2 in the settings.
  EXPECT_EQ(form->Settings().CaptionColour, 2);

  // Starting a game hides the whole menu.
  QTest::mouseClick(&form->Button6(), Qt::LeftButton);
  // A game started from the New Player button hides the menu screen along with the other menu
  // widgets.
  ASSERT_FALSE(form->MenuShown());
  EXPECT_FALSE(menu.isVisibleTo(form.get()));
}

TEST_F(StartTest, AMemberPlaysAfterThePasswordAndLosesThePlaceByLeavingEarly) {
  WriteClub({{"Anna", 1.5, 44, 30, "pw"}, {"Boris", 0.5, 3, 10, ""}});
  OpenMenu();
  QuickTable(false);

  // Row 3 is a free place, so the click asks for no password and starts nothing.
  form->MemberClick(3);  // a free place
  EXPECT_TRUE(dialogs.passwordAsked.empty());
  EXPECT_TRUE(form->MenuShown());

  dialogs.passwordRight = false;
  form->MemberClick(1);
  // The password window was asked once, for row 1; a wrong answer leaves the menu up.
  EXPECT_EQ(dialogs.passwordAsked, std::vector<int>{1});
  EXPECT_TRUE(form->MenuShown()) << "a wrong or cancelled password starts nothing";

  dialogs.passwordRight = true;
  form->MemberClick(1);
  ASSERT_TRUE(form->GameActive());
  const GameState& s = form->Engine().State();
  // Anna has played 44 games, so this is game 45, and her score of 30 carries over as the start
  // score.
  EXPECT_EQ(s.GameNumber, 45);
  EXPECT_EQ(s.StartScore, 30);
  EXPECT_EQ(s.SeatNames[3], "Anna");
  EXPECT_EQ(form->Settings().LastPlayerName, "Anna");

  // The general score during the game shows the member's record.
  form->GenCountClick();
  // The general score window gets her record as text: 45 games, starting score 30.
  ASSERT_EQ(dialogs.scores.size(), 1u);
  EXPECT_EQ(dialogs.scores[0].Count_KonAll, "45");
  EXPECT_EQ(dialogs.scores[0].Count_ScoBeg, "30");

  boxes.answer = false;
  form->QuitClick();
  EXPECT_FALSE(form->MenuShown()) << "No keeps the game";
  EXPECT_EQ(boxes.questions.back(), "You want to leave in the main menu?\nAll datas for want of it will be lost!");
  // Closing is refused too while the answer is No, with its own question.
  EXPECT_FALSE(form->close());
  EXPECT_EQ(boxes.questions.back(), "You want to leave from game? All datas for want of it will be lost!");

  boxes.answer = true;
  form->QuitClick();
  EXPECT_TRUE(form->MenuShown());
  // Back in the menu, the Quit item is disabled.
  EXPECT_FALSE(form->Action(MenuItem::kQuit).isEnabled());
  // Anna's row is gone, so Boris moves up to row 1 and row 2 becomes a free place.
  EXPECT_TRUE(form->MemberButton(1).text().startsWith("Boris")) << "Anna left early and lost her place";
  EXPECT_TRUE(form->MemberButton(2).text().startsWith("####"));

  // QuitClick from the menu asks nothing more, so the number of questions stays the same.
  const size_t asked = boxes.questions.size();
  form->QuitClick();  // from the menu: only the sound
  EXPECT_EQ(boxes.questions.size(), asked);
}

TEST_F(StartTest, ANewPlayerLeavesTheClubAsItWas) {
  WriteClub({{"Anna", 1.5, 44, 30, ""}});
  vortel::Settings s;
  s.LastPlayerName = "Carla";
  WriteBytes(Ini(), FormatSettings(s));
  OpenMenu();
  const std::string before = ReadBytes(Clb());

  // An empty newPlayer cancels the player window; it was prefilled with the last player's name
  // from the settings.
  dialogs.newPlayer.reset();
  form->Button6Click();
  EXPECT_EQ(dialogs.prefills, std::vector<std::string>{"Carla"});
  EXPECT_TRUE(form->MenuShown()) << "a cancelled player window starts nothing";

  dialogs.newPlayer = PlayerEntry{"Dora", "abc"};
  form->Button6Click();
  ASSERT_TRUE(form->GameActive());
  // A new player starts at game 1, whatever the club holds.
  EXPECT_EQ(form->Engine().State().GameNumber, 1);
  EXPECT_EQ(form->Settings().LastPlayerName, "Dora");

  // Closing the window at the table asks, then drops the game.
  boxes.answer = true;
  // With Yes, closing at the table drops the game; the club file keeps its bytes and the settings
  // keep the new name.
  EXPECT_TRUE(form->close());
  EXPECT_EQ(ReadBytes(Clb()), before);
  EXPECT_EQ(LoadSettings(Ini()).LastPlayerName, "Dora");
}

TEST_F(StartTest, AMemberWhoClosesTheWindowDuringAGameLosesThePlace) {
  WriteClub({{"Anna", 1.5, 44, 30, ""}});
  OpenMenu();
  form->MemberClick(1);
  ASSERT_TRUE(form->GameActive());
  boxes.answer = true;
  EXPECT_TRUE(form->close());
  // The club is read back through its own RecordsUi, not the test's boxes.
  records::RecordsUi quiet;
  const auto club = records::ClubFile(Clb(), quiet).Read();
  ASSERT_TRUE(club);
  // Leaving a member's game by closing the window frees that member's row 1.
  EXPECT_TRUE(club->Free(1));
}

}  // namespace
}  // namespace vortel::app
