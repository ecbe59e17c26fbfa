/*
 * Plays the game through scripted input and checks what the HUD shows: upgrade cards, timer, stage
 * cover, toasts, challenge labels and layout. A test sets launch options, starts with a prepared
 * progress record, advances by script or until a condition holds, and then compares widgets with
 * the game's state. One suite runs in both forms of the screen and in two languages, one runs the
 * built form at two heights, and the last uses the default options. Options and progress must be
 * set before the start, because the screen is created from them.
 */
#include <algorithm>
#include <tuple>

#include "content/lan.h"
#include "content/soft_launch_content.h"
#include "engine/canvas/canvases.h"
#include "engine/canvas/fade_group.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/core/unicode.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "playtest/screen_probe.h"
#include "support/recording_audio_device.h"
#include "support/screen_fixture.h"
#include "ui/screen/authored_binder.h"

namespace cindervale::test {
namespace {

using namespace ui;

/// Every test runs in both forms of the screen and in both languages.
class HudTest : public ScreenTest, public ::testing::WithParamInterface<std::tuple<bool, const char*>> {
 protected:
  HudTest() {
    options.launch.switches.builtUi = std::get<0>(GetParam());
    options.launch.language = std::get<1>(GetParam());
  }

  bool IsEnglish() const { return Lan::CurrentLanguage() == GameLanguage::English; }
  // The target must own a TutorialHandGuide child, since the result of Find is used unchecked.
  // Activity is read through the hierarchy, so a guide under a hidden parent counts as not shown.
  bool HandShowsOn(std::string_view target) const {
    return Named(target).Find("TutorialHandGuide")->IsActiveInHierarchy();
  }

  // Looks at direct children and their own active flags, in child order, so comparing two lists
  // also catches a change of order.
  std::vector<std::string> ShownHudChildren() const {
    std::vector<std::string> names;
    for (const Node* child : Ui().HudRoot()->GetNode().Children()) {
      if (child->IsActiveSelf()) names.push_back(child->Name());
    }
    return names;
  }
};

// Two forms times two languages give four runs of each test, with names such as Built_ko and
// Authored_en.
INSTANTIATE_TEST_SUITE_P(Forms, HudTest, ::testing::Combine(::testing::Bool(), ::testing::Values("ko", "en")),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) ? "Built_" : "Authored_") +
                                  std::get<1>(info.param);
                         });

TEST_P(HudTest, TheHandLeadsANewPlayerToTheFirstUpgrade) {
  Start();
  Play("wait 0.1");
  EXPECT_EQ(Ui().UsesAuthoredHierarchy(), !options.launch.switches.builtUi);
  EXPECT_TRUE(IsShown("Option"));
  for (const char* name : {"Top_Attendance", "Side_무기", "Side_도전", "HudAttackBuff"})
    EXPECT_FALSE(IsShown(name)) << name;
  EXPECT_FALSE(HandShowsOn("Upgrade_0"));

  RunUntil([&] { return HandShowsOn("Upgrade_0"); });
  EXPECT_GE(Progress().Coins, Game().GetUpgradeCost(UpgradeKind::Attack));
  // The hand must give way to an open popup and return when it closes, as the upgrade has still
  // not been bought.
  Play("tap Option");
  EXPECT_FALSE(HandShowsOn("Upgrade_0"));
  Play("back");
  EXPECT_TRUE(HandShowsOn("Upgrade_0"));

  Play("tap Upgrade_0");
  EXPECT_EQ(Progress().AttackLevel, 1);
  // The record counts levels from 0 and the card from 1, so attack level 1 reads Lv.2.
  EXPECT_EQ(TextOf("UpgradeLevel"), "Lv.2");
  EXPECT_FALSE(HandShowsOn("Upgrade_0"));
}

TEST_P(HudTest, AHeldCardBuysUntilTheCoinsRunOutAndThenShowsTheSavings) {
  StartAsRegular([](PlayerProgress& progress) {
    const auto cost = [](int level) { return SoftLaunchContent::UpgradeCost(UpgradeKind::Attack, level); };
    // Pays for exactly three upgrades and leaves half the price of the fourth. The hold must
    // therefore stop at level 3, with the savings bar at about 0.5 of its room.
    progress.Coins = cost(0) + cost(1) + cost(2) + cost(3) / 2;
  });
  EXPECT_TRUE(IsShown("StatBed"));
  Play("hold Upgrade_0 1.2");

  EXPECT_EQ(Progress().AttackLevel, 3);
  EXPECT_FALSE(The<Button>("Upgrade_0").IsInteractable());
  EXPECT_FALSE(IsShown("StatBed"));
  // The bar's full height is the height of its bed less 18, so the ratio has to be taken against
  // that and not against the whole bed.
  const double room = The<CanvasRect>("State_DisabledEmpty").Size().y - 18;
  EXPECT_NEAR(The<CanvasRect>("State_Progress").Size().y / room, 0.5, 0.02);
}

