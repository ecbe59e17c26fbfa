/*
 * Covers the rules for popups, toasts and the cover drawn over a stage change. Popup tests open
 * them by tap or by call and watch the active id and a revision number, which shows whether
 * anything really changed. Starts after a long absence or with a spoilt save check the order in
 * which popups queue up: save notice, offline reward, then attendance. The cover tests record
 * callbacks in a list, so that both their order and their number can be compared.
 */
#include <string>
#include <utility>

#include "content/lan.h"
#include "content/local_save_service.h"
#include "engine/canvas/fade_group.h"
#include "engine/core/wall_clock.h"
#include "support/both_forms_fixture.h"
#include "support/screen_fixture.h"
#include "ui/screen/screen_layers.h"
#include "ui/screen/widget_access.h"

namespace cindervale::test {
namespace {

using namespace ui;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using PopupManagerTest = ScreenTest;

TEST(ScreenValuesInFailures, NameThePopupItsFormAndTheFormOfTheScreen) {
  EXPECT_EQ(::testing::PrintToString(PopupId::Weapons), "PopupId::Weapons");
  // A value outside the enumeration is printed as its number, so a failure message stays readable.
  EXPECT_EQ(::testing::PrintToString(PopupId{-1}), "PopupId(-1)");
  EXPECT_EQ(::testing::PrintToString(PopupForm::AuthoredOrPostLaunch), "PopupForm::AuthoredOrPostLaunch");
  EXPECT_EQ(::testing::PrintToString(ScreenForm::Built), "ScreenForm::Built");
}

TEST_F(PopupManagerTest, OnePopupShowsAtATimeAndOnlyItsBackdropDismissesIt) {
  StartAsRegular();
  Play("tap Option\nwait 0.3");
  EXPECT_TRUE(Ui().IsBlockingPopupOpen());

  // A second popup replaces the first instead of stacking on it, so closing it leaves none open.
  Ui().ShowPopup(PopupId::Attendance);
  EXPECT_FALSE(IsShown("Popup_Options"));
  // The ribbon is part of the popup's content, so a tap on it must not pass for a tap on the
  // backdrop. The press near the edge of the screen further down does hit the backdrop.
  Play("wait 0.3\ntap AttendanceContent/Ribbon");
  EXPECT_EQ(Ui().ActivePopup(), PopupId::Attendance);

  Play("press 0.5 0.005 0");
  EXPECT_FALSE(Ui().IsBlockingPopupOpen());
  EXPECT_FALSE(IsShown("Popup_Attendance"));
}

TEST_F(PopupManagerTest, PopupsThatThisBuildLacksChangeNothing) {
  StartAsRegular();
  Play("tap Option");
  const int revision = Ui().PopupRevision();

  // Options stays open and the revision stands still, so a refused request neither closes nor
  // reopens anything. The shop request does still show its toast.
  for (const PopupId id : {PopupId::Mine, PopupId::Cheat, PopupId::Shop}) Ui().ShowPopup(id);
  EXPECT_EQ(Ui().ActivePopup(), PopupId::Options);
  EXPECT_EQ(Ui().PopupRevision(), revision);
  EXPECT_EQ(TextOf("ToastText"), Lan::Get("Toast.ShopNotImplemented"));
}

/// A popup opens only if its class is in the popup list and, where the authored canvas is bound, the canvas has its
/// root. Each opens in every form of the screen that its row lists, and in no other.
TEST_F(PopupManagerTest, EachPopupOpensInTheFormsThatItsRowLists) {
  // Cheats are switched on for all three forms, so that the cheat popup is not refused merely
  // because of its switch.
  options.launch.switches.cheats = true;
  for (const auto& [built, postLaunch] : {std::pair{false, false}, {true, false}, {true, true}}) {
    options.launch.switches.builtUi = built;
    options.launch.switches.postLaunch = postLaunch;
    SCOPED_TRACE(built ? (postLaunch ? "built with the post-launch features" : "built") : "authored");
    StartAsRegular();
    for (const PopupId id : EnumValues<PopupId>) {
      const std::string root = "Popup_" + NameOf(id);
      // The revision is compared as well as the active id, because an id that was already active
      // before the call would otherwise look as if it had just opened.
      const int revision = Ui().PopupRevision();
      Ui().ShowPopup(id);
      // The shop has its popup, but shows a toast instead of opening it.
      const bool opened = id == PopupId::Shop ? Ui().CanvasNode()->FindDescendant(root) != nullptr
                                              : Ui().ActivePopup() == id && Ui().PopupRevision() != revision;
      if (HasPopup(id)) {
        EXPECT_TRUE(opened) << root << " does not open: its class is missing from the popup list, or its root from "
                            << "the authored canvas";
      } else {
        EXPECT_FALSE(opened) << root << " opens in a form that its row leaves out";
      }
      // Closes whatever the call opened, so the next id does not start behind another popup.
      Ui().ClosePopup();
    }
  }
}

TEST_F(PopupManagerTest, AReturningPlayerSeesTheOfflineRewardAndThenAttendanceOnce) {
  constexpr double TwoDays = 48 * 3600;
  // The record is left as a new player's, so even two days away bring no reward popup before the
  // tutorial.
  StartWith([](PlayerProgress&) {});
  Start(TwoDays);
  Play("wait 0.1");
  EXPECT_EQ(Ui().ActivePopup(), PopupId::None) << "The tutorial comes first.";

  StartAsRegular();
  Start(TwoDays);
  Play("wait 0.1");
  EXPECT_EQ(Ui().ActivePopup(), PopupId::Offline);
  Play("back");
  EXPECT_EQ(Ui().ActivePopup(), PopupId::Attendance);

  // Attendance was chained to the offline reward once already. Showing the reward again and
  // closing it must not bring attendance back.
  Ui().ShowPopup(PopupId::Offline);
  Play("back");
  EXPECT_EQ(Ui().ActivePopup(), PopupId::None);
}

TEST_F(PopupManagerTest, ASaveThatWasSetAsideIsNamedBeforeTheTutorialInBothForms) {
  for (const bool built : {false, true}) {
    SCOPED_TRACE(built ? "built" : "authored");
    options.launch.switches.builtUi = built;
    Start();
    Play("wait 0.1");
    EXPECT_EQ(Ui().ActivePopup(), PopupId::None) << "A first start has nothing to tell.";

    // The running game is ended before its save is replaced with text that is not valid JSON, and
    // the next start has to read the spoilt file.
    simulation.reset();
    dataFolder.Write("user-data.json", "{");
    Start();
    Play("wait 0.1");
    ASSERT_EQ(Ui().ActivePopup(), PopupId::SaveNotice);
    // The notice splits the path over two labels, folder and name, which must join to exactly the
    // path that the save service reports.
    EXPECT_EQ(TextOf("SaveNoticeFolder") + TextOf("SaveNoticeName"), LocalSaveService::SetAsideSave());
    EXPECT_EQ(TextOf("SaveNoticeFolder"), dataFolder.PathOf(""));
    // The spoilt file is kept under its new name with its content unchanged, so nothing of the
    // player's data is thrown away.
    EXPECT_EQ(dataFolder.Read(TextOf("SaveNoticeName")), "{");
    Play("tap SaveNoticeOk");
    EXPECT_EQ(Ui().ActivePopup(), PopupId::None);
  }
}

TEST_F(PopupManagerTest, TheOfflineRewardWaitsForTheSaveNotice) {
  constexpr double TwoDays = 48 * 3600;
  StartAsRegular();
  // The file was spoilt while a whole save still waited under the temporary name.
  options.now = WallClock::UtcNow();
  simulation.reset();
  // The copy must be made before the next line spoils the original. The offline reward that
  // follows shows that the progress was restored from it, since a new player would get the
  // tutorial instead.
  dataFolder.Write("user-data.json.tmp", dataFolder.Read("user-data.json"));
  dataFolder.Write("user-data.json", "{");
  Start(TwoDays);
  Play("wait 0.1");
  EXPECT_EQ(Ui().ActivePopup(), PopupId::SaveNotice);
  Play("back");
  EXPECT_EQ(Ui().ActivePopup(), PopupId::Offline);
  Play("back");
  EXPECT_EQ(Ui().ActivePopup(), PopupId::Attendance);
}

TEST_F(PopupManagerTest, TheToastLiesOverPopupsInBothForms) {
  for (const bool built : {false, true}) {
    options.launch.switches.builtUi = built;
    Start();
    Play("wait 0.1");
    const Canvas& layer = The<Canvas>("Toast");
    EXPECT_TRUE(layer.IsLayer());
    // The toast has to lie above the canvas that holds the popups but below anything being
    // dragged.
    EXPECT_GT(layer.SortingOrder(), layer.Root().SortingOrder());
    EXPECT_LT(layer.SortingOrder(), DragSortingOrder);
  }
}

// Logs what the screen answers to cover and reveal requests. A cover callback gets true once the
// screen is covered and false if the request was dropped, and both helpers return whether the
// request was accepted.
class StageCoverTest : public ScreenTest {
 protected:
  bool Cover() {
    return Ui().BeginStageTransitionCover([this](bool covered) { calls.push_back(covered ? "covered" : "dropped"); });
  }
  bool Reveal() {
    return Ui().RevealAfterStageTransition([this] { calls.push_back("revealed"); });
  }
  double Alpha() const { return The<FadeGroup>("StageTransitionLoading").Alpha(); }

