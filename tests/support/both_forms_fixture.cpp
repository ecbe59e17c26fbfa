/*
 * Runs the whole game for tests that name screen nodes by path: it changes the record, taps, and
 * reads texts back. Each lookup walks the live canvas again, so a path stays usable after a screen
 * is rebuilt.
 */
#include "support/both_forms_fixture.h"

#include <algorithm>
#include <stdexcept>

#include "content/lan.h"
#include "engine/canvas/canvases.h"
#include "ui/screen/widget_access.h"

namespace cindervale::test {

using namespace ui;

void BothFormsTest::Arrange(const Change& change) {
  if (!simulation) {
    Start();
    // The welcome popups are decided on first, while the record is still a beginner's.
    simulation->Wait(0.1);
  }
  // Set before the change runs, so that the change can take it back. Best progress is recorded
  // afterwards, since it depends on the stage and round just set.
  Progress().HasCompletedEarlyTutorial = true;
  change(Progress());
  Progress().RecordBestProgress();
  ASSERT_TRUE(Game().SaveProgress());
  ASSERT_TRUE(Game().ReloadProgress());
  simulation->Step();
}

void BothFormsTest::Tap(std::string_view path) { Play(Format("tap {0}\nwait 0.4", path)); }

Node& BothFormsTest::NodeAt(std::string_view path) {
  Node* node = Ui().CanvasNode();
  for (std::string_view rest = path; !rest.empty();) {
    const std::string_view name = rest.substr(0, rest.find('/'));
    // "Popup/Close" gives "Popup" and drops 6 characters. The last name has no slash after it, and
    // min keeps the cut within the text.
    rest.remove_prefix(std::min(rest.size(), name.size() + 1));
    node = node->FindDescendant(name);
    if (!node) throw std::runtime_error(Format("There is no {0}.", path));
  }
  return *node;
}

std::string BothFormsTest::TextAt(std::string_view path) {
  return Handle(FindLabel(NodeAt(path)))->Layout().PlainText();
}

bool BothFormsTest::IsPressable(std::string_view path) { return Handle(NodeAt(path).Get<Button>())->IsInteractable(); }

void BothFormsTest::ExpectReadable(std::string_view belowPath) {
  const bool english = Lan::CurrentLanguage() == GameLanguage::English;
  for (const TextLabel* label : NodeAt(belowPath).GetAllInChildren<TextLabel>()) {
    if (!Canvases::IsVisible(*label)) continue;
    const std::string text = label->Layout().PlainText();
    SCOPED_TRACE(label->GetNode().Path() + ": " + text);
    EXPECT_FALSE(label->Layout().truncated);
    // The whole text has to match, so "Shop.Title" fails as a raw key while "OK" passes.
    EXPECT_THAT(text, ::testing::Not(::testing::MatchesRegex("[A-Z][A-Za-z]*(\\.[A-Z][A-Za-z]*)+")));
    EXPECT_FALSE(english && Lan::ContainsKorean(text));
  }
}

}  // namespace cindervale::test
