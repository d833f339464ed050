#pragma once
// Plain stand-ins for the five player windows: an input dialog for the
// password, a small form for a new player, and text boxes for the end of
// a game, the Top Ten, the history and the general score. They keep the
// whole road from the menu to the records working until the real windows
// are connected.

#include "message_boxes.h"
#include "player_dialogs.h"
#include "player_records.h"
#include "word_table.h"

class QWidget;

namespace vortel::app {

class SimplePlayerDialogs final : public PlayerDialogs {
 public:
  SimplePlayerDialogs(QWidget* parent, records::PlayerRecords& records, const WordTable& words, MessageBoxes*& boxes)
      : parent_(parent), records_(records), words_(words), boxes_(boxes) {}

  bool MemberPassword(int slot, bool networkGame, const LanStarter& lan) override;
  std::optional<PlayerEntry> NewPlayer(const std::string& prefill, bool networkGame, const LanStarter& lan) override;
  std::optional<PlayerEntry> ChangeName(const std::string& current, bool networkGame) override;
  void EndGame(const records::EndGameContent& content) override;
  void TopTen(bool networkGame) override;
  void History() override;
  void GeneralScore(const records::TCount& count, const std::string& playerName, bool final) override;
  bool WaitForGame(bool server, const std::function<void(LanWaitWindow*)>& opened,
                   const std::function<void()>& cancelled) override;

 private:
  std::optional<PlayerEntry> AskPlayer(const QString& title, const std::string& name, bool networkGame);

  QWidget* parent_;
  records::PlayerRecords& records_;
  const WordTable& words_;
  MessageBoxes*& boxes_;  // the window's current boxes
};

// The new-player name to offer: the last name typed when it fits, else "Mr.X".
std::string NewPlayerPrefill(const std::string& lastPlayerName, const std::string& mrX, bool networkGame);

}  // namespace vortel::app