TEST_P(HudTest, ALockedButtonSaysWhatUnlocksIt) {
  StartAsRegular();
  Play("tap Side_환생\nwait 0.3");

  EXPECT_EQ(Ui().ActivePopup(), PopupId::None);
  EXPECT_TRUE(Named("Side_환생").Find("LockBadge")->IsActiveInHierarchy());
  EXPECT_TRUE(Shows(IsEnglish() ? "to unlock." : "도달 시 해금됩니다."));
  // Together with the 0.3 already waited this makes 2.1 seconds, by which time the toast must have
  // faded out completely.
  Play("wait 1.8");
  EXPECT_EQ(The<FadeGroup>("Toast").Alpha(), 0);
}

TEST_P(HudTest, AHitDrainsTheTimerAndTheBarRecovers) {
  StartAsRegular([](PlayerProgress& progress) { progress.Stage = 9; });
  // The colour is read before any hit, so that the test can see it change and later return.
  const Color fillColor = The<Image>("TimeFill").GetColor();
  double taken = 0;
  // Penalties are summed, so the label can be compared with the total even if more than one
  // arrives before the condition is checked again.
  const ScopedSubscription hits = Game().TimePenaltyApplied.Subscribe([&](double seconds) { taken += seconds; });

  RunUntil([&] { return taken > 0; });
  EXPECT_TRUE(Shows(Format("-{0:0.0#}s", taken)));
  const double left = Game().RoundTimeRemaining() / Game().RoundDuration();
  // The fill is sized by its right anchor, which equals the share of time left. The trail's anchor
  // lies further right for now and so marks the time just lost.
  EXPECT_NEAR(The<CanvasRect>("TimeFill").AnchorMax().x, left, 1e-6);
  EXPECT_GT(The<CanvasRect>("TimePenaltyTrail").AnchorMax().x, left);
  EXPECT_NE(The<Image>("TimeFill").GetColor(), fillColor);

  // Reloading the progress in the middle of the feedback must clear it: the label goes and the
  // fill gets its first colour back.
  ASSERT_TRUE(Game().ReloadProgress());
  Play("wait 0.05");
  EXPECT_FALSE(IsShown("TimePenaltyFeedback"));
  EXPECT_EQ(The<Image>("TimeFill").GetColor(), fillColor);
}

TEST_P(HudTest, TheStageChangesBehindTheCover) {
  StartAsRegular([](PlayerProgress& progress) {
    // Starting in the stage's last round with strong attack and fire rate brings the stage change
    // after a single round.
    progress.Round = SoftLaunchContent::RoundsPerStage();
    progress.AttackLevel = progress.FireRateLevel = 80;
  });
  RunUntil([&] { return Progress().Stage == 2; });

  // At the moment the record says stage 2 the cover is fully opaque, so the swap itself is never
  // seen. No control may be reachable through it either.
  EXPECT_EQ(The<FadeGroup>("StageTransitionLoading").Alpha(), 1);
  EXPECT_TRUE(Shows(Lan::Get("UI.StageTransition.Loading")));
  EXPECT_THAT(playtest::ReachableControls(), ::testing::IsEmpty());

  Play("wait 0.9\ntap Option");
  EXPECT_EQ(The<FadeGroup>("StageTransitionLoading").Alpha(), 0);
  EXPECT_TRUE(Shows("Stage 2"));
}

/// The cover's word and the new stage's toast are read one after the other, the toast whole once the cover has lifted.
TEST_P(HudTest, TheNewStageIsToldOnceTheCoverHasLifted) {
  StartAsRegular([](PlayerProgress& progress) {
    progress.Round = SoftLaunchContent::RoundsPerStage();
    progress.AttackLevel = progress.FireRateLevel = 80;
  });
  // A built screen makes its cover when it is first wanted.
  RunUntil([] { return Ui().CanvasNode()->FindDescendant("StageTransitionLoading"); });
  const FadeGroup& cover = The<FadeGroup>("StageTransitionLoading");
  const FadeGroup& toast = The<FadeGroup>("Toast");
  RunUntil([&] {
    // This sits inside the condition, so it is checked each time the condition is evaluated during
    // the transition and not just at the end.
    EXPECT_FALSE(toast.Alpha() > 0 && cover.Alpha() > 0) << "a toast shows with the cover";
    return Progress().Stage == 2 && cover.Alpha() == 0;
  });

  // The toast has to follow soon after the cover has gone. Its duration is then measured from the
  // first moment it is visible, fades included, and comes to about 1.94 seconds.
  RunUntil([&] { return toast.Alpha() > 0; }, 0.1);
  EXPECT_EQ(TextOf("ToastText"), Lan::Format("Toast.StageEntered", 2));
  const double shownFrom = Time::UnscaledNow();
  RunUntil([&] { return toast.Alpha() == 0; }, 3);
  EXPECT_NEAR(Time::UnscaledNow() - shownFrom, 1.94, 0.05);
}

