/*
 * Builds a recording's file name and path from a moment in time, and the message shown when a save
 * fails. That message has one fixed sentence per language index.
 */
#include "recording_texts.h"

#include <array>

namespace vortel::table {

namespace {

// In the order of the language list: English, Russian, German, French,
// Spanish, Chinese, Italian, Czech, Japanese, Korean.
constexpr std::array<const char*, 10> kNotSaved = {
    "The recorded deal could not be saved.",
    "Не удалось сохранить запись раздачи.",
    "Die Aufzeichnung der Runde konnte nicht gespeichert werden.",
    "L'enregistrement de la donne n'a pas pu être sauvegardé.",
    "No se pudo guardar la grabación de la mano.",
    "无法保存本局的录像。",
    "Impossibile salvare la registrazione della mano.",
    "Záznam rozdání se nepodařilo uložit.",
    "この配りの記録を保存できませんでした。",
    "이번 판의 녹화를 저장할 수 없습니다.",
};

}  // namespace

QString RecordingFileName(const QDateTime& when) {
  // The name keeps year, month, day, 24-hour time and seconds, so two saves within one second get
  // the same name.
  return when.toString(QStringLiteral("yyyy.MM.dd-HH.mm.ss")) + QStringLiteral(".gif");
}

std::filesystem::path RecordingPath(const std::filesystem::path& programFolder, const QDateTime& when) {
  // The name string is converted with toStdString before it joins the path.
  return programFolder / kRecordingFolder / RecordingFileName(when).toStdString();
}

std::string RecordingNotSavedMessage(int language, const std::filesystem::path& file, const std::string& reason) {
  // An index outside the table falls back to entry 0.
  const int l = language >= 0 && language < static_cast<int>(kNotSaved.size()) ? language : 0;
  // The sentence, file and reason are joined as three lines.
  return std::string(kNotSaved[static_cast<size_t>(l)]) + "\n" + file.string() + "\n" + reason;
}

}  // namespace vortel::table
