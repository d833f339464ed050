// vortel-menu-preview: the main menu as a player sees it, drawn off screen
// into PNG files, one per window size and language, so that a person can
// look at them all.
//
//   vortel-menu-preview OUTDIR [--date YYYY-MM-DD] [--modes 1,2,3,4,5]
//                              [--languages 0,1,5,8] [--new-buttons]
//                              [--design 0|1] [--balloon]
//   vortel-menu-preview --calendar FILE DATE...   every calendar page of the
//                              dates in four languages, three times enlarged
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <cstdio>

#include "asset_messages.h"
#include "fonts.h"
#include "main_menu_screen.h"
#include "pack_library.h"
#include "picture_cache.h"
#include "settings.h"
#include "word_table.h"

using namespace vortel;
using namespace vortel::table;

namespace {

// Splits on commas and drops empty pieces, so "1,,3" gives {1, 3}; each piece goes through
// QString::toInt, which yields 0 for text that is not a number.
QList<int> Numbers(const QString& list) {
  QList<int> out;
  for (const QString& s : list.split(',', Qt::SkipEmptyParts)) out.push_back(s.toInt());
  return out;
}

// Rows as the club file gives them, in the fixed-pitch layout of the list.
std::array<QString, kMenuMembers> SampleMembers() {
  // Three named rows and two rows of the same # pattern; the count of three named rows is what
  // SetClubMemberCount(3) later reports.
  return {" Alexandra            12    154 ", " Boris                 7     38 ", " Charlotte            19    312 ",
          " ####################  ###  ### ", " ####################  ###  ### "};
}

std::array<QString, kMenuBest> SampleBest() { return {"Charlotte    2310", "Alexandra    1870", "Boris    1150"}; }

// All pages of the dates, one row per date and language.
int CalendarSheet(const QString& file, const QStringList& dates) {
  assets::PackLibrary packs(assets::PackLibrary::ProgramDataFolders());
  assets::PictureCache cache(packs);
  const PictureLookup lookup = [&](std::string_view name) { return cache.FromPack(assets::Pack::Calendar, name); };
  const int languages[] = {kEnglish, kRussian, kChinese, kJapanese, kGerman};
  const int zoom = 3, cell = 64;
  // Every page gets a cell of zoom*cell = 192 pixels across, and each row is zoom*104 = 312 pixels
  // high, with five rows per date, one for each entry of languages. Two dates therefore make a
  // sheet 3120 pixels high. Pages are drawn at 180 by 300, leaving a 12 pixel gap on each side of
  // a cell.
  QImage sheet(zoom * cell * kMaxCalendarPages, zoom * 104 * dates.size() * 5, QImage::Format_RGB32);
  sheet.fill(QColor(0x1E, 0x6B, 0x35));
  QPainter p(&sheet);
  int row = 0;
  for (const QString& d : dates) {
    for (int language : languages) {
      WordTable words(language);
      DeskCalendar calendar;
      // Any date the calendar cannot build ends the run with 1, and no sheet is saved.
      if (!calendar.Rebuild(QDate::fromString(d, Qt::ISODate), words, lookup, "Arial")) return 1;
      for (int i = 0; i < calendar.PageCount(); ++i) {
        // Page 0 is the left page. Every later page comes from RightPage, and after drawing it
        // NextRightPage moves on, so page i shows the (i)th right page.
        const QImage page = i == 0 ? calendar.LeftPage() : calendar.RightPage();
        p.drawImage(QRect(zoom * cell * i, zoom * 104 * row, zoom * 60, zoom * 100), page);
        // Newlines in the hint become " | " so that each page prints as one line after its date.
        std::printf("%s %s\n", qPrintable(d), qPrintable((i == 0 ? calendar.LeftHint() : calendar.RightHint()).replace('\n', " | ")));
        if (i > 0) calendar.NextRightPage();
      }
      ++row;
    }
  }
  // The painter is ended before saving so the image is no longer being painted when it is written.
  p.end();
  return sheet.save(file) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InstallFontSubstitutes();
  QStringList args = app.arguments();
  // The calendar mode needs a file and at least one date; it is checked before anything else is
  // read as OUTDIR.
  if (args.size() >= 4 && args[1] == "--calendar") return CalendarSheet(args[2], args.mid(3));
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: vortel-menu-preview OUTDIR [--date YYYY-MM-DD] [--modes 1,2,3] [--languages 0,1]\n");
    return 2;
  }
  const QString out = args[1];
  QDate date = QDate::currentDate();
  QList<int> modes = {1, 2, 3, 4, 5}, languages = {0, 1, 5, 8};
  Settings settings;
  bool balloon = false;
  // Arguments that match no option are ignored silently.
  for (int i = 2; i < args.size(); ++i) {
    if (args[i] == "--date" && i + 1 < args.size()) date = QDate::fromString(args[++i], Qt::ISODate);
    else if (args[i] == "--modes" && i + 1 < args.size()) modes = Numbers(args[++i]);
    else if (args[i] == "--languages" && i + 1 < args.size()) languages = Numbers(args[++i]);
    else if (args[i] == "--new-buttons") settings.NewButtons = true;
    else if (args[i] == "--design" && i + 1 < args.size()) settings.MenuDesign = args[++i].toInt();
    else if (args[i] == "--caption" && i + 1 < args.size()) settings.CaptionColour = args[++i].toInt();
    else if (args[i] == "--balloon") balloon = true;
  }
  QDir().mkpath(out);

