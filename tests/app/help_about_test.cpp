/*
 * Checks the help pages and the About dialog. It tests which page each help context and language
 * maps to, with English as the fallback, and that every shipped page exists with working links and
 * anchors. It also tests where the build puts the pages, how OpenHelp and OpenHelpIn report
 * success or failure, and what the About dialog shows. A Browser object takes the place of the
 * browser by catching the file URLs that QDesktopServices would open, and Messages collects the
 * error texts.
 */
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "about_dialog.h"
#include "help_pages.h"
#include "word_table.h"

namespace vortel::app {
namespace {

// Adjacent literals are joined, so VORTEL_SOURCE_DIR must expand to a string literal naming the
// source tree.
const QString kSourceHelp = QStringLiteral(VORTEL_SOURCE_DIR "/data/help");

// Records each error text so tests can count and search them.
struct Messages : MessageSink {
  void Error(const std::string& text) override { errors.push_back(text); }
  std::vector<std::string> errors;
};

// Stands in for the browser: QDesktopServices hands file URLs to it.
class Browser : public QObject {
  Q_OBJECT
 public:
  // The handler is looked up by slot name, so open must stay a public slot. The destructor
  // unregisters it so that later tests do not reach a destroyed object.
  Browser() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
  ~Browser() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
  std::vector<QUrl> opened;
 public slots:
  void open(const QUrl& url) { opened.push_back(url); }
};

// Keeps the last two path parts, for example .../help/ru/rules.html gives ru/rules.html.
QString PageOf(const QUrl& url) {
  const QStringList parts = url.toLocalFile().split(QLatin1Char('/'));
  return parts.mid(parts.size() - 2).join(QLatin1Char('/'));
}

TEST(Help, EachContextOpensItsPageInTheLanguageOrInEnglish) {
  struct Case {
    int context;
    int language;
    const char* page;
  };
  // The German and Korean rows get English pages, context 0 gives the index, and the unknown
  // context 77 with the unknown language 42 falls back to en/index.html.
  const Case cases[] = {
      {kHelpMenu, kEnglish, "en/menus.html"},      {kHelpAfterDeal, kRussian, "ru/table.html"},
      {kHelpPlay, kRussian, "ru/rules.html"},      {kHelpEndOfDeal, kEnglish, "en/scoring.html"},
      {kHelpPlay, kGerman, "en/rules.html"},       {kHelpEndOfDeal, kKorean, "en/scoring.html"},
      {kHelpNetwork, kRussian, "ru/network.html"}, {0, kRussian, "ru/index.html"},
      {77, 42, "en/index.html"},
  };
  for (const Case& c : cases) {
    const QUrl url = HelpUrl(c.context, c.language, kSourceHelp);
    EXPECT_TRUE(url.isLocalFile()) << c.context;
    EXPECT_EQ(PageOf(url), QString::fromLatin1(c.page)) << c.context << " " << c.language;
  }
}

TEST(Help, PageMissingInTheLanguageFallsBackToEnglish) {
  QTemporaryDir dir;
  QDir(dir.path()).mkpath(QStringLiteral("en"));
  QDir(dir.path()).mkpath(QStringLiteral("ru"));
  // The files are left empty; only their existence matters to HelpUrl.
  for (const char* f : {"en/index.html", "en/rules.html", "ru/index.html"}) {
    QFile file(dir.filePath(QString::fromLatin1(f)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  // ru has no rules.html, so English is used, while ru/index.html exists and is kept.
  EXPECT_EQ(PageOf(HelpUrl(kHelpPlay, kRussian, dir.path())), QStringLiteral("en/rules.html"));
  EXPECT_EQ(PageOf(HelpUrl(0, kRussian, dir.path())), QStringLiteral("ru/index.html"));
  // When neither language has the page, the URL is empty.
  EXPECT_TRUE(HelpUrl(kHelpMenu, kRussian, dir.path()).isEmpty());  // no menus page in any language
}

// Every page of every language exists for every context, and no link or
// stylesheet reference points nowhere.
TEST(Help, PagesAreCompleteAndTheirLinksResolve) {
  const QDir root(kSourceHelp);
  const QStringList languages = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  EXPECT_TRUE(languages.contains(QStringLiteral("en")));
  EXPECT_TRUE(languages.contains(QStringLiteral("ru")));
  for (const QString& language : languages) {
    // Context 0 is included because it maps to the index page.
    for (int context : {kHelpMenu, kHelpAfterDeal, kHelpPlay, kHelpEndOfDeal, kHelpNetwork, kHelpOptions, 0}) {
      EXPECT_TRUE(root.exists(language + QLatin1Char('/') + QString::fromUtf8(HelpPage(context).data())))
          << language.toStdString() << " " << context;
    }
    const QDir folder(root.filePath(language));
    for (const QString& page : folder.entryList({QStringLiteral("*.html")})) {
      QFile file(folder.filePath(page));
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      const QString html = QString::fromUtf8(file.readAll());
      EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\">"))) << page.toStdString();
      // Captures relative targets of href and src, skipping any with a colon such as scheme links;
      // for href="rules.html#top", group 1 is rules.html and group 2 is top.
      static const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"#:]+)(?:#([^\"]*))?\""));
      for (auto m = link.globalMatch(html); m.hasNext();) {
        const auto match = m.next();
        // Targets are resolved against the folder of the page that links to them.
        const QString target = folder.filePath(match.captured(1));
        EXPECT_TRUE(QFile::exists(target)) << page.toStdString() << " -> " << match.captured(1).toStdString();
        // The anchor is checked only if the target exists, so a missing file fails once, not
        // twice.
        if (!match.captured(2).isEmpty() && QFile::exists(target)) {
          QFile t(target);
          ASSERT_TRUE(t.open(QIODevice::ReadOnly));
          EXPECT_TRUE(QString::fromUtf8(t.readAll()).contains(QStringLiteral("id=\"%1\"").arg(match.captured(2))))
              << page.toStdString() << " -> #" << match.captured(2).toStdString();
        }
      }
    }
  }
}