/// The clear raises the challenge's level in the record and saves it, while the HUD behind the result still names the
/// challenge that was cleared.
TEST_P(HudTest, BehindAChallengesResultTheHudNamesTheChallengeCleared) {
  StartAsRegular([](PlayerProgress& progress) {
    // A level this high clears the low challenge quickly, so the run ends in a result and not in a
    // timeout.
    progress.AttackLevel = 300;
    progress.ChallengeLevel = 4;
  });
  Play("tap Side_도전\nwait 0.3\ntap ChallengeStart");
  RunUntil([] { return Ui().ActivePopup() == PopupId::ChallengeResult; });
  Play("wait 0.2");
  ASSERT_EQ(Game().Mode(), RunMode::Challenge);
  EXPECT_EQ(Progress().ChallengeLevel, 5);
  EXPECT_EQ(TextOf("Stage"), IsEnglish() ? "Challenge 4" : "도전 4");
}

TEST_P(HudTest, AChallengeClearsTheHudAndLeavesNoTrace) {
  StartAsRegular([](PlayerProgress& progress) {
    // Level 10 against challenge 40 keeps the run going through the 2 seconds of waiting.
    // BoostUntilStage lies above stage 1, so the speed badge is there to be hidden and restored.
    progress.AttackLevel = 10;
    progress.ChallengeLevel = 40;
    progress.BoostUntilStage = 5;
  });
  const std::vector<std::string> before = ShownHudChildren();
  ASSERT_THAT(before, ::testing::Contains("SpeedBadge"));

  Play("tap Side_도전\nwait 0.3\ntap ChallengeStart\nwait 2");
  Ui().Refresh();
  EXPECT_TRUE(Shows("TIME ATTACK"));
  EXPECT_TRUE(Shows(IsEnglish() ? "Challenge 40" : "도전 40"));
  EXPECT_TRUE(Shows(IsEnglish() ? "Monsters left" : "남은 몬스터"));
  for (const char* name : {"Option", "Side_무기", "Pill_Gem", "SpeedBadge"}) EXPECT_FALSE(IsShown(name)) << name;

  Play("tap ChallengeExit\nwait 0.2");
  EXPECT_EQ(ShownHudChildren(), before);
  // The list of shown children does not look at texts, so words left over from the challenge have
  // to be checked separately.
  EXPECT_EQ(TextOf("Mode"), "");
  EXPECT_EQ(TextOf("Rounds"), "");
  EXPECT_TRUE(Shows("Stage 1"));
}

TEST_P(HudTest, AChallengeShowsItsOwnMonstersAndTimeFromItsFirstFrame) {
  StartAsRegular([](PlayerProgress& progress) {
    progress.AttackLevel = 10;
    progress.ChallengeLevel = 4;
  });
  // There is no wait after the last tap, so values left over from the normal round would still be
  // on the screen if the challenge did not replace them at its start.
  Play("tap Side_도전\nwait 0.3\ntap ChallengeStart");
  ASSERT_TRUE(Shows(IsEnglish() ? "Challenge 4" : "도전 4"));
  EXPECT_TRUE(Shows(IsEnglish() ? "Monsters left  16" : "남은 몬스터  16"));
  EXPECT_EQ(TextOf("Timer"), "34s");
}

TEST_P(HudTest, TheCrosshairFollowsAFingerOnTheRoad) {
  StartAsRegular();
  RunUntil([&] { return Game().EnemiesInRange() > 0 && !Game().IsAdvancing(); });

  const Vec2 finger = Screen::Current().Size() * Vec2(0.35, 0.4);
  // Proves that no canvas element lies under the finger. Otherwise the press could go to a widget
  // and never reach the road.
  EXPECT_EQ(Canvases::HitAt(finger), nullptr);
  InputFeed::Press(0, finger);
  Play("wait 0.05");
  EXPECT_LT(Length(The<CanvasRect>("Crosshair").ScreenRect().Center() - finger), 1);
}

