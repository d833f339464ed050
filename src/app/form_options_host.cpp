/*
 * Connects the main window to the Options and speed dialogs: a settings change is applied to the
 * window and then to the looks of its open dialogs, each dialog gets its look, and picture packs
 * are checked or downloaded into the program's pack folders. A hidden QObject child of the window,
 * found by object name, holds one DialogLooks per window. Every FormOptionsHost made for that
 * window therefore shares it, and it is destroyed with the window. Errors from the looks are shown
 * as warning boxes over the window.
 */
#include "form_options_host.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

#include "dialog_look.h"
#include "form1.h"
#include "message_sink.h"
#include "pack_download.h"
#include "pack_library.h"

namespace vortel::app {
namespace {

// The object name that marks the holder among the window's direct children; DialogLooksOf finds
// the holder by this name, so no other direct child may carry it.
constexpr char kLooksName[] = "vortelDialogLooks";

class BoxSink final : public MessageSink {
 public:
  explicit BoxSink(QWidget* parent) : parent_(parent) {}
  void Error(const std::string& text) override {
    QMessageBox::warning(parent_, QApplication::applicationName(), QString::fromStdString(text));
  }

 private:
  QWidget* parent_;
};

// Kept as a child of the window so it goes with it.
class LooksHolder final : public QObject {
 public:
  // Members are built in declaration order, so packs and sink exist before looks is constructed
  // from them; moving looks above them would hand it unbuilt objects.
  explicit LooksHolder(TForm1& form)
      : QObject(&form),
        packs(assets::PackLibrary::ForProgram(form.Folders())),
        sink(&form),
        looks(form.Settings(), form.Vocabulary(), packs, sink) {
    setObjectName(kLooksName);
  }
  assets::PackLibrary packs;
  BoxSink sink;
  table::DialogLooks looks;
};

table::DialogId IdOf(std::string_view window) {
  // Any window name other than "TFormSpeed" gets the Options look.
  return window == "TFormSpeed" ? table::DialogId::Speed : table::DialogId::Options;
}

}  // namespace

table::DialogLooks& DialogLooksOf(TForm1& form) {
  auto* holder = static_cast<LooksHolder*>(form.findChild<QObject*>(kLooksName, Qt::FindDirectChildrenOnly));
  // The first call for a window builds the holder and parents it to the window; later calls find
  // it, so the looks are made once.
  if (holder == nullptr) holder = new LooksHolder(form);
  return holder->looks;
}

FormOptionsHost::FormOptionsHost(TForm1& form, AudioPort& audio)
    : form_(form), audio_(audio), looks_(DialogLooksOf(form)) {}

void FormOptionsHost::SettingsChanged() {
  form_.ApplySettings();
  looks_.ApplyToOpenWindows();
}

void FormOptionsHost::DecorateDialog(QDialog& dialog, std::string_view window) {
  // A dialog that already has a look only reloads its pictures and applies the look again;
  // otherwise a new look is attached.
  if (table::DialogLook* look = table::DialogLookOf(&dialog)) {
    look->LoadDialogPictures();
    look->ApplyDialogLook();
  } else {
    table::AttachDialogLook(&dialog, IdOf(window), looks_);
  }
}

bool FormOptionsHost::PackPresent(assets::Pack pack) const {
  return assets::PackLibrary::ForProgram(form_.Folders()).PackPresent(pack);
}

bool FormOptionsHost::DownloadPack(assets::Pack pack) {
  QString source = qEnvironmentVariable("VORTEL_PACK_SOURCE");
  // Without the variable, the source is the settings' service address with a slash ensured before
  // "packs/", so "x" and "x/" both give "x/packs/".
  if (source.isEmpty()) {
    source = QString::fromStdString(form_.Settings().RankingServiceAddress);
    if (!source.endsWith('/')) source += '/';
    source += "packs/";
  }
  std::string error;
  if (assets::DownloadPack(pack, source, assets::PackLibrary::ForProgram(form_.Folders()), &error, 30000)) return true;
  // On failure the warning names the pack's file, then a colon, then the error text the download
  // gave.
  const std::string_view file = assets::PackFile(pack);
  form_.Boxes().Show(records::MessageKind::kWarning,
                     QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size())) + ": " + QString::fromStdString(error));
  return false;
}

void FormOptionsHost::PlaySound(std::string_view name) { audio_.PlayEventSound(name, false); }

}  // namespace vortel::app
