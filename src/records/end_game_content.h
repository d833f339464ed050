#pragma once
// What the end-of-game window shows after a closed cycle, by place and mode.

#include <string>
#include <vector>

#include "history_line.h"
#include "records_ui.h"

namespace vortel::records {

struct EndGameLine {
  std::string text;  // UTF-8, in the current language
  int fontSize = 0;
};

struct EndGameContent {
  std::string caption;
  RecordsSound sound = RecordsSound::WFiBads;
  std::string animation;  // "GEndBest", "GEndGood", "GEndBads"
  bool looping = false;
  int stillFrame = 3;     // the frame shown when animations are off
  std::vector<EndGameLine> lines;
  std::string medal;         // "GMedal" for places 1..10, else empty
  std::string placePicture;  // "GPlace01".."GPlace10", else empty
  std::string modePicture;   // "GClubF", "GClubG" or "GClubB"
  int rewardKovs = 0;        // > 0: the reward line with its coins
  std::string rewardLine;
  int firstLineY = 100;      // lines move up to make room for a reward
  int lineStep = 75;
};

EndGameContent MakeEndGameContent(int place, long long score, GameKind kind, int rewardKovs, const RecordsUi& ui);

}  // namespace vortel::records
