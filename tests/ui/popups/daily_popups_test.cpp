/*
 * Follows the attendance calendar and the report on time spent away, the popups that meet a player
 * on return. `Start` takes the seconds that passed since the game was last open, which is how the
 * tests move to another day or create an absence. `Week` condenses the seven cards into one
 * string, so a single comparison covers the whole calendar. When both popups are due, the report
 * comes first and attendance follows once it is closed.
 */
#include "content/local_save_service.h"
#include "content/soft_launch_content.h"
#include "support/both_forms_fixture.h"
#include "ui/screen/node_ref.h"

namespace cindervale::test {
namespace {

using namespace ui;

constexpr double Day = 24 * 3600;

/// The two popups that greet a returning player.
class DailyPopupsTest : public BothFormsTest {
 protected:
  /// A letter for each day: 'x' stamped, '!' to be claimed, '.' neither.
  static std::string Week() {
    std::string week;
    for (int day = 1; day <= 7; ++day) {
      const Node& card = NodeAt(Format("Popup_Attendance/Day_{0}", day));
      const Node* stamp = card.Find("Complete");
      // The claimable state is asked first, so it wins over a stamp. A card without a `Complete`
      // node reads as '.' unless it is claimable.
      week += card.Find("State_Current")->IsActiveSelf() ? '!' : stamp && stamp->IsActiveSelf() ? 'x' : '.';
    }
    return week;
  }

  // In the authored form the tap goes to the `State_Current` child, in the built one to the card
  // itself.
  void TapDay(int day) { Tap(Format("Popup_Attendance/Day_{0}{1}", day, IsAuthored() ? "/State_Current" : "")); }
};

TEST_P(DailyPopupsTest, OnlyTodaysCardPaysAndOnlyOnce) {
  Arrange([](PlayerProgress&) {});
  Tap("Top_Attendance");
  EXPECT_EQ(Week(), "!......");
  EXPECT_EQ(TextAt("Popup_Attendance/Day_7/Amount"), std::to_string(SoftLaunchContent::AttendanceRewards()[6]));

  const int gems = Progress().Gems;
  // Taps the place on the screen instead of a named button. That is needed for cards that cannot
  // be claimed, whose `State_Current` is inactive.
  const auto pressCard = [&](const char* card) {
    simulation->Tap(NodeRef(NodeAt(card)).GetRect().ScreenRect().Center());
  };
  pressCard("Day_2");
  EXPECT_EQ(Progress().Gems, gems);
  TapDay(1);
  pressCard("Day_1");
  pressCard("Day_2");
  // Four taps, one payment: day 2 pays neither before nor after the claim, and day 1 pays once.
  EXPECT_EQ(Progress().Gems, gems + SoftLaunchContent::AttendanceRewards()[0]);
  EXPECT_EQ(Week(), "x......");

  Tap("Popup_Attendance/Close");
  EXPECT_EQ(Ui().ActivePopup(), PopupId::None);
}

TEST_P(DailyPopupsTest, AFinishedWeekStaysStampedUntilTomorrow) {
  // Six days are already claimed, which leaves the seventh as today's.
  Arrange([](PlayerProgress& progress) { progress.AttendanceDay = 6; });
  Tap("Top_Attendance");
  EXPECT_EQ(Week(), "xxxxxx!");
  TapDay(7);
  EXPECT_EQ(Week(), "xxxxxxx");

  Start(Day);
  // "back" dismisses the report on the day away, and attendance opens behind it. A full week is
  // followed by a fresh one, beginning with day 1.
  Play("wait 0.5\nback");
  ASSERT_EQ(Ui().ActivePopup(), PopupId::Attendance);
  EXPECT_EQ(Week(), "!......");
}

TEST_P(DailyPopupsTest, AnAbsenceIsReportedAndThenAttendanceFollows) {
  options.launch.language = "en";
  Arrange([](PlayerProgress& progress) {
    progress.MaxStage = 2;
    progress.MaxRound = 3;
  });
  // One second short of four hours: 14,399 seconds are 3 h 59 min 59 s, and the popup drops the
  // seconds.
  Start(4 * 3600 - 1);
  Play("wait 0.5");
  ASSERT_EQ(Ui().ActivePopup(), PopupId::Offline);

  // Taken while the popup is open, before closing it can settle the reward.
  const OfflineReward& reward = LocalSaveService::PendingOfflineReward();
  EXPECT_EQ(TextAt("OfflineTime"), "3h 59m");
  EXPECT_THAT(TextAt("OfflineMessage"), ::testing::HasSubstr(SoftLaunchContent::FormatNumber(reward.Coins)));
  EXPECT_EQ(TextAt("OfflineLeftStage"), "Stage 1-1");
  EXPECT_EQ(TextAt("OfflineRightStage"), "Stage 2-3");
  EXPECT_TRUE(Shows("Max!"));
  EXPECT_EQ(TextAt("OfflineLeftStat_0"), "Lv.1");
  // Levels are stored from zero and shown from one, hence the + 1.
  EXPECT_EQ(TextAt("OfflineRightStat_1"), Format("Lv.{0}", reward.EndFireRateLevel + 1));
  EXPECT_EQ(TextAt("OfflineRightStat_2"), Format("Lv.{0}", reward.EndIncomeLevel + 1));
  ExpectReadable("Popup_Offline");

  Tap("Popup_Offline/Close");
  EXPECT_EQ(Ui().ActivePopup(), PopupId::Attendance);
  ExpectReadable("Popup_Attendance");
}

TEST_P(DailyPopupsTest, WithoutARewardBothSidesShowThePresent) {
  Arrange([](PlayerProgress& progress) {
    progress.Stage = 4;
    progress.AttackLevel = 9;
  });
  // Opened by hand, because without an absence there is no reward to bring it up. Both columns
  // then show the current record: stage 4, and stored attack level 9 as Lv.10.
  Ui().ShowPopup(PopupId::Offline);
  Play("wait 0.4");

  EXPECT_EQ(TextAt("OfflineMessage"), "받을 오프라인 보상이 없습니다");
  EXPECT_FALSE(Shows("Max!"));
  for (const char* side : {"Left", "Right"}) {
    EXPECT_EQ(TextAt(Format("Offline{0}Stage", side)), "Stage 4-1");
    EXPECT_EQ(TextAt(Format("Offline{0}Stat_0", side)), "Lv.10");
  }
}

IN_BOTH_FORMS(DailyPopupsTest);

}  // namespace
}  // namespace cindervale::test
