/*
 * Checks that a motion catalogue takes the values an asset names and falls back for the rest, with
 * the cache reset before each load so that the new asset is read.
 */
#include "widgets/ui_motion_catalog.h"

#include "support/engine_fixture.h"

namespace cindervale::test {
namespace {

using namespace ui;

using UiMotionCatalogTest = EngineTest;

TEST_F(UiMotionCatalogTest, AnAssetOverridesWhatItNamesAndEmptySlotsFallBack) {
  UiMotionCatalog::ResetRuntimeCache();
  ASSERT_TRUE(UiMotionCatalog::Default());

  WriteAsset("UI/UiMotionCatalog.json", R"({"softButton": {"PressScale": 0.7}, "emphasisButton": null,
                                            "risePopup": {"Duration": 1}, "playerHitFeedback": null})");
  Restart();
  UiMotionCatalog::ResetRuntimeCache();
  const UiMotionCatalog& catalog = *UiMotionCatalog::Default();
  // Style 9 is not a declared one and resolves to the soft button.
  EXPECT_EQ(catalog.ResolveButton(UiButtonMotionStyle{9}).PressScale, 0.7);
  EXPECT_EQ(catalog.ResolveButton(UiButtonMotionStyle::Emphasis).PressScale, 0.92);
  EXPECT_EQ(catalog.ResolvePopup(UiPopupMotionStyle::Rise).Duration, 1);
  // The asset gives this popup just a Duration, so the offset keeps its default.
  EXPECT_EQ(catalog.ResolvePopup(UiPopupMotionStyle::Rise).StartOffset.y, -52);
  EXPECT_EQ(catalog.ResolvePlayerHitFeedback().PeakAlpha, 0.72);
  // The cache is static and would carry this test's catalogue into later ones.
  UiMotionCatalog::ResetRuntimeCache();
}

}  // namespace
}  // namespace cindervale::test
