/*
 * Drives buttons, popups and motion components with simulated presses and elapsed time, then
 * checks clicks, scales and fades. Each test builds its nodes from JSON or a template, sends
 * pointer input at a screen position, and lets RunFor or Step advance the components. Checks made
 * straight after SetActive, with no frame between, require the component to act during activation
 * or deactivation itself.
 */
#include "widgets/runtime_popup_backdrop_dismiss.h"
#include "widgets/runtime_scale_pop.h"
#include "widgets/ui_motion.h"
#include "widgets/ui_upgrade_success_feedback.h"
#include "widgets_fixture.h"

namespace cindervale::test {
namespace {

using namespace ui;

using InputComponentsTest = ComponentsTest;

TEST_F(InputComponentsTest, AHeldButtonRepeatsAndItsReleaseAddsNothing) {
  Build(R"({"name": "Card", "components": {"Rect": {}, "Image": {}, "RuntimeAutoRepeatButton": {}}})");
  int clicks = 0;
  The<Button>("Card").Clicked.Subscribe([&] { ++clicks; });

  // Holding for 0.3 s gives the one click of the press, 1.1 s adds five repeats, and a release
  // with no time passed still gives one click.
  for (const auto& [seconds, expected] : {std::pair{0.3, 1}, {1.1, 6}, {0.0, 1}}) {
    clicks = 0;
    Press(CenterOf("Card"));
    RunFor(seconds);
    Release(CenterOf("Card"));
    EXPECT_EQ(clicks, expected) << seconds;
  }

  clicks = 0;
  Press(CenterOf("Card"));
  // Repeats have not begun at 0.45 s. The pointer then leaves without being released, so a hold
  // that survived would add clicks during the next second.
  RunFor(0.45);
  MoveTo({1, 1});
  RunFor(1);
  EXPECT_EQ(clicks, 1) << "Sliding off ends the hold.";
}

TEST_F(InputComponentsTest, APressOnTheContentThatEndsOnTheBackdropDoesNotDismiss) {
  Node& backdrop = Build(R"({"components": {"Rect": {"stretch": [0, 0, 0, 0]}, "Image": {},
      "RuntimePopupBackdropDismiss": {}}, "children": [{"name": "Content", "components": {"Rect": {}, "Image": {}}}]})");
  int dismissals = 0;
  backdrop.Get<RuntimePopupBackdropDismiss>()->Initialize([&] { ++dismissals; });

  // Where the press began decides: this release lands on the backdrop at the same point as the
  // later tap, but only the tap both starts and ends there.
  Press(CenterOf("Content"));
  Release({5, 5});
  EXPECT_EQ(dismissals, 0);
  Tap({5, 5});
  EXPECT_EQ(dismissals, 1);
}

TEST_F(InputComponentsTest, ARestartedPopEndsAtTheFirstRestingScale) {
  Node& card = Build(R"({"scale": 2})");
  for (int pops = 0; pops < 2; ++pops) {
    // The second Play starts while the card is still enlarged. If it took that scale as the
    // resting one, the peak would be 2 * PeakScale * PeakScale and the card would not return to 2.
    RuntimeScalePop::Play(&card);
    RunFor(0.1);
    EXPECT_NEAR(card.LocalScale().x, 2 * RuntimeScalePop::PeakScale, 0.01);
  }
  RunFor(0.2);
  EXPECT_EQ(card.LocalScale(), Vec3(2));
  // A finished pop removes its own component from the node.
  EXPECT_EQ(card.Get<RuntimeScalePop>(), nullptr);
}

TEST_F(InputComponentsTest, AButtonSqueezesAboutItsCentreAndAlwaysReturnsToRest) {
  Node& button = Build(R"({"name": "Go", "components": {"Rect": {"top": [100, 100, 400, 200], "pivot": [0, 0]},
      "Image": {}, "Button": {}, "UiMotion": {"catalog": {"softButton": {"PressScale": 0.3}}}}})");
  const Rect resting = ScreenRectOf("Go");

  Press(resting.Center());
  RunFor(0.1);
  // The catalogue asks for 0.3, but the squeeze stops at 0.5.
  EXPECT_NEAR(button.LocalScale().x, 0.5, 1e-9);
  // With the pivot in a corner, halving the scale alone would shift the centre by a quarter of the
  // button's size, so the motion has to move the node as well.
  EXPECT_LT(Length(CenterOf("Go") - resting.Center()), 1e-6);
  Release(resting.Center());
  RunFor(0.2);
  EXPECT_EQ(ScreenRectOf("Go"), resting);

  Press(resting.Center());
  // Deactivating during a press must restore the resting pose at once, since no later frame is
  // run.
  button.SetActive(false);
  EXPECT_EQ(ScreenRectOf("Go"), resting);
}

