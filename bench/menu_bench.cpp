// The main menu: laying out and composing the whole screen, and one 20 ms
// animation step with the repaint it causes.

#include <QApplication>
#include <benchmark/benchmark.h>

#include "asset_messages.h"
#include "fonts.h"
#include "main_menu_screen.h"
#include "pack_library.h"
#include "picture_cache.h"
#include "settings.h"
#include "word_table.h"

namespace {

using namespace vortel;
using namespace vortel::table;

// Creates one QApplication for the whole process on the first call; the static initializer runs
// only once, so later benchmarks reuse it.
void EnsureApp() {
  static QApplication* app = [] {
    // Chooses the offscreen platform only when the environment names none, so the benchmark runs
    // without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // argc and argv are static because QApplication keeps references to them for as long as it
    // lives.
    static int argc = 1;
    static char name[] = "vortel-menu-bench";
    static char* argv[] = {name, nullptr};
    auto* a = new QApplication(argc, argv);
    InstallFontSubstitutes();
    return a;
  }();
  (void)app;
}

struct Menu {
  Settings settings;
  assets::PackLibrary packs{assets::PackLibrary::ProgramDataFolders()};
  assets::PictureCache cache{packs};
  assets::SilentMessages messages;
  WordTable words{kEnglish};
  QWidget window;
  MainMenuScreen screen{settings, words, cache, messages, &window};
  LayoutScale scale;

  // Members are built in declaration order, so settings, words, cache, messages and window all
  // exist before screen takes them in its constructor.
  explicit Menu(int mode) : scale(LayoutScale::ForMode(mode, {1920, 1080})) {
    // Set before the first ShowMainMenu, so the initial layout already sees the setting.
    settings.MenuAnimation = false;
    window.resize(scale.width, scale.height);
    screen.ShowMainMenu(scale);
    window.show();
    // Lets the show and the first layout take effect before the timed loop starts.
    QApplication::processEvents();
  }
};

void BM_ShowMainMenu(benchmark::State& state) {
  EnsureApp();
  Menu menu(static_cast<int>(state.range(0)));
  for (auto _ : state) menu.screen.ShowMainMenu(menu.scale);
}
BENCHMARK(BM_ShowMainMenu)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_MenuTick(benchmark::State& state) {
  EnsureApp();
  Menu menu(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    menu.screen.MenuTick();
    // Each step repaints two united rectangles from the current layout, so the timing includes the
    // repaint that the tick causes.
    menu.screen.repaint(menu.screen.Layout().leftCandle.united(menu.screen.Layout().clock));
    menu.screen.repaint(menu.screen.Layout().rightCandle.united(menu.screen.Layout().counter));
  }
}
BENCHMARK(BM_MenuTick)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

}  // namespace
