/*
 * Chooses the end-of-game screen from the Top Ten place. Place 1, places 2..10 and any other place
 * each get their own sound, animation, still frame and four text lines. Places 1..10 also get a
 * medal and a place picture, and an account game with a positive reward adds a reward line with
 * changed line positions. The game kind picks the mode picture and, for place 1, the rank line.
 */
#include "end_game_content.h"

#include "fixed_text.h"

namespace vortel::records {

namespace {

RecordsText RankLine(GameKind kind) {
  switch (kind) {
    case GameKind::kNetwork: return RecordsText::kBachelor;
    case GameKind::kAccount: return RecordsText::kVicePresident;
    // Any kind other than network or account falls to the default here and in ModePicture.
    default: return RecordsText::kMaster;
  }
}

const char* ModePicture(GameKind kind) {
  switch (kind) {
    case GameKind::kNetwork: return "GClubG";
    case GameKind::kAccount: return "GClubB";
    default: return "GClubF";
  }
}

}  // namespace

EndGameContent MakeEndGameContent(int place, long long score, GameKind kind, int rewardKovs, const RecordsUi& ui) {
  using enum RecordsText;
  EndGameContent c;
  c.caption = ui.Text(kEndGameCaption);
  c.modePicture = ModePicture(kind);
  const std::string result = ui.Text(kResult) + std::to_string(score);
  if (place == 1) {
    c.sound = RecordsSound::WFiBest;
    c.animation = "GEndBest";
    c.stillFrame = 25;
    c.lines = {{ui.Text(kCongratulations), 32}, {ui.Text(kResultBest), 28}, {result, 28}, {ui.Text(RankLine(kind)), 22}};
  } else if (place >= 2 && place <= 10) {
    c.sound = RecordsSound::WFiGood;
    c.animation = "GEndGood";
    c.stillFrame = 24;
    c.lines = {{ui.Text(kCongratulations), 32}, {ui.Text(kGoodResult), 28}, {result, 28}, {ui.Text(kInTopTen), 22}};
  } else {
    c.sound = RecordsSound::WFiBads;
    c.animation = "GEndBads";
    c.looping = true;
    // A place above 10 uses frame 24 and shows the place after the result; 0 or below, meaning no
    // place, uses frame 3 and the result alone.
    c.stillFrame = place > 10 ? 24 : 3;
    const std::string line =
        place > 10 ? result + " ; " + ui.Text(kPlace) + std::to_string(place) : result;
    c.lines = {{ui.Text(kOurRegrets), 32}, {ui.Text(kKeepsToWishBest), 20}, {line, 28}, {ui.Text(kNotInTopTen), 20}};
  }
  if (place >= 1 && place <= 10) {
    c.medal = "GMedal";
    // The place is zero-padded to two digits, so place 3 gives "GPlace03".
    c.placePicture = "GPlace" + ZeroPadded(place, 2);
  }
  // Other kinds, or a reward of 0 or less, keep the default line layout and show no reward.
  if (kind == GameKind::kAccount && rewardKovs > 0) {
    c.rewardKovs = rewardKovs;
    c.rewardLine = ui.Text(kYouGet) + " " + std::to_string(rewardKovs) + " " + ui.Text(kKovs) + "!!!";
    c.firstLineY = 80;
    c.lineStep = 40;
  }
  return c;
}

}  // namespace vortel::records
