/*
 * Checks the popups behind the HUD's perk buttons: permanent buffs, the gem bank that fills with
 * time, and automatic upgrades. Tests shared by both screen forms belong to the first fixture; the
 * derived one holds those that make sense only in the screen built in code. All run in English,
 * with the launch switches chosen in the constructor, so a test can still change them before
 * `Arrange`.
 */
#include "support/both_forms_fixture.h"
#include "ui/screen/node_ref.h"

namespace cindervale::test {
namespace {

using namespace ui;

/// Buffs, the gem bank and automation. Built in code, the last two exist only with the post-launch features.
class PerkPopupsTest : public BothFormsTest {
 protected:
  PerkPopupsTest() {
    options.launch.switches.postLaunch = !IsAuthored();
    options.launch.language = "en";
  }
};

TEST_P(PerkPopupsTest, BuffsReadAsPermanentAndOwned) {
  Arrange([](PlayerProgress&) {});
  Tap("HudIncomeBuff");
  EXPECT_EQ(TextAt("BuffTitle"), "Permanent Buffs");
  for (const std::string card : {"AttackBuffCard", "IncomeBuffCard"}) {
    EXPECT_EQ(TextAt(card + "/Status"), "∞");
    for (const char* part : {"/TimerBed", "/BonusTime", "/RewardedAction"}) {
      // The parts for a timed buff exist in the card but must be switched off, as a permanent buff
      // has nothing to count down.
      EXPECT_FALSE(NodeAt(card + part).IsActiveSelf()) << card << part;
    }
  }
  EXPECT_EQ(TextAt("BuffPreview"), "Owned");
  EXPECT_FALSE(IsPressable("BuffPreview"));
  ExpectReadable("Popup_Buffs");

  Tap("BuffDismiss");
  EXPECT_EQ(Ui().ActivePopup(), PopupId::None);
}

TEST_P(PerkPopupsTest, TheBankFillsWhileOpenAndEmptiesIntoThePurse) {
  Arrange([](PlayerProgress&) {});
  Tap("HudAutoGem");
  EXPECT_EQ(TextAt("AutoGemBankAmount"), "0 / 500");
  EXPECT_FALSE(IsPressable("AutoGemAction"));
  ExpectReadable("Popup_AutoGem");

  // The bank gains a gem a minute: 12 × 60 seconds give 12 of 500. The popup stays open and has to
  // pick up the new amount by itself.
  simulation->Clock().Advance(Duration::FromSeconds(12 * 60));
  RunUntil([] { return TextAt("AutoGemBankAmount") == "12 / 500"; }, 3);
  // Read after the bank has filled, so the difference is the 12 gems collected and nothing
  // earlier.
  const int gems = Progress().Gems;
  Tap("AutoGemAction");
  EXPECT_EQ(Progress().Gems, gems + 12);
  EXPECT_EQ(TextAt("AutoGemBankAmount"), "0 / 500");

  simulation->Tap(NodeRef(NodeAt("AutoGemBankAmount")).GetRect().ScreenRect().Center());
  EXPECT_EQ(Ui().ActivePopup(), PopupId::AutoGem) << "a tap on the frame is not a tap on the backdrop";
  // The close button has a different name in each form.
  Tap(IsAuthored() ? "Popup_AutoGem/CloseButton" : "Popup_AutoGem/Close");
  EXPECT_EQ(Ui().ActivePopup(), PopupId::None);
}

IN_BOTH_FORMS(PerkPopupsTest);

// A suite of its own, so that it can be run with the built form alone. Parameterised tests belong
// to the suite that names them, so those of the base are not repeated here.
class BuiltPerkPopupsTest : public PerkPopupsTest {};

TEST_P(BuiltPerkPopupsTest, AtLaunchTheBuffsComeWithoutPackageOrNote) {
  // Overrides the constructor's choice before the game starts.
  options.launch.switches.postLaunch = false;
  Arrange([](PlayerProgress&) {});
  Ui().ShowPopup(PopupId::Buffs);
  // The two are hidden differently: the offer is not created at all, while the note exists and is
  // inactive.
  EXPECT_EQ(NodeAt("Popup_Buffs").FindDescendant("BuffOffer"), nullptr);
  EXPECT_FALSE(NodeAt("BuffNote").IsActiveSelf());
  EXPECT_EQ(TextAt("AttackBuffCard/Status"), "∞");
}

TEST_P(BuiltPerkPopupsTest, AutomationSwitchesAndSaysSo) {
  Arrange([](PlayerProgress& progress) {
    progress.MaxStage = 6;
    progress.AutoUpgradeEnabled = true;
  });
  Tap("HudAutoUpgrade");
  // State and button are compared together, because the button must name the opposite of the
  // state.
  EXPECT_EQ(TextAt("AutomationStatus") + ", " + TextAt("AutomationAction"), "Currently ON, Turn OFF");
  EXPECT_EQ(TextAt("AutomationOfferPrice"), "Owned");
  ExpectReadable("Popup_Automation");

  Tap("AutomationAction");
  EXPECT_FALSE(Progress().AutoUpgradeEnabled);
  EXPECT_EQ(TextAt("AutomationStatus") + ", " + TextAt("AutomationAction"), "Currently OFF, Turn ON");
}

// The empty first argument leaves the test names without a prefix.
INSTANTIATE_TEST_SUITE_P(, BuiltPerkPopupsTest, ::testing::Values(ScreenForm::Built));

}  // namespace
}  // namespace cindervale::test