  assets::PackLibrary packs(assets::PackLibrary::ProgramDataFolders());
  assets::PictureCache cache(packs);
  assets::SilentMessages messages;
  // One WordTable, one Settings and one menu serve every language; the loop below changes words
  // and settings in place instead of building a new menu.
  WordTable words;
  QWidget window;
  MainMenuScreen menu(settings, words, cache, messages, &window);
  // The lambda captures the date by value and always returns the same instant, so every frame and
  // every image shows one fixed time on that date.
  menu.SetNow([date] { return QDateTime(date, QTime(21, 47, 40, 700)); });
  menu.SetMemberRows(SampleMembers());
  menu.SetBestRows(SampleBest());
  menu.SetClubMemberCount(3);

  for (int language : languages) {
    words.SetLanguage(language);
    settings.Language = language;
    // Runs again for each language, once words and settings already hold that language.
    InstallFontSubstitutes();
    for (int mode : modes) {
      // The window takes the size the layout scale computes for this mode within 1920 by 1050.
      const LayoutScale scale = LayoutScale::ForMode(mode, QSize(1920, 1050));
      window.resize(scale.width, scale.height);
      menu.ShowMainMenu(scale);
      // Three ticks advance the menu's animations before the grab.
      for (int tick = 0; tick < 3; ++tick) menu.MenuTick();
      if (balloon) {
        // The help icon's balloon, grown to its full size.
        menu.HoverAt(menu.Layout().icons[2].rect.center());
        QElapsedTimer grown;
        grown.start();
        while (grown.elapsed() < MenuBalloon::kGrowMs + 50) app.processEvents();
      }
      const QString file = QString("%1/menu-%2-mode%3.png").arg(out, QString::fromLatin1(words.LanguageCode())).arg(mode);
      // chopped(4) drops ".png" so the replacement touches only the name, and the suffix is then
      // added back; for other languages the name stays as built.
      const QString name = language == kJapanese ? file.chopped(4).replace("-Eng-", "-Jap-") + ".png"
                           : language == kKorean ? file.chopped(4).replace("-Eng-", "-Kor-") + ".png"
                                                 : file;
      // The first image that cannot be written stops the whole run with 1.
      if (!window.grab().save(name)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
        return 1;
      }
      std::printf("%s\n", qPrintable(name));
    }
  }
  return 0;
}
