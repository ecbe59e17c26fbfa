/*
 * Checks how a label's text is translated, refreshed and fitted to its box. The fixture writes a
 * small Korean and English table and starts in English; each test then builds labels carrying a
 * UiLan and changes their text, language or size. A translation can be found by key, by node name,
 * or by the Korean text that code writes.
 */
#include "widgets/ui_lan.h"

#include "content/lan.h"
#include "widgets_fixture.h"

namespace cindervale::test {
namespace {

using namespace ui;

class UiLanTest : public ComponentsTest {
 protected:
  UiLanTest() {
    WriteAsset("Localization/language.csv",
               "Key,Korean,English\nMenu.Go,도전,Challenge\nMenu.Long,긴,WWWWWWWWWWWW\n"
               "Menu.Words,말,Go on to the next big stage\n");
    Lan::SetLanguage(GameLanguage::English, false);
  }

  // Builds a 200 by 60 label at font size 40. With no key given, the node's name may serve as one,
  // which is why tests that want neither use the name "Text".
  TextLabel& Label(std::string_view name, std::string_view key = "") {
    const std::string json =
        R"({"components": {"Rect": {"size": [200, 60]}, "Text": {"size": 40}, "UiLan": {"key": ")" + std::string(key) +
        R"("}}, "name": ")" + std::string(name) + R"("})";
    return *Build(json).Get<TextLabel>();
  }
};

TEST_F(UiLanTest, WhatCodeWritesIsTranslatedWithinTheFrameAndFollowsTheLanguage) {
  TextLabel& label = Label("Text");
  // The second pass writes the same source text over its own translation, which must be noticed
  // and translated again.
  for (int writes = 0; writes < 2; ++writes) {
    label.SetText("도전");
    Step();
    EXPECT_EQ(label.Text(), "Challenge");
  }
  Lan::ToggleLanguage();
  EXPECT_EQ(label.Text(), "도전");

  // The language changes while the label is inactive, so activation has to bring the text up to
  // date.
  label.GetNode().SetActive(false);
  Lan::ToggleLanguage();
  label.GetNode().SetActive(true);
  EXPECT_EQ(label.Text(), "Challenge");
}

TEST_F(UiLanTest, AClearedTextStaysClear) {
  TextLabel& label = Label("Text");
  label.SetText("도전");
  Step();
  label.SetText("");
  // Neither a refresh nor a language change may bring back the text remembered from before the
  // clearing.
  label.GetNode().Get<UiLan>()->Refresh();
  Lan::ToggleLanguage();
  EXPECT_EQ(label.Text(), "");
}

TEST_F(UiLanTest, AKeyOrANodeNamedLikeOneSuppliesTheText) {
  EXPECT_EQ(Label("Menu.Go").Text(), "Challenge");

  TextLabel& keyed = Label("Text", "Menu.Go");
  // Text missing from the table is left as written, even on a label with a key, until Refresh puts
  // the keyed text back.
  keyed.SetText("Challenge...");
  Step();
  EXPECT_EQ(keyed.Text(), "Challenge...");
  keyed.GetNode().Get<UiLan>()->Refresh();
  EXPECT_EQ(keyed.Text(), "Challenge");
}

TEST_F(UiLanTest, FittingShrinksOnlyTheTranslationThatIsTooWide) {
  TextLabel& label = Label("Text", "Menu.Long");
  UiLan& localized = *label.GetNode().Get<UiLan>();
  localized.FitToAuthoredRect();
  localized.Refresh();
  // The long word is shrunk to 98% of the frame, 196 of 200, on a single line.
  EXPECT_NEAR(label.PreferredSize(label.Text()).x, 200 * 0.98, 0.5);
  EXPECT_FALSE(label.Wraps());

  Lan::ToggleLanguage();
  // The short Korean text fits, so the authored size and wrapping return.
  EXPECT_EQ(label.FontSize(), 40);
  EXPECT_TRUE(label.Wraps());
}

TEST_F(UiLanTest, FittingToTheBoxKeepsTheLinesAndFollowsTheBox) {
  TextLabel& label = Label("Text", "Menu.Words");
  UiLan& localized = *label.GetNode().Get<UiLan>();
  localized.FitToRect();
  const TextLayout& squeezed = label.Layout();
  // Unlike fitting to the authored rect, this keeps wrapping on and shrinks the font until two or
  // more lines fit in the height of 60.
  EXPECT_TRUE(label.Wraps());
  EXPECT_LT(label.FontSize(), 40);
  EXPECT_GE(squeezed.lineCount, 2);
  EXPECT_FALSE(squeezed.truncated);
  EXPECT_LE(squeezed.size.y, 60);

  // No Refresh is called: the changed box alone must lead to a new fit.
  label.GetRect().SetSizeDelta({2000, 60});
  Step();
  EXPECT_EQ(label.FontSize(), 40);
  EXPECT_EQ(label.Layout().lineCount, 1);

  // A box that changes because the one around it does.
  CanvasRect& around = CanvasRect::Create("Around", *label.GetNode().Parent());
  around.SetSizeDelta({2000, 60});
  label.GetNode().SetParent(&around.GetNode());
  // Stretched, the label takes its size from the parent, so the later change to around resizes it
  // without touching its own rect settings.
  label.GetRect().Stretch();
  Step();
  EXPECT_EQ(label.FontSize(), 40);
  around.SetSizeDelta({200, 60});
  Step();
  EXPECT_LT(label.FontSize(), 40);
  EXPECT_FALSE(label.Layout().truncated);
}

}  // namespace
}  // namespace cindervale::test
