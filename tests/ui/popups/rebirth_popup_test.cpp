/*
 * Covers the rebirth popup: the plain rebirth, the one that pays more for watching an ad, and the
 * permanent upgrades bought with the points. OpenAtStage arranges the player, installs a fake ad
 * player and opens the popup from the side menu. The ad stays unanswered until a test answers it,
 * and date changes are made by moving the simulated clock.
 */
#include "content/tarrowind_balance.h"
#include "support/both_forms_fixture.h"
#include "support/fake_ports.h"

namespace cindervale::test {
namespace {

using namespace ui;
using ::testing::HasSubstr;

class RebirthPopupTest : public BothFormsTest {
 protected:
  void TearDown() override {
    // The service holds a pointer to this fixture's member, so it is taken back before the rest is
    // torn down.
    RewardedAdService::Uninstall(&ads);
    BothFormsTest::TearDown();
  }

  /// For a player who has been further than this before.
  void OpenAtStage(int stage) {
    Arrange([&](PlayerProgress& progress) {
      progress.MaxStage = 20;
      progress.Stage = stage;
    });
    RewardedAdService::Install(&ads);
    Tap("Side_환생");
  }

  FakeAdPlayer ads;
};

TEST_P(RebirthPopupTest, WithNothingToGainTheButtonStillExplainsItself) {
  OpenAtStage(1);
  EXPECT_EQ(TextAt("RebirthNow"), "잠김");
  Tap("RebirthNow");
  EXPECT_TRUE(Shows("도달하면 환생할 수 있어요"));
  // With no reward on offer, the ad button must not start an ad either, which would lock both
  // buttons.
  Tap("Free");
  EXPECT_EQ(Ui().ActivePopup(), PopupId::Rebirth);
  EXPECT_TRUE(IsPressable("Free") && IsPressable("RebirthNow"));
}

TEST_P(RebirthPopupTest, ARebirthPaysWhatItShowedAndCloses) {
  OpenAtStage(10);
  // Read before the tap, because the rebirth closes the popup. The comparison works because the
  // player starts with no points.
  const std::string offer = TextAt("RebirthInfo");
  Tap("RebirthNow");
  EXPECT_EQ(Ui().ActivePopup(), PopupId::None);
  EXPECT_EQ(offer, Format("획득 가능한 보상\n{0}", Progress().RebirthPoints));

  Tap("Side_환생");
  EXPECT_EQ(TextAt("PointsPill/Points"), FormatValue(Progress().RebirthPoints));
}

TEST_P(RebirthPopupTest, TheAdLocksBothButtonsAndIsSpentForTheDay) {
  OpenAtStage(10);
  // Taken beforehand, since the rebirth itself changes what the next one would pay.
  const int reward = Game().GetCurrentRebirthReward();
  Tap("Free");
  EXPECT_FALSE(IsPressable("Free") || IsPressable("RebirthNow"));
  ads.Answer(true);
  EXPECT_EQ(Progress().RebirthPoints, reward * 3);
  EXPECT_EQ(Ui().ActivePopup(), PopupId::None);

  // The shifts add up: the same day, then the day before, then the day after the ad. Turning the
  // clock back does not give the ad back, but a later day does.
  for (const auto& [days, label] : {std::pair{0, "사용 완료\n0/1"}, {-1, "사용 완료\n0/1"}, {2, "Free\n1/1"}}) {
    simulation->Clock().Advance(Duration::FromDays(days));
    Ui().ShowPopup(PopupId::Rebirth);
    EXPECT_EQ(TextAt("Free"), label);
    EXPECT_TRUE(IsPressable("Free") && IsPressable("RebirthNow"));
  }
}

TEST_P(RebirthPopupTest, EachRowBuysItsOwnUpgradeAndRepeatsWhileHeld) {
  Arrange([](PlayerProgress& progress) { progress.RebirthPoints = 1'000'000; });
  OpenAtStage(1);
  Play("tap PermanentRow_0/Upgrade\nhold PermanentRow_2/Upgrade 1");

  EXPECT_EQ(Progress().PermanentAttackLevel, 1);
  EXPECT_EQ(Progress().PermanentFireRateLevel, 0);
  EXPECT_GT(Progress().PermanentIncomeLevel, 3);
  // Labels count from one, so a stored level of 0 reads Lv.1.
  EXPECT_EQ(TextAt("PermanentRow_1/PermanentLabel"), "공격속도 영구 증가\nLv.1   +0%");
  // The space after the number keeps Lv.5 from matching Lv.50.
  EXPECT_THAT(TextAt("PermanentRow_2/PermanentLabel"),
              HasSubstr(Format("Lv.{0} ", Progress().PermanentIncomeLevel + 1)));
}

TEST_P(RebirthPopupTest, ReadsWellInEnglishUpToTheLastLevel) {
  options.launch.language = "en";
  Arrange([](PlayerProgress& progress) {
    // A long number of points, a row at its last level, a row one short of it and an ad already
    // used today put the widest and rarest texts on show together.
    progress.RebirthPoints = 2'000'000'000;
    progress.PermanentAttackLevel = TarrowindBalance::MaxPermanentLevel;
    progress.PermanentFireRateLevel = TarrowindBalance::MaxPermanentLevel - 1;
    progress.LastRewardedRebirthDate = WallClock::LocalNow().DateKey();
  });
  OpenAtStage(10);
  EXPECT_EQ(TextAt("PermanentRow_0/Upgrade"), "MAX");
  EXPECT_THAT(TextAt("PermanentRow_1/Upgrade"), HasSubstr("◆"));
  ExpectReadable("Popup_Rebirth");
}

IN_BOTH_FORMS(RebirthPopupTest);

}  // namespace
}  // namespace cindervale::test
