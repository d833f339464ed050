#pragma once
// What the Options and speed dialogs ask of the main window. The dialogs
// write the Settings record first, then call the one method that makes the
// change visible at once, then SettingsChanged. Every method has a harmless
// default, so a host implements only what it shows.

#include <QString>
#include <string_view>

#include "asset_names.h"

class QDialog;
class QWidget;

namespace vortel::options {

class OptionsHost {
 public:
  virtual ~OptionsHost() = default;

  // After every change, once its own effect has run: the window copies the
  // record into whatever it reads the settings from.
  virtual void SettingsChanged() {}

  // ---- General tab ----
  virtual void ApplySound() {}
  // Plays or stops the song at once.
  virtual void ApplyMusic() {}
  // On: both menu animations restart from frame 0; off: still frames.
  virtual void ApplyMenuAnimation() {}
  // The cursor set (own red pointers or the system's) of every window.
  virtual void ApplyCursor() {}
  // NewButtons changed: repaint every owner-drawn button of the other open
  // windows (the dialog repaints its own).
  virtual void RepaintButtons() {}
  // The speed dialog moved its bar.
  virtual void ApplyFlightSpeed() {}
  // "Multiplayer": switch to the other club file and re-lay the menu.
  virtual void SwitchClubFile(bool /*multiplayer*/) {}
  // Resize the window; reloads background, faces and backs. A pack found
  // missing on the way writes its fallback into the settings.
  virtual void ApplyWindowSize(int /*mode*/) {}
  // The language changed (the word table is already switched): re-label the
  // main window, redraw the menu's clocks and calendar.
  virtual void ApplyLanguage() {}
  // The "My Passport" window; the button is disabled while there is none.
  virtual bool HasPassport() const { return false; }
  virtual void ShowPassport(QWidget* /*parent*/) {}

  // ---- Cards and Decks tabs ----
  // Reload faces and backs from FaceDesign, BackDesign and AlwaysOneBack.
  // A missing pack is reported by the loader, and the design it fell back
  // to is written into the settings.
  virtual void ReloadCards() {}

  // ---- Fonts tab ----
  virtual void ApplyFonts() {}

  // ---- BG tab ----
  // Reload the background and repaint window and menu; a missing pack
  // writes set 2 colour 0 back.
  virtual void ApplyBackground() {}

  // ---- Design tab ----
  // Menu and table designs (button colours, the purple background).
  virtual void ApplyDesigns() {}
  // The look of a dialog ("TFormOptions", "TFormSpeed"): header picture,
  // icon, colours. Called when the dialog is shown, after a language change
  // (the header picture has words) and after the dialog design changed.
  virtual void DecorateDialog(QDialog& /*dialog*/, std::string_view /*window*/) {}

  // ---- Packs ----
  virtual bool PackPresent(assets::Pack /*pack*/) const { return true; }
  // Fetches the pack; true when it is there afterwards.
  virtual bool DownloadPack(assets::Pack /*pack*/) { return false; }

  // ---- Feedback ----
  // An event sound by name ("WOpenFo", "WToMenK", "WWrongs").
  virtual void PlaySound(std::string_view /*name*/) {}
  // The "Salute" click effect at the mouse pointer.
  virtual void ClickEffect() {}
  // A message with an OK button; the default shows a message box.
  virtual void ShowMessage(QWidget* parent, const QString& text);
};

}  // namespace vortel::options