TEST_P(HudTest, ARefreshLaysOutNoTextThatHasNotChanged) {
  StartAsRegular([](PlayerProgress& progress) { progress.AttackLevel = 10; });
  ASSERT_TRUE(Game().StartChallenge());
  Play("wait 1");

  // Inactive labels are included, since a refresh could rewrite a hidden text as well.
  const std::vector<TextLabel*> texts = Ui().CanvasNode()->GetAllInChildren<TextLabel>(Search::IncludeInactive);
  std::vector<std::uint64_t> stamps;
  stamps.reserve(texts.size());
  for (const TextLabel* text : texts) stamps.push_back(text->GetNode().ChangeStamp());
  // Refresh is called directly, with no game time passing since the stamps were taken. A stamp
  // that differs therefore comes from a needless write to that node.
  Ui().Refresh();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i]->GetNode().ChangeStamp(), stamps[i]) << texts[i]->GetNode().Path();
  }
}

/// The built HUD as shipped and with the post-launch buttons, at 9:16 and at 9:20.
class BuiltLobbyTest : public ScreenTest, public ::testing::WithParamInterface<std::tuple<bool, int>> {
 protected:
  // Only the height varies here. With a width of 540, 960 gives 9:16 and 1200 gives 9:20.
  BuiltLobbyTest() {
    options.launch.switches.builtUi = true;
    options.launch.switches.postLaunch = std::get<0>(GetParam());
    options.launch.height = std::get<1>(GetParam());
  }
};

INSTANTIATE_TEST_SUITE_P(Shapes, BuiltLobbyTest, ::testing::Combine(::testing::Bool(), ::testing::Values(960, 1200)),
                         [](const auto& info) {
                           return Format("{0}_540x{1}", std::get<0>(info.param) ? "PostLaunch" : "Shipped",
                                         std::get<1>(info.param));
                         });

// The paws come up from the lower corners and the front rank stands on the road below the middle of the screen. No
// button is cut by the screen's edges, and the middle of the road stays clear.
TEST_P(BuiltLobbyTest, TheFeatureButtonsStandAboveTheFightAtTheSides) {
  StartAsRegular([](PlayerProgress& progress) { progress.MaxStage = 12; });
  const Vec2 screen = Screen::Current().Size();
  int shown = 0;
  for (const Button* button : Ui().HudRoot()->GetNode().GetAllInChildren<Button>()) {
    const std::string& name = button->GetNode().Name();
    if (!name.starts_with("Side_") && !name.starts_with("Hud")) continue;
    ++shown;
    const Rect rect = button->GetRect().ScreenRect();
    SCOPED_TRACE(name);
    // Screen y grows upwards, so the lower edge of a button must be at or above the middle of the
    // screen.
    EXPECT_GE(rect.min.y, screen.y / 2);
    EXPECT_TRUE(rect.min.x >= 0 && rect.max.x <= screen.x);
    // On a screen 540 wide, a button must end by 118.8 on the left or begin at 421.2 or later on
    // the right.
    EXPECT_TRUE(rect.max.x <= 0.22 * screen.x || rect.min.x >= 0.78 * screen.x);
  }
  // The exact count keeps the loop from passing when the name filter matches nothing, and shows
  // that the launch switch adds its 11 buttons.
  EXPECT_EQ(shown, std::get<0>(GetParam()) ? 16 : 5);
}

// A bar flush with the screen's edges looks cut off.
TEST_P(BuiltLobbyTest, TheProgressBarKeepsTheSideButtonsMarginsOffTheScreensEdges) {
  StartAsRegular();
  const Vec2 screen = Screen::Current().Size();
  const auto at = [this](const char* name) { return Named(name).Get<CanvasRect>()->ScreenRect(); };
  const Rect track = at("ProgressTrack");
  const double margin = at("Side_무기").min.x;
  // Without this check a side button at the very edge would let a flush bar pass the comparisons
  // that follow.
  EXPECT_GT(margin, 1);
  EXPECT_NEAR(track.min.x, margin, 0.5);
  EXPECT_NEAR(screen.x - track.max.x, margin, 0.5);
  EXPECT_NEAR(screen.y - track.max.y, margin, 0.5);
}

