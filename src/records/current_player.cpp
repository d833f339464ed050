/*
 * Builds the player at the table from a club member line or from typed texts, and reads games and
 * score back from their fixed-width texts. It also applies a name change to the club file. Fields
 * are kept in their file form so a member's line can be rebuilt by replacing fields in place.
 */
#include "current_player.h"

#include "club_file.h"
#include "codepage.h"
#include "fixed_text.h"
#include "password_code.h"
#include "rating_text.h"

namespace vortel::records {

namespace {

// The password text goes through the same byte conversion as names, then is padded or cut to the
// password width.
std::string PasswordBytes(std::string_view utf8) { return FitRight(NameBytes(utf8), kPasswordLength); }

}  // namespace

CurrentPlayer CurrentPlayer::FromMemberLine(std::string_view line, int slot) {
  CurrentPlayer p;
  p.Name = std::string(MemberName(line));
  p.PasswordCode = std::string(MemberPasswordCode(line));
  p.GamesText = std::string(MemberGamesText(line));
  p.ScoreText = std::string(MemberScoreText(line));
  // An unreadable rating becomes 0, and NewRating starts equal to it until the game changes it.
  p.Rating = ParseNumber(MemberRatingText(line)).value_or(0.0);
  p.NewRating = p.Rating;
  // The whole line is kept so the end of the game can find the member by content if places have
  // moved.
  p.MemberLine = std::string(line);
  p.PlayerSlot = static_cast<uint8_t>(slot);
  return p;
}

CurrentPlayer CurrentPlayer::NewPlayer(std::string_view nameUtf8, std::string_view passwordUtf8) {
  CurrentPlayer p;
  p.Name = FitRight(NameBytes(Trim(nameUtf8)), kNameLength);
  p.Password = PasswordBytes(passwordUtf8);
  p.PasswordCode = EncodePassword(p.Password);
  // "  0" is not full field width; GamesPlayed still parses it as 0.
  p.GamesText = "  0";
  p.ScoreText = "     0";
  p.PlayerSlot = kNewPlayerSlot;
  return p;
}

int CurrentPlayer::GamesPlayed() const {
  const long long games = ParseInteger(GamesText).value_or(0);
  // Clamped to 0..kMaxGames before the narrowing cast.
  return static_cast<int>(games < 0 ? 0 : games > kMaxGames ? kMaxGames : games);
}

int CurrentPlayer::Score() const { return static_cast<int>(LimitScore(ParseInteger(ScoreText).value_or(0))); }

std::string CurrentPlayer::NameUtf8() const { return Cp1251ToUtf8(TrimRight(Name)); }

PlayerInfo CurrentPlayer::ToPlayerInfo() const { return {NameUtf8(), GamesPlayed(), Score()}; }

void ChangeName(CurrentPlayer& player, ClubFile& club, std::string_view newNameUtf8,
                std::string_view newPasswordUtf8) {
  player.Name = FitRight(NameBytes(Trim(newNameUtf8)), kNameLength);
  player.Password = PasswordBytes(newPasswordUtf8);
  player.PasswordCode = EncodePassword(player.Password);
  // Non-members, and members whose remembered line is not full width, change only in memory.
  if (!player.IsMember() || player.MemberLine.size() != kMemberLineLength) return;

  std::string line = player.MemberLine;
  line.replace(0, kNameLength, player.Name);
  // Offset 44 is where the password code field starts.
  line.replace(44, kPasswordCodeLength, player.PasswordCode);
  // Removes the old line found by content and reinserts the new one by rating; passing false
  // leaves the Top Ten untouched.
  const StoreOutcome outcome = club.StoreGameResult(player.PlayerSlot, player.MemberLine, line, false);
  // Only a saved change moves the member: otherwise the file still holds
  // the old line, and the end of the game must find that one.
  if (!outcome.saved) return;
  player.MemberLine = line;
  if (outcome.memberSlot != 0) player.PlayerSlot = static_cast<uint8_t>(outcome.memberSlot);
}

}  // namespace vortel::records
