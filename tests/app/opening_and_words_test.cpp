// The opening picture's title and runners and the window's words in every
// language.
#include <gtest/gtest.h>

#include <set>

#include "opening_picture.h"
#include "painted_pictures.h"
#include "word_texts.h"

namespace vortel::app {
namespace {

TEST(OpeningPicture, TitleLettersStandAtTheirPlaces) {
  const struct {
    const char* title;
    std::vector<int> x;
  } cases[] = {
      // Eight plain letters start at 381 - 13 * 8 = 277, 26 pixels apart.
      {"ABCDEFGH", {277, 303, 329, 355, 381, 407, 433, 459}},
      {"VORTEL", {303, 329, 355, 381, 407, 433}},
      // A wide letter moves the base 5 left and every later letter 8 right.
      {"AWB", {337, 363, 397}},
      // "I" pulls the later letters 12 left, the base 6 right, and itself 3 right.
      {"AIB", {348, 377, 388}},
      {"Q-A", {344, 379, 392}},
  };
  for (const auto& c : cases) EXPECT_EQ(TitleLetterX(QString::fromUtf8(c.title)), c.x) << c.title;
  // Cyrillic Em counts as wide; ten letters at most.
  EXPECT_EQ(TitleLetterX(QString::fromUtf8("AМB"))[2], 337 + 52 + 8);
  EXPECT_EQ(TitleLetterX("ABCDEFGHIJKL").size(), 10u);
}

TEST(OpeningPicture, ColoursMoveOnEveryTenthTickAndRunnersNeverMeet) {
  table::PaintedPictures pictures;
  OpeningPicture opening(pictures);
  opening.Start({"Vortel", "October 18, 2022", "credit"});
  EXPECT_EQ(opening.Title(), "VORTEL");
  EXPECT_EQ(opening.Image().size(), QSize(760, 500));
  const QColor first = opening.LetterColour(1), tenth = opening.LetterColour(10);
  EXPECT_EQ(first, QColor(0x80, 0x00, 0x80));
  for (int i = 0; i < 9; ++i) opening.Tick();
  EXPECT_EQ(opening.LetterColour(1), first);
  opening.Tick();
  EXPECT_EQ(opening.LetterColour(2), first);
  EXPECT_EQ(opening.LetterColour(1), tenth);

  // The four corners at the start, then a whole lap: the runners keep their
  // distances along the frame, so they never meet.
  opening.Start({"Vortel", "", ""});
  EXPECT_EQ(opening.RunnerAt(1), QPoint(155, 68));
  EXPECT_EQ(opening.RunnerAt(2), QPoint(550, 68));
  EXPECT_EQ(opening.RunnerAt(3), QPoint(155, 362));
  EXPECT_EQ(opening.RunnerAt(4), QPoint(550, 362));
  opening.Tick();
  EXPECT_EQ(opening.RunnerAt(1), QPoint(156, 68)) << "clockwise: right along the top";
  EXPECT_EQ(opening.RunnerAt(2), QPoint(550, 69)) << "down the right side";
  EXPECT_EQ(opening.RunnerAt(3), QPoint(155, 361)) << "up the left side";
  EXPECT_EQ(opening.RunnerAt(4), QPoint(549, 362)) << "left along the bottom";
  for (int t = 1; t < kRunnerPathLength; ++t) {
    opening.Tick();
    for (int a = 1; a <= kRunners; ++a)
      for (int b = a + 1; b <= kRunners; ++b) {
        const QPoint d = opening.RunnerAt(a) - opening.RunnerAt(b);
        ASSERT_TRUE(std::abs(d.x()) >= 60 || std::abs(d.y()) >= 70) << "runners " << a << ", " << b << " at tick " << t;
      }
  }
  EXPECT_EQ(opening.RunnerAt(1), QPoint(155, 68)) << "one lap later";
}

TEST(WordTexts, EveryTextInEveryLanguage) {
  using table::TableText;
  for (int language = 0; language < kLanguageCount; ++language) {
    const WordTable words(language);
    const WordTexts texts(words);
    for (int t = 0; t <= static_cast<int>(TableText::kPlayer); ++t) {
      const auto text = static_cast<TableText>(t);
      if (text == TableText::kMenuTagline || text == TableText::kWindowSize) continue;  // no rows
      EXPECT_FALSE(texts.Text(text).isEmpty()) << "text " << t << " language " << language;
      EXPECT_FALSE(texts.Text(text).contains('\r')) << "line breaks become plain ones";
    }
    std::set<QString> captions;
    for (Caption c : {Caption::kToBegin, Caption::kOk, Caption::kNextRound, Caption::kToSumUp, Caption::kExitToMenu})
      captions.insert(texts.ButtonCaption(c));
    EXPECT_EQ(captions.size(), 5u) << "language " << language;
    EXPECT_EQ(texts.ButtonCaption(Caption::kOk), "OK");
  }
  const WordTable russian(kRussian);
  EXPECT_EQ(WordTexts(russian).ButtonCaption(Caption::kToBegin), QString::fromStdString(russian.Text(W2, 8)));
  EXPECT_EQ(WordTexts(russian).Text(TableText::kNewPlayer), QString::fromUtf8("Новый игрок"));
}

}  // namespace
}  // namespace vortel::app