TEST_P(BuiltLobbyTest, TheRoundRailShowsTheStageMap) {
  StartAsRegular([](PlayerProgress& progress) { progress.Round = 3; });
  std::string names;
  for (const Node* node : Named("RoundRail").Children()) names += node->Get<Image>()->GetSprite()->Name() + " ";
  // In round 3 the two rounds already passed are Off, the current one is On, the fourth is Normal
  // and the last is Boss. The shared prefix is removed to keep the expected text short.
  EXPECT_EQ(ReplaceAll(names, "StageNode_", ""), "Off Off On Normal Boss ");
}

using AuthoredHudTest = ScreenTest;

TEST_F(AuthoredHudTest, TheShippedCanvasBindsEveryField) {
  Start();
  Play("wait 0.1");
  EXPECT_TRUE(Ui().UsesAuthoredHierarchy());
  // A canvas with gaps can still start and run, so a missing node shows up in this list and not as
  // a failed start.
  EXPECT_THAT(Ui().UnboundNames(), ::testing::IsEmpty());
}

TEST_F(AuthoredHudTest, OnlyButtonsTakeHits) {
  StartAsRegular();
  for (const Graphic* graphic : Ui().HudRoot()->GetNode().GetAllInChildren<Graphic>(Search::IncludeInactive)) {
    // A hit target outside a button would catch touches that are meant for the road behind the
    // HUD.
    EXPECT_TRUE(!graphic->IsHitTarget() || graphic->GetNode().GetInParents<Button>()) << graphic->GetNode().Path();
  }
}

TEST_F(AuthoredHudTest, TheStageMapMarksTheRound) {
  const auto map = [&] {
    std::string names;
    for (const Node* node : Named("StageMap").Children()) names += node->Get<Image>()->GetSprite()->Name() + " ";
    return ReplaceAll(names, "StageNode_", "");
  };
  StartAsRegular([](PlayerProgress& progress) { progress.Round = 3; });
  EXPECT_EQ(map(), "Off Off On Normal Boss ");

  Progress().Round = 5;
  // The record was changed by hand and no frame has run since, so the map has to be refreshed
  // explicitly. In round 5 the boss node has its own sprite for being the current one.
  Ui().Refresh();
  EXPECT_EQ(map(), "Off Off Off Off BossCurrent ");
}

TEST_F(AuthoredHudTest, PenaltiesInQuickSuccessionAddUp) {
  StartAsRegular();
  // After a gap of 0.2 the label adds 0.5 and 0.3 to show 0.8. After 0.3 the first penalty has
  // lapsed and the label shows 0.3 alone. The 0.9 wait keeps one pair from running into the next.
  for (const auto& [gap, shown] : {std::pair{0.2, "-0.8s"}, {0.3, "-0.3s"}}) {
    Play("wait 0.9");
    Game().TimePenaltyApplied.Raise(0.5);
    simulation->Wait(gap);
    Game().TimePenaltyApplied.Raise(0.3);
    EXPECT_EQ(TextOf("TimePenaltyLabel"), shown);
  }
}

TEST_F(AuthoredHudTest, TheLastFiveSecondsTickOnceEach) {
  // Created before the game starts, so that the sounds of the whole run are recorded.
  RecordingAudioDevice speaker;
  StartAsRegular([](PlayerProgress& progress) { progress.Stage = 9; });
  RunUntil([&] { return Game().RoundTimeRemaining() < 5.9; });
  // Seconds are rounded up: just under 5.9 left still reads 06s.
  EXPECT_EQ(TextOf("Timer"), "06s");

  // More than 10 seconds left means that the countdown has run out and a new one has begun, so all
  // the ticks have been played by then.
  RunUntil([&] { return Game().RoundTimeRemaining() > 10; });
  const auto isTick = [](const auto& shot) { return shot.clip.starts_with("impactWood_light") && shot.pitch >= 1.35f; };
  EXPECT_EQ(std::ranges::count_if(speaker.oneShots, isTick), 5);
  // The simulation belongs to the fixture and would outlive the local recorder, so it is ended
  // here while the recorder still exists.
  simulation.reset();
}

TEST_F(AuthoredHudTest, AMaxedCardIsLitButCannotBeBought) {
  StartAsRegular([](PlayerProgress& progress) { progress.AttackLevel = SoftLaunchContent::MaxUpgradeLevel; });
  EXPECT_EQ(TextOf("Cost"), "MAX");
  // Unlike a card that is too dear, whose StatBed is hidden, a maxed card keeps its lit look even
  // though its button is disabled.
  EXPECT_TRUE(IsShown("StatBed"));
  EXPECT_FALSE(The<Button>("Upgrade_0").IsInteractable());
}

}  // namespace
}  // namespace cindervale::test
