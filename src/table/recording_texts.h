#pragma once
// Names and words of a recording that the word tables do not hold.

#include <QDateTime>
#include <QString>

#include <filesystem>
#include <string>

namespace vortel::table {

// The folder of recorded deals inside the program's folder.
inline constexpr const char* kRecordingFolder = "GIFGame";

// "2024.03.05-14.07.09.gif" for 5 March 2024 at 14:07:09.
QString RecordingFileName(const QDateTime& when);

std::filesystem::path RecordingPath(const std::filesystem::path& programFolder, const QDateTime& when);

// The message shown when a recording cannot be written: a sentence in the
// language (0..9, others English), then the file and the system's reason.
std::string RecordingNotSavedMessage(int language, const std::filesystem::path& file, const std::string& reason);

}  // namespace vortel::table