  std::vector<std::string> calls;
};

TEST_F(StageCoverTest, EachRequestIsAnsweredOnceWhenItsFadeHasEnded) {
  StartAsRegular();
  // There is nothing to reveal yet, so the request is refused and its callback never runs.
  EXPECT_FALSE(Reveal());
  ASSERT_TRUE(Cover());
  Play("wait 0.2");
  // A second request during the fade drops the first at once and starts again from nearly
  // transparent.
  ASSERT_TRUE(Cover());
  EXPECT_THAT(calls, ElementsAre("dropped"));
  EXPECT_LT(Alpha(), 0.1);

  Play("wait 0.35");
  ASSERT_TRUE(Reveal());
  // The reveal does not begin at once: 0.35 seconds after the request the cover is still opaque,
  // and after 0.85 it has gone.
  Play("wait 0.35");
  EXPECT_EQ(Alpha(), 1);
  Play("wait 0.5");
  EXPECT_THAT(calls, ElementsAre("dropped", "covered", "revealed"));
  EXPECT_EQ(Alpha(), 0);
}

TEST_F(StageCoverTest, AnAbortSettlesOnlyWhenAskedToAndDisablingAsks) {
  StartAsRegular();
  Cover();
  // With false the pending callback is discarded without being called. The preview that follows
  // plays without callbacks and does not accept a reveal.
  Ui().AbortStageTransition(false);
  Ui().PlayStageTransitionPreview();
  EXPECT_FALSE(Reveal());
  Play("wait 1.5");
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_EQ(Alpha(), 0);

  Cover();
  Play("wait 0.35");
  Reveal();
  // Disabling the screen answers the pending reveal at once and removes the cover, so a caller
  // waiting for the callback is not left hanging. New covers are refused from then on.
  Ui().SetEnabled(false);
  EXPECT_THAT(calls, ElementsAre("covered", "revealed"));
  EXPECT_EQ(Alpha(), 0);
  EXPECT_FALSE(Cover());
}

TEST_F(StageCoverTest, QuittingUnderTheCoverCallsNobodyBack) {
  StartAsRegular();
  Cover();
  // Ends the game with a cover request still pending. Unlike disabling, this must leave the
  // callback unanswered.
  simulation.reset();
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(StageCoverTest, ABareCanvasIsToleratedAndItsGapsAreListed) {
  // Must be written before the start, which loads this canvas in place of the full one. It holds
  // one button and no timer, popups or cover.
  configFolder.Write("UI/MainCanvas.json", R"({
    "name": "AnyName", "components": {"Rect": {}, "Canvas": {}},
    "children": [{"name": "SafeArea", "components": {"Rect": {}}, "children": [
      {"name": "ResponsiveLobbyLayout", "components": {"Rect": {}}, "children": [
        {"name": "Upgrade_0", "components": {"Rect": {}, "Button": {}}}]}]}]})");
  StartAsRegular([](PlayerProgress& progress) { progress.Stage = 9; });
  EXPECT_THAT(Ui().UnboundNames(),
              ::testing::IsSupersetOf({EndsWith("/Timer"), EndsWith("/Upgrade_0/Cost"), EndsWith("/Popup_Weapons")}));

  // Lets the fight run for a while, so that updates of the missing widgets are exercised too.
  Play("wait 20");
  Ui().ShowPopup(PopupId::Weapons);
  EXPECT_EQ(Ui().ActivePopup(), PopupId::None);
  EXPECT_FALSE(Cover());
  EXPECT_FALSE(Cover());
  // Two refused covers leave a single error in the log, so a missing cover is reported once and
  // not at every stage change.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("missing StageTransitionLoading")));
}

}  // namespace
}  // namespace cindervale::test
