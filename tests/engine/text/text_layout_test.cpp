/*
 * Lays out short texts in boxes and checks where lines break, what is cut, how text is sized and
 * aligned, and how tags and odd input are treated. Box widths are mostly measured from a sample
 * string with the same font and style, so the expectations do not depend on the font's actual
 * metrics. Changing the style therefore affects both the measuring and the layout that follow it,
 * and the order of those statements matters. The comparisons of lines rebuild them from the placed
 * characters.
 */
#include "engine/text/text_layout.h"

#include <random>

#include "engine/core/format.h"
#include "engine/io/resources.h"
#include "engine/text/font.h"
#include "engine/text/font_face.h"
#include "support/engine_fixture.h"

namespace cindervale::engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TextLayoutTest : public test::EngineTest {
 protected:
  TextLayout Set(std::string_view text, const Vec2& box) { return LayOutText(text, *font, style, box); }
  double WidthOf(std::string_view text) { return MeasureText(text, *font, style).x; }

  // Recovers the lines by starting a new one whenever a character's baseline height differs from
  // that of the character before it. The comparison is exact, so characters on one line must share
  // the very same y.
  static std::vector<std::string> LinesOf(const TextLayout& layout) {
    std::vector<TextLayout> lines;
    for (const PlacedCharacter& character : layout.characters) {
      if (lines.empty() || lines.back().characters.back().origin.y != character.origin.y) lines.emplace_back();
      lines.back().characters.push_back(character);
    }
    std::vector<std::string> texts;
    texts.reserve(lines.size());
    for (const TextLayout& line : lines) texts.push_back(line.PlainText());
    return texts;
  }

  std::shared_ptr<Font> font = Font::Default();
  TextStyle style{.size = 40};
};

TEST_F(TextLayoutTest, WrapsBetweenWordsAndSplitsOnlyAWordThatIsTooWide) {
  // The box has room for the first syllable of the third word, yet the word moves down whole. The
  // space before a break stays on the upper line, and a newline belongs to the line it ends.
  EXPECT_THAT(LinesOf(Set("무기 칸이 가득 찼어요", {WidthOf("무기 칸이 가"), 500})),
              ElementsAre("무기 칸이 ", "가득 찼어요"));
  EXPECT_THAT(LinesOf(Set("Draw a gun\n\nnow", {WidthOf("Draw a"), 500})),
              ElementsAre("Draw a ", "gun\n", "\n", "now"));
  EXPECT_THAT(LinesOf(Set("가가가가가", {WidthOf("가가"), 500})), ElementsAre("가가", "가가", "가"));
  // Each line takes at least one character even when none fits; otherwise layout in a box of zero
  // width could not advance.
  EXPECT_THAT(LinesOf(Set("가가", {0, 0})), ElementsAre("가", "가"));
  style.wrap = false;
  EXPECT_EQ(Set("Draw a gun", {10, 500}).lineCount, 1);
}

TEST_F(TextLayoutTest, APathBreaksOnlyAfterASlashThatFitsItsLineAndInsideANameTooWide) {
  const double width = WidthOf("가/가 가");
  EXPECT_THAT(LinesOf(Set("가/가 가가가", {width, 500})), ElementsAre("가/가 ", "가가가")) << "by default";
  style.breakAfter = "/";
  // Naming a break character replaces the spaces as places to break. What follows the slash is
  // then one name, space included, and is split only because it is wider than the line.
  EXPECT_THAT(LinesOf(Set("가/가 가가가", {width, 500})), ElementsAre("가/", "가 가가", "가"));
  const double narrow = WidthOf("가가가/");
  const TextLayout path = Set("/가가가가가가/가", {narrow, 500});
  // The six syllables and their slash do not fit one line, so the name starts after the first
  // slash and is split where the width runs out, three and three.
  EXPECT_THAT(LinesOf(path), ElementsAre("/", "가가가", "가가가/", "가"));
  EXPECT_EQ(path.PlainText(), "/가가가가가가/가");
  EXPECT_LE(path.size.x, narrow);
}

