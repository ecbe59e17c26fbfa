/*
 * Plays one continuous game with taps, drags and waits, from the first upgrade through a
 * challenge, weapon draws, a merge, a rebirth and the daily gifts to a return two hours later. The
 * steps share one save and must run in the order of the test at the end, because later ones build
 * on what earlier ones left: EarnTwoMoreDraws gathers the gems that MergeAndArmTheDrone spends,
 * and ComeBackLater looks for the permanent level and the options set before it. A fatal assertion
 * returns only from the function it stands in, hence the ASSERT_NO_FATAL_FAILURE around steps that
 * can get stuck.
 */
#include "content/lan.h"
#include "content/soft_launch_content.h"
#include "support/both_forms_fixture.h"

namespace cindervale::test {
namespace {

using namespace ui;

/// A new player's first evening. Every change comes from a finger on the screen; the record is only read.
class FirstSessionTest : public BothFormsTest {
 protected:
  static bool HandPointsAt(std::string_view path) {
    return NodeAt(Format("{0}/TutorialHandGuide", path)).IsActiveInHierarchy();
  }

  // The two forms name a bag card differently: by its cell, so cell 0 is InventorySlot_00, or by
  // the id of the weapon lying there now. Ask again after a draw or a merge, since the id in a
  // cell may have changed.
  static std::string BagCard(int cell) {
    return IsAuthored() ? Format("InventorySlot_{0:00}", cell) : Format("Weapon_{0}", Progress().WeaponSlots[cell]);
  }

  /// Buys whatever upgrades it can afford until the goal is reached.
  void UpgradeUntil(const std::function<bool()>& goal, int mostSeconds) {
    // The goal is tested before the limit, so one already met costs nothing. The limit counts
    // passes of one waited second.
    for (int seconds = 0; !goal(); ++seconds) {
      ASSERT_LT(seconds, mostSeconds) << "stuck at stage " << Progress().Stage;
      // The order decides who gets the coins first. Whether a card can be pressed is asked again
      // for each, because the purchase before it may have spent them.
      for (const char* card : {"Upgrade_0", "Upgrade_2", "Upgrade_1"}) {
        if (!Game().IsTransitioning() && IsPressable(card)) Play(Format("tap {0}", card));
      }
      Play("wait 1");
    }
  }

  /// Between rounds the session refuses to leave, and the stage cover takes every touch.
  void TapInBattle(std::string_view path) {
    RunUntil([] { return !Game().IsTransitioning(); });
    Tap(path);
  }

  void BuyTheFirstUpgrades() {
    RunUntil([] { return HandPointsAt("Upgrade_0"); });
    Tap("Upgrade_0");
    EXPECT_FALSE(HandPointsAt("Upgrade_0"));
    UpgradeUntil([] { return SoftLaunchContent::IsLobbyFeatureUnlocked(LobbyFeatureId::Challenge, Progress()); }, 300);
  }

  void ClearAChallengeAndWatchTheAd() {
    // Both are read before the start: the reward depends on the challenge level, and the gems must
    // be those from before any pay.
    const int gems = Progress().Gems;
    const int reward = SoftLaunchContent::ChallengeGemReward(Progress().ChallengeLevel);
    TapInBattle("Side_도전");
    TapInBattle("ChallengeStart");
    RunUntil([] { return Ui().ActivePopup() == PopupId::ChallengeResult; });
    Play("wait 0.4");
    TapInBattle("ChallengeResultRewardedBonus");
    // Nothing is tapped to close the result; it must go by itself once the ad is over.
    RunUntil([] { return Ui().ActivePopup() == PopupId::None; }, 10);
    // The multiplier covers the whole pay, not an extra on top: with a reward of 100 and a
    // multiplier of 3, gems must rise by 300 in all.
    EXPECT_EQ(Progress().Gems, gems + reward * CindervaleGame::ChallengeRewardedMultiplier());
  }

  void DrawAndEquip() {
    RunUntil([] { return HandPointsAt("Side_무기"); });
    TapInBattle("Side_무기");
    EXPECT_TRUE(HandPointsAt("Popup_Weapons/Draw"));
    TapInBattle("Popup_Weapons/Draw");
    EXPECT_TRUE(NodeAt("TutorialDragHandGuide").IsActiveInHierarchy());
    Play(Format("drag {0} EquipSlot_1", BagCard(0)));
    EXPECT_TRUE(Progress().HasCompletedEarlyTutorial);
    EXPECT_FALSE(NodeAt("TutorialDragHandGuide").IsActiveInHierarchy());
  }

