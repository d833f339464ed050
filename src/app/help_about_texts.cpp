/*
 * Holds the help and About texts that the word tables lack, as one fixed row of ten translations
 * per PeripheryText. RowOf maps an id to its row, and Text picks the cell by language index. Any
 * language outside 0..9 falls back to column 0, the English text.
 */
#include "help_about_texts.h"

#include <array>

namespace vortel::app {

namespace {

using Row = std::array<std::string_view, 10>;

// Columns: English, Russian, German, French, Spanish, Chinese, Italian,
// Czech, Japanese, Korean.
constexpr Row kHelpNotFound = {
    "The help pages were not found. Reinstall Vortel to get them back.",
    "Страницы справки не найдены. Переустановите Vortel, чтобы вернуть их.",
    "Die Hilfeseiten wurden nicht gefunden. Installieren Sie Vortel neu, um sie wiederherzustellen.",
    "Les pages d'aide sont introuvables. Réinstallez Vortel pour les récupérer.",
    "No se encontraron las páginas de ayuda. Reinstale Vortel para recuperarlas.",
    "找不到帮助页面。请重新安装 Vortel。",
    "Pagine della guida non trovate. Reinstallare Vortel per ripristinarle.",
    "Stránky nápovědy nebyly nalezeny. Přeinstalujte Vortel.",
    "ヘルプページが見つかりません。Vortel を再インストールしてください。",
    "도움말 페이지를 찾을 수 없습니다. Vortel을 다시 설치하십시오.",
};

// The help launcher adds a line break and the page's file path after this text.
constexpr Row kBrowserFailed = {
    "The web browser could not be opened. The help is here:",
    "Не удалось открыть браузер. Справка находится здесь:",
    "Der Webbrowser konnte nicht geöffnet werden. Die Hilfe befindet sich hier:",
    "Impossible d'ouvrir le navigateur. L'aide se trouve ici :",
    "No se pudo abrir el navegador. La ayuda está aquí:",
    "无法打开浏览器。帮助文件位于：",
    "Impossibile aprire il browser. La guida si trova qui:",
    "Webový prohlížeč se nepodařilo otevřít. Nápověda je zde:",
    "ブラウザーを開けませんでした。ヘルプの場所:",
    "웹 브라우저를 열 수 없습니다. 도움말 위치:",
};

// Each row must keep the column order given above, because the language index picks the column
// directly.
constexpr Row kAboutSubtitle = {
    "A card game for three",       "Карточная игра на троих",  "Ein Kartenspiel für drei",
    "Un jeu de cartes à trois",    "Un juego de cartas para tres", "三人纸牌游戏",
    "Un gioco di carte per tre",   "Karetní hra pro tři",      "三人で遊ぶトランプゲーム",
    "세 명이 하는 카드 게임",
};

constexpr Row kAboutVersion = {
    "Version", "Версия", "Version", "Version", "Versión", "版本", "Versione", "Verze", "バージョン", "버전",
};

constexpr Row kAboutCredits = {
    "Credits and licences",     "Авторы и лицензии", "Mitwirkende und Lizenzen", "Crédits et licences",
    "Créditos y licencias",     "致谢与许可",        "Riconoscimenti e licenze", "Autoři a licence",
    "クレジットとライセンス", "만든 사람과 라이선스",
};

// The switch covers every enumerator; the return after it runs only for a value outside the enum,
// such as one cast from an int, and gives the help-missing row.
const Row& RowOf(PeripheryText id) {
  switch (id) {
    case PeripheryText::kHelpNotFound: return kHelpNotFound;
    case PeripheryText::kBrowserFailed: return kBrowserFailed;
    case PeripheryText::kAboutSubtitle: return kAboutSubtitle;
    case PeripheryText::kAboutVersion: return kAboutVersion;
    case PeripheryText::kAboutCredits: return kAboutCredits;
  }
  return kHelpNotFound;
}

}  // namespace

std::string_view Text(PeripheryText id, int language) {
  const Row& row = RowOf(id);
  // The bound comes from the row size of 10. Language 3 gives the French cell, while -1 and 10
  // both give column 0.
  return row[language >= 0 && language < static_cast<int>(row.size()) ? static_cast<size_t>(language) : 0];
}

}  // namespace vortel::app