TEST_F(TextLayoutTest, ASplitLetsSpacesHangAndKeepsWhatReadsAsOneCharacterWhole) {
  for (const char* breakAfter : {"/", ""}) {
    style.breakAfter = breakAfter;
    SCOPED_TRACE(Format("breaking after \"{0}\"", breakAfter));
    // The box is exactly as wide as the word, so the space after it lies beyond the edge. It must
    // neither push the word down nor start the next line.
    EXPECT_THAT(LinesOf(Set("abcdef ghi", {WidthOf("abcdef"), 500})), ElementsAre("abcdef ", "ghi"));
    EXPECT_THAT(LinesOf(Set("/abc/  def", {WidthOf("/abc/"), 500})), ElementsAre("/abc/  ", "def"));
  }

  // The box is as wide as the fitting text, which ends partway through a cluster. A split by code
  // point would leave that part on the upper line, while the expected lines move the cluster as a
  // unit, even when it is wider than the box.
  struct Whole {
    const char* what;
    std::string text;
    std::string fitting;
    std::vector<std::string> lines;
  };
  // A flag is a pair of regional indicators, the family is three emoji held together by zero-width
  // joiners, and the syllable is a leading consonant, a vowel and a final consonant.
  const std::string flag = "\U0001F1F0\U0001F1F7";
  const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
  const std::string hangulInJamo = "\u1112\u1161\u11AB";
  const Whole wholes[] = {
      {"a flag", "가" + flag, "가\U0001F1F0", {"가", flag}},
      {"a flag wider than its line", flag + flag, "\U0001F1F0", {flag, flag}},
      {"emoji joined into one", "가" + family, "가\U0001F468\u200D\U0001F469", {"가", family}},
      {"a letter and the vowel sign that follows it", "가\u0915\u093F", "가\u0915", {"가", "\u0915\u093F"}},
      {"a syllable spelt in jamo", "가" + hangulInJamo, "가\u1112\u1161", {"가", hangulInJamo}},
      {"a slash with a mark on it", "가/\u0301가", "가/", {"가/\u0301", "가"}},
  };
  for (const char* breakAfter : {"/", ""}) {
    style.breakAfter = breakAfter;
    for (const Whole& whole : wholes) {
      SCOPED_TRACE(Format("{0}, breaking after \"{1}\"", whole.what, breakAfter));
      EXPECT_THAT(LinesOf(Set(whole.text, {WidthOf(whole.fitting), 500})), testing::ElementsAreArray(whole.lines));
    }
  }
}

TEST_F(TextLayoutTest, AnEllipsisStandsForWhatIsCutButNeverForTheFirstLine) {
  style.overflow = TextOverflow::Ellipsis;
  const double width = WidthOf("one two three");
  // A height of 1 is too low for any line, yet the first is shown whole and without an ellipsis.
  EXPECT_EQ(Set("one two three", {width, 1}).PlainText(), "one two three");
  EXPECT_EQ(Set("one\ntwo\nthree", {width, 96}).PlainText(), "one\ntwo…") << "two lines of at most 1.2 em";

  style.wrap = false;
  const TextLayout cut = Set("one two three four", {width, 50});
  EXPECT_TRUE(cut.truncated);
  EXPECT_THAT(cut.PlainText(), testing::AllOf(testing::StartsWith("one two"), testing::EndsWith("…")));
  EXPECT_LE(cut.size.x, width);
  // The width would admit half of the flag and the ellipsis. The whole flag goes instead, as a
  // lone indicator would show as something else.
  EXPECT_EQ(Set("가\U0001F1F0\U0001F1F7가", {WidthOf("가\U0001F1F0…"), 50}).PlainText(), "가…") << "never half a flag";
}

TEST_F(TextLayoutTest, AutoSizeTakesTheLargestSizeThatFits) {
  // The width has to be measured at size 40 before the style is replaced. Half of it then calls
  // for about size 20, and a box of width 5 stops at the minimum of 12 although the text still
  // overflows.
  const double width = WidthOf("Stage 1234");
  style = {.wrap = false, .autoSize = true, .minSize = 12, .maxSize = 40};
  EXPECT_EQ(Set("Stage 1234", {width, 100}).fontSize, 40);
  EXPECT_NEAR(Set("Stage 1234", {width / 2, 100}).fontSize, 20, 0.3);
  EXPECT_EQ(Set("Stage 1234", {5, 100}).fontSize, 12);
}

