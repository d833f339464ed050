#pragma once
// The words the table and the main window show. The word tables of the ten
// languages plug in behind this interface; English stands in until then.

#include <QString>

#include "table_port.h"

namespace vortel::table {

enum class TableText {
  kProductName, kMenuTagline,
  // main menu
  kNewPlayer, kOptions, kExit,
  // pop-up menu of the table
  kGeneralScore, kExitToMenu, kChangeName, kSpeed, kHelp, kAbout, kRadio, kChat,
  // leaving the table
  kLeaveToMenu, kLeaveGame, kDataLost,
  // the deal-info hint and the game counter balloon
  kGame, kCurrentGame, kGeneralNumberOfGame, kRoundInCycle, kRoundInSession,
  // window sizes in the order of the size list
  kSmallWindow, kFullScreen, kAverageWindow1, kAverageWindow2, kLargeWindow,
  // option captions
  kFlyCards, kSaluteButtons, kSaluteCards, kNewButtons, kRedCursor, kWindowSize, kSalute,
  kCardsPerHand, kSixCards, kTenCards, kOk, kCancel, kGeneralScoreHeader, kPlayer,
};

class TableTexts {
 public:
  virtual ~TableTexts() = default;
  virtual QString Text(TableText t) const = 0;
  // A caption of the two table buttons.
  virtual QString ButtonCaption(Caption c) const { return QString::fromLatin1(CaptionText(c)); }
};

class EnglishTexts final : public TableTexts {
 public:
  QString Text(TableText t) const override;
};

}  // namespace vortel::table
