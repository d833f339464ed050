#pragma once
// The main window in a scratch home folder, with audio, message boxes and
// player windows that record what they were asked instead of showing it.

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "audio_port.h"
#include "form1.h"
#include "message_boxes.h"
#include "painted_pictures.h"
#include "player_dialogs.h"
#include "random.h"
#include "user_folders.h"

namespace vortel::app::test {

class RecordingAudio final : public AudioPort {
 public:
  void SetOptions(const AudioOptions& o) override {
    options_ = o;
    if (!o.music) musicOn = false;
  }
  const AudioOptions& Options() const override { return options_; }
  bool HasDevice() const override { return false; }
  bool PlayEventSound(std::string_view name, bool wait) override {
    played.emplace_back(name);
    waited += wait;
    return options_.sound;
  }
  bool SpeakCard(CardCode card, bool) override {
    spoken.push_back(card);
    return true;
  }
  bool PrepareMusic() override {
    prepared = true;
    PlayMusic();
    return prepareSucceeds;
  }
  void PlayMusic() override { musicOn = options_.music && prepared; }
  void StopMusic() override { musicOn = false; }
  bool MusicPlaying() const override { return musicOn; }
  void DeleteMusicFile() override { ++musicFileDeleted; }

  std::vector<std::string> played;
  std::vector<CardCode> spoken;
  int waited = 0;
  bool prepared = false;
  bool prepareSucceeds = true;
  bool musicOn = false;
  int musicFileDeleted = 0;

 private:
  AudioOptions options_;
};

class RecordingBoxes final : public MessageBoxes {
 public:
  void Show(records::MessageKind kind, const QString& text) override { shown.push_back({kind, text}); }
  bool AskYesNo(const QString& text) override {
    questions.push_back(text);
    return answer;
  }
  struct Shown {
    records::MessageKind kind;
    QString text;
  };
  std::vector<Shown> shown;
  std::vector<QString> questions;
  bool answer = true;
};

// Player windows that answer as a test tells them.
class ScriptedDialogs final : public PlayerDialogs {
 public:
  bool MemberPassword(int slot, bool, const LanStarter& lan) override {
    passwordAsked.push_back(slot);
    if (passwordRight && lan && lanStart) return lan(*lanStart);
    return passwordRight;
  }
  std::optional<PlayerEntry> NewPlayer(const std::string& prefill, bool, const LanStarter& lan) override {
    prefills.push_back(prefill);
    // The network panel's OK: the window stays open (here: nothing) when
    // the player cancels the waiting window.
    if (newPlayer && lan && lanStart && !lan(*lanStart)) return std::nullopt;
    return newPlayer;
  }
  std::optional<PlayerEntry> ChangeName(const std::string&, bool) override { return changedName; }
  void EndGame(const records::EndGameContent& c) override { endGames.push_back(c.caption); }
  void TopTen(bool) override { ++topTens; }
  void History() override { ++histories; }
  void GeneralScore(const records::TCount& c, const std::string&, bool final) override {
    scores.push_back(c);
    finals += final;
  }

  // The waiting window: `waiting` runs while it is up and answers whether
  // the game starts; without it the window is cancelled at once.
  bool WaitForGame(bool server, const std::function<void(LanWaitWindow*)>& opened,
                   const std::function<void()>& cancelled) override {
    waitsFor.push_back(server);
    if (!waiting) {
      cancelled();
      return false;
    }
    return waiting(opened, cancelled);
  }
  std::optional<LanStart> lanStart;  // what the network panel gives
  std::function<bool(const std::function<void(LanWaitWindow*)>&, const std::function<void()>&)> waiting;
  std::vector<bool> waitsFor;

  std::vector<int> passwordAsked;
  bool passwordRight = true;
  std::vector<std::string> prefills;
  std::optional<PlayerEntry> newPlayer = PlayerEntry{"Tester", ""};
  std::optional<PlayerEntry> changedName;
  std::vector<std::string> endGames;
  int topTens = 0, histories = 0, finals = 0;
  std::vector<records::TCount> scores;
};

class FormTest : public ::testing::Test {
 protected:
  std::filesystem::path Home() const { return std::filesystem::path(home.path().toStdString()); }
  UserFolders Folders() const { return UserFolders::ForHome(Home()); }
  std::filesystem::path ProgramFolder() const { return Folders().program; }

  // The window as the program creates it; nothing is read yet.
  void Create() {
    ASSERT_TRUE(Folders().Create());
    form = std::make_unique<TForm1>(pictures, audio, random, Folders());
    form->SetMessageBoxes(&boxes);
    form->SetPlayerDialogs(&dialogs);
    form->Flights().SetSleeper([](int) {});
  }
  // Created, first paint done and the opening picture clicked away.
  void OpenMenu() {
    Create();
    form->FirstPaint();
    ASSERT_FALSE(form->StartFailed());
    form->EndOpeningPicture();
    ASSERT_TRUE(form->MenuShown());
  }
  // Fast, predictable play: no salutes, fastest flights, clicks taken at once.
  void QuickTable(bool flying) {
    Settings& s = form->Settings();
    s.FlyingCards = flying;
    s.FlightSpeed = 6;
    s.SaluteButtons = false;
    s.SaluteCards = false;
    form->ApplySettings();
    form->SetInputSettle(0);
  }

  // A window point over seat 3's card in `slot`.
  QPoint CardPoint(int slot) {
    const table::TableSurface& s = form->Surface();
    const QRect hand = s.Layout().hand[3];
    return hand.topLeft() + QPoint(s.HandCardX(3, slot, form->Engine().State().HandOf(3).count) + 3, 10);
  }
  void ClickAllowedCard() {
    int slot = 1;
    while (!form->Controller().CanPlayNow(slot)) ++slot;
    QTest::mouseClick(&form->Surface(), Qt::LeftButton, {}, CardPoint(slot));
  }
  // Plays until "Exit to menu" can be pressed; returns the number of deals.
  int PlayToTheEnd() {
    GameState& s = form->Engine().State();
    for (int guard = 0; guard < 5000; ++guard) {
      if (form->Button8().isEnabled()) return s.DealNumber;
      if (form->Button7().isEnabled()) {
        QTest::mouseClick(&form->Button7(), Qt::LeftButton);
      } else if (s.TurnState == kHumanSeat && s.DealPhase == 2) {
        const int before = s.HandOf(3).count;
        ClickAllowedCard();
        EXPECT_EQ(s.HandOf(3).count, before - 1) << "a click on an allowed card plays it";
      } else {
        form->Timer1Timer();  // the game tick, without waiting for it
      }
    }
    ADD_FAILURE() << "the game did not end";
    return 0;
  }

  QTemporaryDir home;
  table::PaintedPictures pictures;
  RecordingAudio audio;
  SeededRandom random{2024};
  RecordingBoxes boxes;
  ScriptedDialogs dialogs;
  std::unique_ptr<TForm1> form;
};

}  // namespace vortel::app::test