TEST_F(TextLayoutTest, AlignsInTheBoxWithoutCountingTheLastSpacing) {
  style.characterSpacing = 10;
  style.align = TextAlign::BottomRight;
  // Index 1 is the B. Its advance must end at the box's right edge, so neither the trailing space
  // nor the spacing after the B counts towards the width.
  const PlacedCharacter last = Set("AB ", {300, 200}).characters[1];
  EXPECT_NEAR(last.origin.x + last.glyph->advance * 40, 300, 1e-9);
  EXPECT_NEAR(last.origin.y, font->Descent() * 40, 1e-9);
  style.align = TextAlign::Center;
  EXPECT_NEAR(Set("AB", {300, 200}).characters[0].origin.x, 150 - WidthOf("AB") / 2, 1e-9);
}

TEST_F(TextLayoutTest, TagsNestAndMalformedOnesAreShown) {
  const auto characters = Set("a<color=#FF0000>b<size=52>c</size>d</color>e", {900, 900}).characters;
  ASSERT_EQ(characters.size(), 5u);
  EXPECT_EQ(characters[2].size, 52);
  // Closing the size tag brings back 40 but leaves the enclosing colour in force.
  EXPECT_EQ(characters[3].size, 40);
  EXPECT_EQ(characters[3].color, Color::Hex(0xFF0000));
  EXPECT_FALSE(characters[4].color);

  for (const char* text :
       {"<color=#GG0000>x", "<size=-3>x", "<size=1e99>x", "<size=>", "x</size>", "1 < 2 > 0", "<", "<b>"}) {
    EXPECT_EQ(Set(text, {900, 900}).PlainText(), text);
  }
}

TEST_F(TextLayoutTest, SurvivesAnyBytes) {
  constexpr std::string_view Pieces[] = {"<size=9>", "</size>",  "<color=", ">",  "\n",     " ",
                                         "\xFF",     "\xE1\x80", "가",      "\t", {"\0", 1}};
  // A fixed seed makes every run produce the same texts, so a failing round can be repeated.
  std::mt19937 random(1);
  for (int round = 0; round < 400; ++round) {
    std::string text;
    for (int i = round % 12; i > 0; --i) text += Pieces[random() % std::size(Pieces)];
    style = {.wrap = round % 3 == 0, .overflow = TextOverflow(round % 2), .autoSize = round % 5 == 0};
    // The width runs from -20 to 100 and the height from 0 to 100, so negative and empty boxes are
    // covered too.
    const TextLayout layout = Set(text, {round % 7 * 20 - 20, round % 11 * 10});
    // One check covers both values, since an infinity or a NaN in either makes the sum non-finite.
    EXPECT_TRUE(std::isfinite(layout.size.x + layout.size.y));
  }
}

TEST_F(TextLayoutTest, FallsBackForUndrawnGlyphsAndReportsThoseNoFontHas) {
  const FontFace* own = font->Find(U'가')->face;
  for (const char32_t borrowed : {U'똠', U'×', U'▶', U'✓', U'∞', U'₩'}) {
    const Glyph* glyph = font->Find(borrowed);
    ASSERT_TRUE(glyph && glyph->hasInk) << static_cast<int>(borrowed);
    EXPECT_NE(glyph->face, own) << static_cast<int>(borrowed);
  }

  // Even a character that no font has gets a glyph. Its second occurrence and the invisible
  // direction mark between the two add no entries to the log.
  EXPECT_TRUE(Set("\u0E01\u200E\u0E01", {900, 900}).characters[0].glyph);
  EXPECT_THAT(log.Take(LogLevel::Missing), ElementsAre(HasSubstr("U+0E01")));
}

TEST_F(TextLayoutTest, ABrokenFontFileIsLoggedAndItsFallbacksServe) {
  WriteAsset("Fonts/Junk.ttf", "not a font");
  WriteAsset("Fonts/Junk.json", R"({"file": "Fonts/Junk.ttf", "fallbacks": ["Fonts/Hangul"]})");
  EXPECT_TRUE(Resources::Load<Font>("Fonts/Junk")->HasCharacter(U'가'));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Junk.ttf")));
}

}  // namespace
}  // namespace cindervale::engine
