/*
 * Looks up the few fixed words painted into pictures and the font family to paint them with.
 * kWords holds one row per Word value and one column per language, and a language's column is its
 * code's position in vortel::assets::kImageCodes. PictureWord combines the two indices, and
 * FamilyFor picks serif or sans for a code.
 */
#include "picture_words.h"

#include <array>
#include <stdexcept>

#include "asset_names.h"

namespace artgen {

namespace {

using Row = std::array<const char*, 8>;  // Eng Rus Deu Fra Spa Chi Ita Cze

// Rows must stay in the order of the Word enum, because PictureWord indexes by its numeric value;
// the column order must follow kImageCodes for LanguageIndex to land on the right language.
constexpr std::array<Row, 11> kWords = {{
    {"Card game", "Карточная игра", "Kartenspiel", "Jeu de cartes", "Juego de cartas", "纸牌游戏", "Gioco di carte",
     "Karetní hra"},
    {"Elite Club", "Элитный клуб", "Elite-Club", "Club d'élite", "Club de élite", "精英俱乐部", "Club d'élite",
     "Elitní klub"},
    {"Network Club", "Сетевой клуб", "Netzwerk-Club", "Club en réseau", "Club en red", "网络俱乐部", "Club in rete",
     "Síťový klub"},
    {"Options", "Настройки", "Optionen", "Options", "Opciones", "选项", "Opzioni", "Možnosti"},
    {"Speed", "Скорость", "Tempo", "Vitesse", "Velocidad", "速度", "Velocità", "Rychlost"},
    {"Passport", "Паспорт", "Spielerpass", "Passeport", "Pasaporte", "护照", "Passaporto", "Pas"},
    {"End of game", "Конец игры", "Spielende", "Fin de partie", "Fin del juego", "游戏结束", "Fine partita",
     "Konec hry"},
    {"History", "История", "Verlauf", "Historique", "Historial", "历史", "Cronologia", "Historie"},
    {"My account", "Мой аккаунт", "Mein Konto", "Mon compte", "Mi cuenta", "我的账户", "Il mio account", "Můj účet"},
    {"My results", "Мои результаты", "Meine Ergebnisse", "Mes résultats", "Mis resultados", "我的成绩",
     "I miei risultati", "Mé výsledky"},
    {"Kov Games Chat", "Чат Kov Games", "Kov Games Chat", "Discussion Kov Games", "Chat de Kov Games",
     "Kov Games 聊天", "Chat di Kov Games", "Chat Kov Games"},
}};

// A linear search over the codes; an unknown code throws with the code named in the message.
size_t LanguageIndex(std::string_view code) {
  const auto& codes = vortel::assets::kImageCodes;
  for (size_t i = 0; i < codes.size(); ++i)
    if (codes[i] == code) return i;
  throw std::runtime_error("no pictures for language " + std::string(code));
}

}  // namespace

QString PictureWord(Word word, std::string_view code) {
  // The literals are UTF-8, hence fromUtf8; e.g. Word::Options with the code at position 1 of
  // kImageCodes gives the second column of the fourth row.
  return QString::fromUtf8(kWords[static_cast<size_t>(word)][LanguageIndex(code)]);
}

QString FamilyFor(std::string_view code, bool serif) {
  // Only the code Chi gets a CJK family; every other code, Cyrillic and accented Latin included,
  // gets a DejaVu family.
  if (code == "Chi") return serif ? "Noto Serif CJK SC" : "Noto Sans CJK SC";
  return serif ? "DejaVu Serif" : "DejaVu Sans";
}

}  // namespace artgen