TEST_F(InputComponentsTest, APanelPopsOpenEachTimeItIsShown) {
  Node& frame = Build(R"({"template": "UI/Parts/Frame"})");
  for (int shown = 0; shown < 2; ++shown) {
    frame.SetActive(true);
    // Read before any frame runs, so the small, faint starting pose has to be set on activation.
    // The second pass proves that the pop replays.
    EXPECT_LT(frame.LocalScale().x, 1);
    EXPECT_LT(frame.Get<FadeGroup>()->Alpha(), 0.5);
    RunFor(0.3);
    EXPECT_EQ(frame.LocalScale(), Vec3(1));
    EXPECT_EQ(frame.Get<FadeGroup>()->Alpha(), 1);
    frame.SetActive(false);
  }
}

TEST_F(InputComponentsTest, AMotionSetUpFromCodeMovesItsTargetOnlyOnItsTrigger) {
  Node& button = Build(R"({"name": "Go", "components": {"Rect": {"top": [100, 100, 400, 200]}, "Image": {},
      "Button": {}}, "children": [{"name": "Face", "components": {"Rect": {}}}]})");
  Node& face = *button.Find("Face");
  auto& motion = button.GetOrAdd<UiMotion>();
  motion.ConfigureButton(std::make_shared<UiMotionCatalog>(), UiButtonMotionStyle::Snappy, face.Get<CanvasRect>());
  // Showing the button again must not play a button style, which waits for a press.
  button.SetActive(false);
  button.SetActive(true);
  EXPECT_EQ(face.LocalScale(), Vec3(1));

  Press(ScreenRectOf("Go").Center());
  RunFor(0.1);
  EXPECT_NEAR(face.LocalScale().x, UiMotionCatalog::FallbackSnappyButton.PressScale, 1e-9);
  EXPECT_EQ(button.LocalScale(), Vec3(1));
  Release(ScreenRectOf("Go").Center());
  RunFor(0.5);
  EXPECT_EQ(face.LocalScale(), Vec3(1));

  auto& fade = button.GetOrAdd<FadeGroup>();
  // With no target given, the popup motion scales the button's own node. It also replaces the
  // earlier set-up, so Face stays at rest.
  motion.ConfigurePopup(std::make_shared<UiMotionCatalog>(), UiPopupMotionStyle::Pop, nullptr, &fade);
  button.SetActive(false);
  button.SetActive(true);
  EXPECT_LT(button.LocalScale().x, 1);
  EXPECT_LT(fade.Alpha(), 0.5);
  RunFor(0.5);
  EXPECT_EQ(button.LocalScale(), Vec3(1));
  EXPECT_EQ(fade.Alpha(), 1);
  EXPECT_EQ(face.LocalScale(), Vec3(1));
}

TEST_F(InputComponentsTest, AHeldCardKeepsOneStreamOfArrowsThatOutlivesTheRelease) {
  Build(R"({"template": "UI/Hud/UpgradeCard", "name": "Card", "components": {"Rect": {"anchor": [0.5, 0.5]}}})");
  auto& feedback = The<UiUpgradeSuccessFeedback>("Card");
  The<Button>("Card").Clicked.Subscribe([&] { feedback.Play(); });

  Press(CenterOf("Card"));
  RunFor(1);
  ASSERT_FALSE(feedback.ArrowParticles()->Particles().empty());
  // The held button calls Play again on each repeat. A first particle older than two intervals
  // shows that those calls did not restart the stream.
  EXPECT_GT(feedback.ArrowParticles()->Particles().front().age, 2 * RuntimeAutoRepeatButton::RepeatInterval);

  Release(CenterOf("Card"));
  Step();
  EXPECT_TRUE(feedback.ArrowParticles()->IsPlaying());
  RunFor(0.6);
  EXPECT_FALSE(feedback.ArrowParticles()->IsPlaying());
  EXPECT_EQ(feedback.SuccessFlash()->GetColor().a, 0);
  EXPECT_EQ(Named("Card").LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace cindervale::test
