#pragma once
// The main window as seen by the Options and speed dialogs: every change
// the dialogs make reaches the running window at once.

#include <string_view>

#include "audio_port.h"
#include "options_host.h"

namespace vortel::table {
class DialogLooks;
}

namespace vortel::app {

class TForm1;

class FormOptionsHost final : public options::OptionsHost {
 public:
  FormOptionsHost(TForm1& form, AudioPort& audio);

  // The window re-reads the whole record; each change is small enough that
  // doing it all again costs nothing the user notices.
  void SettingsChanged() override;
  void DecorateDialog(QDialog& dialog, std::string_view window) override;
  bool PackPresent(assets::Pack pack) const override;
  // From VORTEL_PACK_SOURCE (a folder or web address) when it is set, else
  // from the club service's "packs/"; a failure says why.
  bool DownloadPack(assets::Pack pack) override;
  void PlaySound(std::string_view name) override;

 private:
  TForm1& form_;
  AudioPort& audio_;
  table::DialogLooks& looks_;
};

// The looks of the window's dialogs; made on first use, living as long as
// the window.
table::DialogLooks& DialogLooksOf(TForm1& form);

}  // namespace vortel::app
