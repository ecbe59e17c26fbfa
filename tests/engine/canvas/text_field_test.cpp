/*
 * Checks a text field from the first tap to the submitted text. Tests feed characters, composed
 * syllables and keys, step, and compare the stored text with what the label shows. Typing counts
 * only while the field is active, and a tap elsewhere or hiding the node ends it.
 */
#include "engine/canvas/text_field.h"

#include "engine/canvas/canvases.h"
#include "engine/canvas/text_label.h"
#include "engine/input/input.h"
#include "support/canvas_fixture.h"

namespace cindervale::engine {
namespace {

class TextFieldTest : public test::CanvasTest {
 protected:
  void Type(std::string_view text) {
    InputFeed::Type(text);
    Step();
  }
  void Hit(Key key) {
    InputFeed::PressKey(key);
    Step();
  }
  // Reads what the label lays out, not the stored text, so a syllable still being composed counts
  // too.
  std::string Shown() { return field.Label()->Layout().PlainText(); }

  TextField& field = *Build(R"({"name": "Field", "components": {"Rect": {"size": [300, 80]}, "Image": {},
      "TextField": {"viewport": "View", "label": "View/Text", "placeholder": "View/Hint", "limit": 5}},
    "children": [{"name": "View", "components": {"Rect": {"stretch": [10, 0, 10, 0]}}, "children": [
      {"name": "${id}", "each": [{"id": "Text"}, {"id": "Hint"}],
       "components": {"Rect": {"stretch": [0, 0, 0, 0]}, "Text": {}}}]}]})")
                          .Get<TextField>();
};

TEST_F(TextFieldTest, TypesOnlyBetweenATapOnItAndATapElsewhere) {
  Type("no");
  EXPECT_TRUE(Canvases::IsVisible(*field.Placeholder()));
  Tap(CenterOf("Field"));
  EXPECT_TRUE(Input::TypingArea());
  Type("a\n냥c");
  Hit(Key::Left);
  Hit(Key::Backspace);
  Type("12345");
  // The newline is dropped, Backspace removes the whole syllable before c, and the limit of 5
  // leaves room for three of the five digits.
  EXPECT_EQ(Shown(), "a123c");
  EXPECT_FALSE(Canvases::IsVisible(*field.Placeholder()));

  Tap({1, 1});
  EXPECT_FALSE(Input::TypingArea());
  Hit(Key::Backspace);
  EXPECT_EQ(field.Text(), "a123c");
}

TEST_F(TextFieldTest, TheSyllableBeingComposedIsShownAndKept) {
  field.Activate();
  InputFeed::Compose("고");
  Step();
  EXPECT_EQ(Shown(), "고");
  InputFeed::Type("고");
  InputFeed::Compose("양");
  // Backspace while 양 is being composed must not delete the 고 already typed.
  Hit(Key::Backspace);
  EXPECT_EQ(Shown(), "고양");
  Tap({1, 1});
  EXPECT_EQ(field.Text(), "고양");
}

TEST_F(TextFieldTest, TypingReplacesTheOldTextUnlessTheCaretWasPlacedFirst) {
  field.SetText("old");
  field.Activate();
  Type("new");
  EXPECT_EQ(field.Text(), "new");

  field.Deactivate();
  // Taps at the left edge put the caret before the text, so the next letter is inserted there.
  const Vec2 start = ScreenRectOf("View").min + Vec2(1, 5);
  Tap(start);
  Tap(start);
  Type("a");
  EXPECT_EQ(field.Text(), "anew");
}

TEST_F(TextFieldTest, AnIntegerFieldSubmitsOnEnter) {
  std::vector<std::string> submitted;
  field.Submitted.Subscribe([&](const std::string& text) { submitted.push_back(text); });
  field.SetContent(FieldContent::Integer);
  field.Activate();
  // Fed without a step, so text and Enter arrive together; the x and the second minus are refused.
  InputFeed::Type("-1x-2");
  Hit(Key::Enter);
  EXPECT_THAT(submitted, testing::ElementsAre("-12"));
  EXPECT_FALSE(field.IsTyping());
}

TEST_F(TextFieldTest, ALongTextSlidesToKeepTheCaretInViewAndTagsAreLiteral) {
  // A limit of 0 means no limit.
  field.SetCharacterLimit(0);
  field.Activate();
  Type("<size=99>a very long name indeed");
  EXPECT_EQ(Shown(), "<size=99>a very long name indeed");
  EXPECT_NEAR(ScreenRectOf("Caret").max.x, ScreenRectOf("View").max.x, 1e-6);
  Hit(Key::Home);
  EXPECT_NEAR(ScreenRectOf("Caret").min.x, ScreenRectOf("View").min.x, 1e-6);

  Named("Field").SetActive(false);
  // Typing must end at once, without a step.
  EXPECT_FALSE(Input::TypingArea());
}

}  // namespace
}  // namespace cindervale::engine
