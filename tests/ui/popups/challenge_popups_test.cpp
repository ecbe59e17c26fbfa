/*
 * Plays the challenge popup and the result popup that offers extra gems for watching an ad, in
 * both screen forms. The result is reached by raising the game's own event after the pending bonus
 * has been put in the record, so no challenge has to be fought. A fake ad player stands in for the
 * real one and holds its answer until the test gives it, which lets a test act while an ad is
 * still pending.
 */
#include "content/soft_launch_content.h"
#include "support/both_forms_fixture.h"
#include "support/fake_ports.h"

namespace cindervale::test {
namespace {

using namespace ui;
using ::testing::HasSubstr;

class ChallengePopupsTest : public BothFormsTest {
 protected:
  // The player is a member of this fixture, so it is taken out of the service before the fixture
  // goes away. This runs for tests that did not install it too.
  void TearDown() override {
    RewardedAdService::Uninstall(&ads);
    BothFormsTest::TearDown();
  }

  /// As after clearing a challenge that paid 40 gems.
  void OfferBonus(int gems) {
    // Gems start at zero, so a later total is exactly what the bonus paid. With 0 gems the record
    // holds no pending bonus and the popup is expected to stay shut.
    Arrange([&](PlayerProgress& progress) {
      progress.Gems = 0;
      progress.PendingChallengeBonus = gems > 0;
      progress.PendingChallengeBonusGems = gems;
    });
    RewardedAdService::Install(&ads);
    Game().ChallengeCleared.Raise(40, gems);
    Play("wait 0.4");
  }

  FakeAdPlayer ads;
};

TEST_P(ChallengePopupsTest, SaysWhatUnlocksItAndThenWhatItAsks) {
  Start();
  Ui().ShowPopup(PopupId::Challenge);
  EXPECT_EQ(TextAt("ChallengeInfo"), "공격력 강화 5레벨에 해금됩니다.");
  EXPECT_EQ(TextAt("ChallengeStart"), "잠김");
  EXPECT_FALSE(IsPressable("ChallengeStart"));

  Arrange([](PlayerProgress& progress) {
    // Levels are stored from zero: 4 here is the level 5 that the locked text asks for.
    progress.AttackLevel = 4;
    progress.ChallengeLevel = 2;
  });
  EXPECT_EQ(TextAt("ChallengeStage"), "도전 2");
  EXPECT_EQ(TextAt("ChallengeInfo"),
            Format("제한시간 {0}초 안에 {1}마리를 처치하세요!", std::ceil(SoftLaunchContent::ChallengeDuration(2)),
                   SoftLaunchContent::ChallengeEnemyCount(2)));
  EXPECT_EQ(TextAt("ChallengeReward"), std::to_string(SoftLaunchContent::ChallengeGemReward(2)));
  EXPECT_EQ(TextAt("ChallengeStart"), "도전하기");
}

TEST_P(ChallengePopupsTest, ClosesOnlyWhenTheChallengeStarts) {
  Arrange([](PlayerProgress& progress) { progress.AttackLevel = 4; });
  Tap("Side_도전");
  Tap("ChallengeStart");
  EXPECT_EQ(Game().Mode(), RunMode::Challenge);
  EXPECT_EQ(Ui().ActivePopup(), PopupId::None);

  // A challenge is already running, so this second start is refused and the popup has to stay.
  Ui().ShowPopup(PopupId::Challenge);
  Play("wait 0.4");
  Tap("ChallengeStart");
  EXPECT_EQ(Ui().ActivePopup(), PopupId::Challenge);
}

TEST_P(ChallengePopupsTest, TheResultOpensOnlyToOfferABonus) {
  OfferBonus(0);
  EXPECT_EQ(Ui().ActivePopup(), PopupId::None);

  OfferBonus(120);
  EXPECT_EQ(TextAt("ChallengeResultReward"), "+40");
  // The multiplier counts the reward already paid: 40 + 120 = 160, which is 4 × 40.
  EXPECT_THAT(TextAt("ChallengeResultRewardedBonus"), AllOf(HasSubstr("×4"), HasSubstr("+120")));
  Tap("ChallengeResultSkip");
  EXPECT_EQ(Ui().ActivePopup(), PopupId::None);
}

TEST_P(ChallengePopupsTest, TheBonusCanBeTriedAgainUntilItIsEarned) {
  OfferBonus(120);
  ads.ready = false;
  Tap("ChallengeResultRewardedBonus");
  EXPECT_TRUE(IsPressable("ChallengeResultRewardedBonus"));

  ads.ready = true;
  Tap("ChallengeResultRewardedBonus");
  // The second tap falls while the first ad is pending. One request in all shows that neither it
  // nor the earlier tap without a ready ad reached the player.
  Tap("ChallengeResultRewardedBonus");
  EXPECT_EQ(ads.requests, 1);
  ads.Answer(false);
  EXPECT_EQ(Ui().ActivePopup(), PopupId::ChallengeResult);

  Tap("ChallengeResultRewardedBonus");
  ads.Answer(true);
  EXPECT_EQ(Progress().Gems, 120);
  EXPECT_EQ(Ui().ActivePopup(), PopupId::None);
}

TEST_P(ChallengePopupsTest, ALateRewardLeavesAReopenedPopupAlone) {
  OfferBonus(120);
  Tap("ChallengeResultRewardedBonus");
  Play("back");
  // The ad belongs to the opening that "back" closed. Its reward is still paid, but it must not
  // close or block the popup opened since.
  Ui().ShowPopup(PopupId::ChallengeResult);

  ads.Answer(true);
  EXPECT_EQ(Progress().Gems, 120);
  EXPECT_EQ(Ui().ActivePopup(), PopupId::ChallengeResult);
  EXPECT_TRUE(IsPressable("ChallengeResultRewardedBonus"));
}

TEST_P(ChallengePopupsTest, ReadWellInEnglish) {
  options.launch.language = "en";
  OfferBonus(120);
  ExpectReadable("Popup_ChallengeResult");

  Ui().ShowPopup(PopupId::Challenge);
  Play("wait 0.4");
  ExpectReadable("Popup_Challenge");
  // Both states are read: locked above, unlocked from here on.
  Arrange([](PlayerProgress& progress) { progress.AttackLevel = 4; });
  ExpectReadable("Popup_Challenge");
  EXPECT_EQ(TextAt("ChallengeInfo"), "Defeat 10 monsters in 35 seconds!");
}

IN_BOTH_FORMS(ChallengePopupsTest);

}  // namespace
}  // namespace cindervale::test
