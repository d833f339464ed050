// vortel-dialog-looks: draws a sample window (a heading, a field, a list, a
// check box and three buttons) in each of the four dialog looks and in the
// size of every auxiliary window, so that a person can look at them.
//
//   vortel-dialog-looks [--language N] [--new-buttons] [--packs DIR] OUTDIR
//
// Writes OUTDIR/<window>-<look>.png.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cstdio>
#include <cstring>
#include <string>

#include "dialog_look.h"
#include "fonts.h"
#include "kov_cards_button.h"
#include "message_sink.h"
#include "pack_library.h"
#include "settings.h"
#include "word_table.h"

using namespace vortel;
using namespace vortel::table;

namespace {

class PrintedMessages : public MessageSink {
 public:
  void Error(const std::string& text) override { std::fprintf(stderr, "message: %s\n", text.c_str()); }
};

constexpr const char* kLookNames[] = {"concise", "aristocratic", "ribbons", "purple"};

void Choose(Settings& s, DialogLookKind look) {
  s.AuxWindowPackDesign = look == DialogLookKind::Purple;
  s.AuxWindowDesign = look == DialogLookKind::Concise ? 1 : look == DialogLookKind::Ribbons ? 3 : 2;
}

QString Word(const WordTable& words, WordList list, int row) { return QString::fromStdString(words.Text(list, row)); }

// A window of the kind the game shows, built with a layout as the windows
// of the program are. The two spacers keep room for an icon that stands
// beside or above the content rather than in the header.
struct IconRoom {
  QWidget* column = nullptr;
  QWidget* row = nullptr;
};

QDialog* SampleWindow(DialogId id, const WordTable& words, IconRoom& room) {
  const assets::DialogPictures& pictures = DialogPicturesOf(id);
  auto* w = new QDialog;
  w->setWindowTitle(QString::fromLatin1(pictures.window.data(), pictures.window.size()));
  auto* column = new QVBoxLayout(w);
  column->setContentsMargins(16, 12, 16, 12);

  auto* upper = new QHBoxLayout;
  room.column = new QWidget;
  room.column->setFixedSize(0, 0);
  upper->addWidget(room.column, 0, Qt::AlignTop);
  auto* content = new QVBoxLayout;
  if (id == DialogId::Options) {
    // The options dialog keeps its controls on tabs.
    auto* tabs = new QTabWidget;
    auto* page = new QWidget;
    page->setLayout(content);
    tabs->addTab(page, Word(words, W1, 2));
    tabs->addTab(new QWidget, Word(words, W1, 298));
    tabs->addTab(new QWidget, Word(words, W1, 27));
    upper->addWidget(tabs, 1);
  } else {
    upper->addLayout(content, 1);
  }
  column->addLayout(upper, 1);
  room.row = new QWidget;
  room.row->setFixedSize(0, 0);
  content->addWidget(room.row);

  auto* heading = new QLabel(Word(words, W1, 299));  // "Choice of speed"
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  content->addWidget(heading);

  auto* form = new QFormLayout;
  form->addRow(Word(words, W1, 79) + ":", new QLineEdit("Player"));  // "Player"
  content->addLayout(form);

  if (pictures.height >= 300) {
    auto* list = new QListWidget;
    for (const char* row : {"File 0001  12.03.2024", "File 0002  14.03.2024", "File 0003  20.03.2024",
                            "File 0004  02.04.2024"})
      list->addItem(row);
    list->setCurrentRow(1);
    content->addWidget(list, 1);
  } else {
    content->addStretch(1);
  }
  content->addWidget(new QCheckBox(Word(words, W1, 2)));  // "Options"

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  for (const QString& caption : {QString("OK"), Word(words, W1, 75), Word(words, W1, 27)}) {  // Cancel, Help
    auto* b = new TKovCardsButton(caption);
    b->setFixedSize(90, 30);
    buttons->addWidget(b);
  }
  auto* focused = static_cast<TKovCardsButton*>(buttons->itemAt(1)->widget());
  focused->setDefault(true);
  focused->setFocus();
  column->addLayout(buttons);
  return w;
}

// An icon below the header stands in a column left of the content, or
// above it when the window is too narrow for a column.
void KeepIconsFree(DialogLook* look, const IconRoom& room, int windowWidth) {
  if (look->look() != DialogLookKind::Purple) return;
  for (const QRect& icon : look->IconRects()) {
    if (icon.top() < look->ContentTop() - 8) continue;
    const int column = icon.right() + 12 - 16;
    if (windowWidth - column - 32 >= 220) room.column->setFixedSize(column, 0);
    else room.row->setFixedSize(0, icon.bottom() - look->ContentTop());
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform remarks on every window it cannot hint.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
    if (!text.contains("propagateSizeHints")) std::fprintf(stderr, "%s\n", qPrintable(text));
  });
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  InstallFontSubstitutes();

  Settings settings;
  QString out;
  std::vector<std::filesystem::path> packDirs;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--language") && i + 1 < argc) settings.Language = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--new-buttons")) settings.NewButtons = true;
    else if (!std::strcmp(argv[i], "--packs") && i + 1 < argc) packDirs.emplace_back(argv[++i]);
    else out = argv[i];
  }
  if (out.isEmpty()) {
    std::fprintf(stderr, "usage: vortel-dialog-looks [--language N] [--new-buttons] [--packs DIR] OUTDIR\n");
    return 2;
  }
  QDir().mkpath(out);
  if (packDirs.empty()) packDirs = assets::PackLibrary::ProgramDataFolders();
  const assets::PackLibrary packs(packDirs);
  const WordTable words(settings.Language);
  PrintedMessages messages;
  DialogLooks looks(settings, words, packs, messages);

  int failures = 0;
  for (const DialogWindow& window : DialogWindows()) {
    const assets::DialogPictures& pictures = DialogPicturesOf(window.id);
    for (DialogLookKind look :
         {DialogLookKind::Concise, DialogLookKind::Aristocratic, DialogLookKind::Ribbons, DialogLookKind::Purple}) {
      Choose(settings, look);
      IconRoom room;
      QDialog* w = SampleWindow(window.id, words, room);
      DialogLook* dressed = AttachDialogLook(w, window.id, looks);
      w->show();
      KeepIconsFree(dressed, room, pictures.width);
      w->resize(pictures.width, pictures.height);
      // A few icon frames in, as the window looks a moment after opening.
      for (int tick = 0; tick < 3; ++tick) dressed->DialogIconTick();
      QApplication::processEvents();
      const QString file = QString("%1/%2-%3.png")
                               .arg(out, QString::fromLatin1(pictures.window.data(), pictures.window.size()),
                                    kLookNames[static_cast<int>(look)]);
      if (!w->grab().save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        ++failures;
      }
      delete w;
    }
  }
  return failures ? 1 : 0;
}