TEST(Help, BuildPutsThePagesWhereTheProgramLooks) {
  // Test programs are built into the same folder as the game.
  const QString folder = FindHelpFolder(QCoreApplication::applicationDirPath());
  ASSERT_FALSE(folder.isEmpty());
  EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/help.css")));
  EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/ru/rules.html")));

  QTemporaryDir nowhere;
  // A folder with no help pages yields an empty string.
  EXPECT_TRUE(FindHelpFolder(nowhere.path()).isEmpty());
}

TEST(Help, OpenHelpHandsThePageToTheBrowserOrSaysWhyNot) {
  Browser browser;
  Messages messages;
  EXPECT_TRUE(OpenHelp(kHelpEndOfDeal, kRussian, &messages));
  ASSERT_EQ(browser.opened.size(), 1u);
  EXPECT_EQ(PageOf(browser.opened[0]), QStringLiteral("ru/scoring.html"));
  EXPECT_TRUE(messages.errors.empty());

  QTemporaryDir empty;
  // With no pages found, OpenHelpIn returns false, reports exactly one error and opens nothing, so
  // the browser still holds one URL.
  EXPECT_FALSE(OpenHelpIn(empty.path(), kHelpMenu, kEnglish, &messages));
  ASSERT_EQ(messages.errors.size(), 1u);
  EXPECT_NE(messages.errors[0].find("help pages were not found"), std::string::npos);
  EXPECT_EQ(browser.opened.size(), 1u);
}

TEST(About, ShowsNameVersionAndTheCreditsOfWhatWeUse) {
  QFile source(QStringLiteral(VORTEL_SOURCE_DIR "/data/credits.txt"));
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  // The built-in credits must equal credits.txt exactly, decoded as UTF-8.
  EXPECT_EQ(CreditsText(), QString::fromUtf8(source.readAll()));
  for (const char* name : {"kdegames-card-data-kf5", "gnome-cards-data", "timgm6mb-soundfont", "espeak-ng", "Qt 6",
                           "giflib", "libzip", "FluidSynth"}) {
    EXPECT_TRUE(CreditsText().contains(QString::fromLatin1(name))) << name;
  }

  auto dialog = MakeAboutDialog(kRussian);
  EXPECT_EQ(dialog->windowTitle(), QString::fromStdString(WordTable::TextIn(W1, 29, kRussian)));
  EXPECT_TRUE(dialog->isModal());
  QStringList labels;
  for (const QLabel* label : dialog->findChildren<QLabel*>()) labels << label->text();
  // The version label is in Russian because the dialog was made for kRussian.
  EXPECT_TRUE(labels.contains(QStringLiteral("Версия ") + ProgramVersion())) << labels.join('|').toStdString();
  EXPECT_FALSE(ProgramVersion().isEmpty());
  // The credits box is found by its object name and must be read-only, showing the same text.
  const auto* credits = dialog->findChild<QPlainTextEdit*>(QStringLiteral("credits"));
  ASSERT_NE(credits, nullptr);
  EXPECT_TRUE(credits->isReadOnly());
  EXPECT_EQ(credits->toPlainText(), CreditsText());
}

}  // namespace
}  // namespace vortel::app

#include "help_about_test.moc"
