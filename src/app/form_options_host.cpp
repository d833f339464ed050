#include "form_options_host.h"

#include "form1.h"
#include "pack_library.h"

namespace vortel::app {

void FormOptionsHost::SettingsChanged() { form_.ApplySettings(); }

bool FormOptionsHost::PackPresent(assets::Pack pack) const {
  return assets::PackLibrary::ForProgram(form_.Folders()).PackPresent(pack);
}

void FormOptionsHost::PlaySound(std::string_view name) { audio_.PlayEventSound(name, false); }

}  // namespace vortel::app
