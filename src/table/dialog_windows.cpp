#include "dialog_windows.h"

#include <array>
#include <stdexcept>
#include <string>

#include "settings.h"

namespace vortel::table {

namespace {

using W = WordRow;

// window, title row, second icon. The world-ranking and
// tournament top-ten windows have no title row yet: their own title is used.
constexpr std::array<DialogWindow, kDialogCount> kWindows = {{
    {DialogId::Options, "TFormOptions", W{W1, 2}, {}},            // "Options"
    {DialogId::Speed, "TFormSpeed", W{W1, 298}, {}},            // "Speed"
    {DialogId::Passport, "TFormServerInfo", W{W1, 163}, {}},      // "Passport"
    {DialogId::EndOfGame, "TFormEndGame", W{W1, 49}, {}},         // "The completion of game"
    {DialogId::History, "TFHistory", W{W1, 401}, 697},            // "History of games"
    {DialogId::GeneralScore, "TFormCount", W{W1, 80}, {}},        // "Information about game"
    {DialogId::Account, "TFAcc1", W{W1, 196}, {}},                // "My account"
    {DialogId::AccountEdit, "TFAcc2", W{W1, 196}, {}},
    {DialogId::WorldTopTen, "TFormServerRead", {}, {}},
    {DialogId::WorldTopTenSend, "TFormServerWrite", {}, {}},
    {DialogId::Chat, "TFormChat", W{W1, 179}, {}},                // "Kov Games Chat"
    {DialogId::Statistics, "TFStat", W{W1, 182}, {}},             // "Statistics"
    {DialogId::Tournament, "TFTour3", W{W2, 646}, {}},            // "Online-Tournament"
    {DialogId::TournamentTopTen, "TFormTourTop10", {}, {}},
    {DialogId::Radio, "TFormRadio", W{W2, 611}, {}},              // "Radio"
    {DialogId::Password, "TFormPassword", W{W1, 202}, {}},        // "Password"
    {DialogId::Wait, "TFormWait", {}, {}},
}};

// Icon interval of the speed dialog for the flight speeds 1..6.
constexpr std::array<int, 6> kSpeedIconMs = {110, 95, 80, 65, 40, 25};

}  // namespace

DialogLookKind ChosenLook(const Settings& settings) {
  if (settings.AuxWindowPackDesign) return DialogLookKind::Purple;
  switch (settings.AuxWindowDesign) {
    case 1: return DialogLookKind::Concise;
    case 3: return DialogLookKind::Ribbons;
    default: return DialogLookKind::Aristocratic;
  }
}

void FallBackToAristocratic(Settings& settings) {
  settings.AuxWindowPackDesign = false;
  settings.AuxWindowDesign = 2;
}

std::span<const DialogWindow> DialogWindows() { return kWindows; }

const DialogWindow& DialogWindowOf(DialogId id) { return kWindows.at(static_cast<size_t>(id)); }

const assets::DialogPictures& DialogPicturesOf(DialogId id) {
  // Both tables list the windows in the same order; the name guards it.
  const assets::DialogPictures& row = assets::DialogPictureTable()[static_cast<size_t>(id)];
  if (row.window != DialogWindowOf(id).window)
    throw std::logic_error("dialog tables out of step at " + std::string(row.window));
  return row;
}

int IconIntervalMs(DialogId id, int flightSpeed) {
  const int fixed = DialogPicturesOf(id).icon_interval_ms;
  if (fixed > 0) return fixed;
  const int speed = flightSpeed < 1 ? 1 : flightSpeed > 6 ? 6 : flightSpeed;
  return kSpeedIconMs[speed - 1];
}

int HeaderHeight(DialogId id, DialogLookKind look) {
  const assets::DialogPictures& p = DialogPicturesOf(id);
  switch (look) {
    case DialogLookKind::Concise: return p.header.empty() ? 0 : 48;
    case DialogLookKind::Aristocratic: return p.cap.empty() ? 0 : 64;
    case DialogLookKind::Ribbons:
      // "GLenta280x090": the digits after the "x".
      return p.ribbon.empty() ? 0 : std::stoi(std::string(p.ribbon.substr(p.ribbon.find('x') + 1)));
    case DialogLookKind::Purple: return 0;
  }
  return 0;
}

}  // namespace vortel::table