  void EarnTwoMoreDraws() {
    // DrawAndEquip leaves the weapons popup open, and it has to go before the upgrades can be
    // tapped.
    Play("back");
    while (Progress().Gems < 2 * SoftLaunchContent::WeaponDrawCost()) {
      const int stage = Progress().Stage;
      // Without this check a climb that got stuck would return here and the loop would go on
      // trying. The goal is relative to the turn: begun at stage 4, it is met at stage 5.
      ASSERT_NO_FATAL_FAILURE(UpgradeUntil([&] { return Progress().Stage > stage; }, 600));
      ClearAChallengeAndWatchTheAd();
    }
  }

  void MergeAndArmTheDrone() {
    TapInBattle("Side_무기");
    TapInBattle("Popup_Weapons/Draw");
    TapInBattle("Popup_Weapons/Draw");
    Play(Format("drag {0} {1}", BagCard(0), BagCard(1)));
    // Played apart from the merge because BagCard must look up the cell afterwards; the merged
    // weapon lies where the other card was dropped, in cell 1.
    Play(Format("drag {0} EquipSlot_2\nback", BagCard(1)));
    const WeaponSave* merged = Progress().FindWeapon(Progress().EquippedWeaponIds[2]);
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->Grade, WeaponGrade::C);
  }

  void ClimbAndBeReborn() {
    UpgradeUntil([] { return Game().GetCurrentRebirthReward() > 0; }, 3600);
    TapInBattle("Side_환생");
    TapInBattle("RebirthNow");
    EXPECT_EQ(Progress().Stage, 1);
    TapInBattle("Side_환생");
    // The level bought here comes after the fall to stage 1, and ComeBackLater checks that it
    // outlives a restart.
    TapInBattle("PermanentRow_0/Upgrade");
    EXPECT_EQ(Progress().PermanentAttackLevel, 1);
    TapInBattle("Popup_Rebirth/Close");
  }

  void ClaimTheGifts() {
    const int gems = Progress().Gems;
    TapInBattle("Top_Attendance");
    TapInBattle(IsAuthored() ? "Day_1/State_Current" : "Day_1");
    EXPECT_EQ(Progress().Gems, gems + SoftLaunchContent::AttendanceRewards()[0]);
    Play("back");

    // The built screen has a bank only among the post-launch features.
    if (!IsAuthored()) {
      // The switch takes effect only through a new start, which carries on from the same save.
      options.launch.switches.postLaunch = true;
      Start();
    }
    TapInBattle("HudAutoGem");
    // The bank may still grow between this reading and the tap, so the check below asks for at
    // least the sum: 50 gems and 3 banked must give 53 or more.
    const int gemsWithBank = Progress().Gems + Game().AutoGemBankAmount();
    EXPECT_GT(Game().AutoGemBankAmount(), 0);
    TapInBattle("AutoGemAction");
    EXPECT_GE(Progress().Gems, gemsWithBank);
    Play("back");
  }

  void UseTheOptions() {
    TapInBattle("Option");
    // Save comes before Load, so what is loaded already holds the new language and the silenced
    // sound.
    for (const char* button : {"Language", "Bgm", "Sfx", "Save", "Load"}) {
      TapInBattle(Format("Popup_Options/{0}", button));
    }
    EXPECT_EQ(TextAt("ToastText"), Lan::Get("저장된 진행 상황을 불러왔습니다"));
    Play("back");
  }

  void ComeBackLater() {
    const auto coins = Progress().Coins;
    Start(2 * 3600);
    Play("wait 0.5");
    ASSERT_EQ(Ui().ActivePopup(), PopupId::Offline);
    EXPECT_GT(Progress().Coins, coins);
    EXPECT_EQ(Progress().PermanentAttackLevel, 1);
    EXPECT_FALSE(Progress().BgmEnabled || Progress().SfxEnabled);
    EXPECT_EQ(Lan::CurrentLanguage(), GameLanguage::English);
    ExpectReadable("");
    Tap("Popup_Offline/Close");
    EXPECT_EQ(Ui().ActivePopup(), PopupId::None);
  }
};

TEST_P(FirstSessionTest, FromTheFirstUpgradeToTheOfflineReward) {
  Start();
  EXPECT_THAT(Ui().UnboundNames(), ::testing::IsEmpty());
  ASSERT_NO_FATAL_FAILURE(BuyTheFirstUpgrades());
  ClearAChallengeAndWatchTheAd();
  DrawAndEquip();
  ASSERT_NO_FATAL_FAILURE(EarnTwoMoreDraws());
  ASSERT_NO_FATAL_FAILURE(MergeAndArmTheDrone());
  ASSERT_NO_FATAL_FAILURE(ClimbAndBeReborn());
  ClaimTheGifts();
  UseTheOptions();
  ComeBackLater();
}

IN_BOTH_FORMS(FirstSessionTest);

}  // namespace
}  // namespace cindervale::test
