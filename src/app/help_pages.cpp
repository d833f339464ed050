/*
 * Finds the HTML help page for a help context and language and opens it. HelpPage maps the context
 * to a file name and HelpLanguageFolder maps the language to a folder. FindHelpFolder picks the
 * first candidate folder near the program that holds en/index.html. HelpUrl tries the language's
 * folder first and English after it. OpenHelpIn reports a missing page or a browser that fails to
 * start through the optional sink.
 */
#include "help_pages.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

#include <array>
#include <utility>

#include "help_about_texts.h"

namespace vortel::app {

namespace {

// Searched in order; a context that is not listed here, such as 0, gets index.html.
constexpr std::pair<int, std::string_view> kPages[] = {
    {kHelpMenu, "menus.html"},         // the main menu
    {kHelpAfterDeal, "table.html"},    // the table, waiting for "To Begin"
    {kHelpPlay, "rules.html"},         // tricks are being played
    {kHelpEndOfDeal, "scoring.html"},  // the deal has been scored
    {kHelpNetwork, "network.html"},
    {kHelpOptions, "options.html"},
};

// In the order of the Language setting.
constexpr std::array<std::string_view, 10> kFolders = {"en", "ru", "de", "fr", "es", "zh", "it", "cs", "ja", "ko"};

QString Qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

std::string_view HelpPage(int helpContext) {
  for (const auto& [context, page] : kPages) {
    if (context == helpContext) return page;
  }
  return "index.html";
}

std::string_view HelpLanguageFolder(int language) {
  // An out-of-range language uses English, so 12 gives "en".
  return kFolders[language >= 0 && language < static_cast<int>(kFolders.size()) ? static_cast<size_t>(language) : 0];
}

QString FindHelpFolder(const QString& programDir) {
  const QDir dir(programDir);
  // Tried in this order, and the first that holds en/index.html wins, so a build tree's data/help
  // is preferred over an installed one when both exist.
  for (const char* relative : {"../data/help", "../share/vortel/help", "data/help"}) {
    const QString folder = QDir::cleanPath(dir.filePath(QString::fromLatin1(relative)));
    if (QFileInfo::exists(folder + QStringLiteral("/en/index.html"))) return folder;
  }
  return {};
}

QUrl HelpUrl(int helpContext, int language, const QString& helpFolder) {
  if (helpFolder.isEmpty()) return {};
  const QString page = Qs(HelpPage(helpContext));
  // For context 5 and language 1, this checks ru/rules.html, then en/rules.html.
  for (const std::string_view folder : {HelpLanguageFolder(language), std::string_view("en")}) {
    const QString file = helpFolder + QLatin1Char('/') + Qs(folder) + QLatin1Char('/') + page;
    if (QFileInfo::exists(file)) return QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
  }
  return {};
}

bool OpenHelpIn(const QString& helpFolder, int helpContext, int language, MessageSink* messages) {
  const QUrl url = HelpUrl(helpContext, language, helpFolder);
  // An empty help folder and a page found in neither language both end here with the help-missing
  // text.
  if (url.isEmpty()) {
    if (messages) messages->Error(std::string(Text(PeripheryText::kHelpNotFound, language)));
    return false;
  }
  if (!QDesktopServices::openUrl(url)) {
    if (messages) {
      messages->Error(std::string(Text(PeripheryText::kBrowserFailed, language)) + "\n" +
                      url.toLocalFile().toStdString());
    }
    return false;
  }
  return true;
}

bool OpenHelp(int helpContext, int language, MessageSink* messages) {
  // The search starts from the directory of the running executable.
  return OpenHelpIn(FindHelpFolder(QCoreApplication::applicationDirPath()), helpContext, language, messages);
}

}  // namespace vortel::app
