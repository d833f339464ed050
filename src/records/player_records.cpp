/*
 * Gathers the club files, the history, the player at the table and the state of the last game for
 * the window. A member is looked up by slot in the club file of the chosen mode and checked
 * against the password. The member is then copied into player_, which GameStarting hands to the
 * engine. EndOfGame passes player_ on together with endState_, the history and the three
 * interfaces.
 */
#include "player_records.h"

#include "club_content.h"
#include "fixed_text.h"
#include "password_code.h"

namespace vortel::records {

PlayerRecords::PlayerRecords(const std::filesystem::path& programFolder, RecordsUi& ui, EndOfGameView& view,
                             OnlineRecords& online, const DateTimeFormat& format)
    : ui_(ui),
      view_(view),
      online_(online),
      clubs_(programFolder, ui),
      history_(HistoryFolder(programFolder), ui, format) {}

bool PlayerRecords::StartUp() {
  clubs_.CreateIfFirstRun();
  return clubs_.StartUpCheck();
}

std::optional<std::string> PlayerRecords::MemberLine(int slot, bool networkGame) const {
  const ClubFile& club = clubs_.ForMode(networkGame);
  auto line = club.ReadMember(slot);
  // A line that cannot be read and a free place both give nullopt, so callers treat them the same
  // way.
  if (!line || MemberLineFree(*line)) return std::nullopt;
  return line;
}

bool PlayerRecords::PasswordAccepted(int slot, bool networkGame, std::string_view enteredUtf8) const {
  const auto line = MemberLine(slot, networkGame);
  // The UTF-8 entry goes through NameBytes before the comparison, because the code is made from
  // the record's bytes.
  return line && PasswordMatches(NameBytes(enteredUtf8), MemberPasswordCode(*line));
}

bool PlayerRecords::SelectMember(int slot, bool networkGame) {
  const auto line = MemberLine(slot, networkGame);
  // On a free or unreadable place, player_ stays as it was.
  if (!line) return false;
  player_ = CurrentPlayer::FromMemberLine(*line, slot);
  return true;
}

void PlayerRecords::SelectNewPlayer(std::string_view nameUtf8, std::string_view passwordUtf8) {
  player_ = CurrentPlayer::NewPlayer(nameUtf8, passwordUtf8);
}

void PlayerRecords::GameStarting(GameEngine& engine) {
  engine.SetPlayer(player_.ToPlayerInfo());
  endState_.NewGameStarted();
}

void PlayerRecords::ChangeName(bool networkGame, std::string_view nameUtf8, std::string_view passwordUtf8) {
  records::ChangeName(player_, Club(networkGame), nameUtf8, passwordUtf8);
}

void PlayerRecords::GameAbandoned(bool networkGame) {
  // Only a member loses a club line; a new player has none to remove.
  if (player_.IsMember()) Club(networkGame).RemoveMember(player_.PlayerSlot, player_.MemberLine);
}

void PlayerRecords::EndOfGame(int humanResult, const GameState& game, GameKind kind) {
  EndOfGameContext context{kind, player_, endState_, &Club(kind == GameKind::kNetwork), history_, ui_, view_, online_};
  records::EndOfGame(humanResult, game, context);
}

TCount PlayerRecords::GeneralScore(const GameState& game, int result) const {
  return FillGeneralScore(game.GameNumber, std::nullopt, player_.Rating, result, game.StartScore);
}

}  // namespace vortel::records
