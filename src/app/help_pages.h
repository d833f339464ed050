#pragma once
// The program's help: HTML pages shipped in data/help/<language>/ and
// opened in the user's web browser at the page that fits the window's help
// context. Languages without their own pages get the English ones.

#include <QString>
#include <QUrl>

#include <string_view>

#include "message_sink.h"

namespace vortel::app {

// The window's help contexts.
inline constexpr int kHelpMenu = 1;
inline constexpr int kHelpAfterDeal = 2;
inline constexpr int kHelpPlay = 5;
inline constexpr int kHelpEndOfDeal = 10;
// Pages the program opens from elsewhere: the network panel's "?" button
// and the Options dialog.
inline constexpr int kHelpNetwork = 20;
inline constexpr int kHelpOptions = 30;

// "rules.html" and so on; the contents page for a context without a page.
std::string_view HelpPage(int helpContext);

// The folder of a language's pages: "en", "ru", "de", ...
std::string_view HelpLanguageFolder(int language);

// The help folder that belongs to a program in `programDir`: data/help of
// the build tree (bin/../data/help), of an installation
// (bin/../share/vortel/help) or beside the program. Empty when none holds
// the English contents page.
QString FindHelpFolder(const QString& programDir);

// The page of the context in the language, or the English page when the
// language has none; an empty URL when `helpFolder` lacks even that.
QUrl HelpUrl(int helpContext, int language, const QString& helpFolder);

// Opens the page in the browser. A missing help folder or a browser that
// cannot be started is reported through `messages`; false then.
bool OpenHelp(int helpContext, int language, MessageSink* messages = nullptr);
bool OpenHelpIn(const QString& helpFolder, int helpContext, int language, MessageSink* messages = nullptr);

}  // namespace vortel::app
