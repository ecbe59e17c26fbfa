/*
 * Tours the shipped popups in both languages and checks that the texts on screen can be read at
 * every stop. `Tour` opens the popups one after another and then goes into the views behind their
 * buttons. It runs twice for a language, once with a new player's short numbers and once with a
 * veteran's long ones, since a text that fits one may be cut short for the other. Two further
 * tests cover toasts: that their messages fit, and that they move out of a popup's way.
 */
#include "content/lan.h"
#include "content/soft_launch_content.h"
#include "content/tables/balance_csv_table.h"
#include "support/both_forms_fixture.h"
#include "ui/screen/node_ref.h"

namespace cindervale::test {
namespace {

using namespace ui;

/// Whether the shipped game has the popup: the authored screen has it, and it is no developer's.
constexpr bool IsShipped(PopupId id) {
  return FormOf(id) == PopupForm::Everywhere || FormOf(id) == PopupForm::AuthoredOrPostLaunch;
}

/// Reads the whole screen, toast and HUD included, at every stop of a tour of the popups.
class PopupTextsTest : public BothFormsTest {
 protected:
  void ReadAfterTapping(std::string_view path) {
    SCOPED_TRACE(path);
    // The game goes on behind the popups, so a change of stage may be under way; the tap waits
    // until it is over.
    RunUntil([] { return !Game().IsTransitioning(); });
    Tap(path);
    ExpectReadable("");
  }

  void Open(PopupId id) {
    SCOPED_TRACE(NameOf(id));
    Ui().ShowPopup(id);
    Play("wait 0.4");
    // A failed ASSERT leaves only this function: the tour goes on with the next popup, and the
    // trace names the one that failed.
    ASSERT_EQ(Ui().ActivePopup(), id);
    ExpectReadable("");
  }

  void Tour() {
    for (const PopupId id : EnumValues<PopupId>) {
      if (IsShipped(id)) Open(id);
    }

    Open(PopupId::Weapons);
    for (const char* button : {"Popup_Weapons/Info", "Popup_Weapons/Catalog"}) ReadAfterTapping(button);
    for (const WeaponKind kind : EnumValues<WeaponKind>) {
      // One weapon of each kind, at grade D, is opened from the catalogue; "back" returns there
      // for the next.
      ReadAfterTapping(Format("Catalog_{0}", SoftLaunchContent::GetWeapon(kind, WeaponGrade::D).Id));
      Play("back");
    }
    Open(PopupId::Options);
    // `Load` comes last because a successful load closes the popup, and the other buttons with it.
    for (const char* button : {"Bgm", "Restore", "WriteUs", "Load"})
      ReadAfterTapping(Format("Popup_Options/{0}", button));
    Open(PopupId::Rebirth);
    for (const char* button : {"PermanentRow_1/Upgrade", "RebirthNow"}) ReadAfterTapping(button);
    Open(PopupId::Ranking);
    // The order matters: the editor's Confirm can be tapped only after Nickname has opened the
    // editor.
    for (const char* button : {"Around", "Popup_Ranking/Nickname", "NicknameEditor/Confirm"}) ReadAfterTapping(button);
    Play("back\nback");
  }

  void TourAsBeginnerAndVeteran(const char* language) {
    options.launch.language = language;
    options.launch.switches.store = true;
    // The built form shows some of these popups only after launch, so it needs the switch; the
    // authored form has them anyway.
    options.launch.switches.postLaunch = !IsAuthored();
    Arrange([](PlayerProgress& progress) { progress.Nickname = "Tom"; });
    Tour();

    Arrange([](PlayerProgress& progress) {
      progress.Stage = 120;
      progress.AttackLevel = progress.FireRateLevel = progress.IncomeLevel = 1200;
      progress.PermanentAttackLevel = 14999;
      progress.ChallengeLevel = 120;
      progress.Gems = progress.RebirthPoints = 1234567;
      const WeaponDefinition& best = SoftLaunchContent::GetWeapon(WeaponKind::Explosive, WeaponGrade::S);
      // Takes for granted that the record holds at least one weapon. Id, kind and grade are set
      // together, so that the save agrees with its definition.
      WeaponSave& held = progress.Weapons.front();
      held.DefinitionId = best.Id;
      held.Kind = best.Kind;
      held.Grade = best.Grade;
    });
    // Five hours away give the report on the absence a real reward to describe.
    Start(5 * 3600);
    Open(PopupId::Weapons);
    ReadAfterTapping("Popup_Weapons/Draw");
    Tour();
  }
};

TEST_P(PopupTextsTest, EnglishHasNoHangulNoKeyAndNothingCutShort) { TourAsBeginnerAndVeteran("en"); }

TEST_P(PopupTextsTest, KoreanHasNoKeyAndNothingCutShort) { TourAsBeginnerAndVeteran("ko"); }

TEST_P(PopupTextsTest, EveryMessageFitsTheToast) {
  Arrange([](PlayerProgress&) {});
  for (const GameLanguage language : {GameLanguage::Korean, GameLanguage::English}) {
    Lan::SetLanguage(language, false);
    for (const BalanceCsvRow& row : BalanceCsvTable::Load("Localization/language")) {
      const std::string key = row.String("Key");
      // The table holds the texts of the whole game; only these two groups of keys are tried as
      // toasts.
      if (!key.starts_with("Toast.") && !key.starts_with("Leaderboard.")) continue;
      Ui().ShowToast(key, Color::White);
      // The next message replaces this one without waiting for it to fade, which keeps the run
      // through the table short.
      Play("wait 0.05");
      ExpectReadable("Toast");
    }
  }
}

TEST_P(PopupTextsTest, AToastMakesWayForAPopup) {
  // Measured anew at each call, because the toast moves during the test.
  const auto toast = [] { return NodeRef(NodeAt("Toast")).GetRect().ScreenRect(); };
  Arrange([](PlayerProgress&) {});
  Ui().ShowToast("ROUND 2", Color::White);
  const double resting = toast().min.y;

  Tap("Option");
  const Rect button = NodeRef(NodeAt("Popup_Options/PlayGames")).GetRect().ScreenRect();
  EXPECT_TRUE(toast().Intersection(button).IsEmpty());
  EXPECT_NE(toast().min.y, resting);
  // Moving away must not push the toast off either end of the canvas.
  EXPECT_GT(toast().min.y, 0);
  EXPECT_LT(toast().max.y, Ui().CanvasNode()->Get<CanvasRect>()->ScreenRect().max.y);

  Play("back\nwait 0.1");
  // Once the popup is gone, the toast has to be back at its old height.
  EXPECT_DOUBLE_EQ(toast().min.y, resting);
}

IN_BOTH_FORMS(PopupTextsTest);

}  // namespace
}  // namespace cindervale::test
