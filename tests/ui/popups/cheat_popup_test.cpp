/*
 * Drives the developer's cheat popup through its buttons and compares the player's record before
 * and after. The popup is reached through the FPS button, which needs the cheats switch, so tests
 * set their options before `Arrange`. The two screen forms offer partly different buttons, and the
 * first test branches for them. The last test leaves the switches alone and checks that neither
 * buttons nor popups of the held-back features can be seen.
 */
#include "content/lan.h"
#include "engine/canvas/text_field.h"
#include "support/both_forms_fixture.h"

namespace cindervale::ui {
namespace {

class CheatPopups : public test::BothFormsTest {
 protected:
  void OpenCheats() {
    options.launch.switches.cheats = true;
    // Tickets start at zero, so that the refill to 3/3 is seen to come from the cheat.
    Arrange([](PlayerProgress& progress) { progress.BossRaidTickets = 0; });
    Tap("DeveloperFpsButton");
  }
};

TEST_P(CheatPopups, EachButtonChangesTheRecord) {
  OpenCheats();
  EXPECT_TRUE(Ui().UnboundNames().empty());
  const PlayerProgress before = Progress();
  Play("tap CheatCoinsSmall\ntap CheatCoinsLarge\ntap CheatGemsSmall\ntap CheatGemsLarge\ntap CheatRebirth");
  Play("tap CheatPetShards\ntap CheatUpgrades\ntap CheatBossTickets");
  // The small and large buttons are checked by their sum: both taps together must add 10,100,000
  // coins and 101,000 gems.
  EXPECT_EQ(Progress().Coins - before.Coins, 10'100'000);
  EXPECT_EQ(Progress().Gems - before.Gems, 101'000);
  EXPECT_EQ(Progress().RebirthPoints, 100);
  EXPECT_EQ(Progress().PetShards[9], 100);
  EXPECT_EQ(Progress().IncomeLevel, 10);
  EXPECT_TRUE(Shows("보스 3/3"));

  if (IsAuthored()) {
    Play("tap CheatSeasonXp\ntap CheatAllSkins");
    EXPECT_EQ(Progress().SeasonXp, 1000);
    EXPECT_EQ(Progress().UnlockedSkinCount, 24);
  } else {
    Tap("CheatInfiniteAttackBuff");
    EXPECT_TRUE(Shows("공격력 버프를 무제한"));
    Tap("CheatInfiniteIncomeBuff");
    EXPECT_TRUE(Shows("골드 버프를 무제한"));
  }

  RunUntil([] { return Game().EnemiesInRange() > 0; });
  // Read before the tap, since the message has to name this number. It counts the monsters
  // remaining, not just those in range.
  const int enemies = Game().EnemiesRemaining();
  Tap("CheatKillAll");
  EXPECT_TRUE(Shows(Format("몬스터 전멸 · {0}마리 처치", enemies)));
  EXPECT_EQ(Game().EnemiesRemaining(), 0);
}

TEST_P(CheatPopups, TheJumpNeedsTwoNumbersInRange) {
  OpenCheats();
  TextField& stage = *NodeAt("CheatStageInput").Get<TextField>();
  EXPECT_EQ(stage.Text(), "1");
  stage.SetText("");
  Tap("CheatJumpStage");
  EXPECT_TRUE(Shows("스테이지 번호를 입력해 주세요"));

  // The field drops the x and stops at four characters: of the five nines typed, "9999" is left.
  // That is a number, but beyond the last stage, so the jump is refused and the popup stays.
  Play("tap CheatStageInput\ntype 9x9999");
  EXPECT_EQ(stage.Text(), "9999");
  Tap("CheatJumpStage");
  EXPECT_EQ(Ui().ActivePopup(), PopupId::Cheat);

  // Typing after a tap replaces the old text: the field held 9999 and ends as 42, not 999942.
  Play("tap CheatStageInput\ntype 42\ntap CheatRoundInput\ntype 3");
  Tap("CheatJumpStage");
  EXPECT_EQ(Ui().ActivePopup(), PopupId::None);
  EXPECT_EQ(Progress().Stage, 42);
  EXPECT_EQ(Progress().Round, 3);
}

TEST_P(CheatPopups, TheResetAsksFirst) {
  options.launch.language = "en";
  OpenCheats();
  ExpectReadable("Popup_Cheat");
  // The 100 rebirth points mark the account: they survive Cancel and are gone after Confirm.
  Tap("CheatRebirth");
  Tap("CheatResetAccount");
  ExpectReadable("Popup_CheatReset");
  Tap("CheatResetCancel");
  EXPECT_EQ(Progress().RebirthPoints, 100);

  Tap("CheatResetAccount");
  Tap("CheatResetConfirm");
  EXPECT_EQ(Progress().RebirthPoints, 0);
  EXPECT_EQ(Ui().ActivePopup(), PopupId::None);
  Play("wait 2");
  EXPECT_EQ(TextAt("DeveloperFpsButton"), "FPS: 60");
}

TEST_P(CheatPopups, NothingHiddenShowsWithoutTheSwitches) {
  // Progress is set far enough that it cannot be what hides the buttons; only the switches are
  // left as the reason.
  Arrange([](PlayerProgress& progress) { progress.MaxStage = 12; });
  for (const char* name : {"DeveloperFpsButton", "Side_상점", "Side_스킨", "Side_생선", "Side_펫", "Side_광산",
                           "Side_보스", "Side_사냥", "Side_탐험", "HudMission", "HudAutoUpgrade"}) {
    const Node* node = Ui().CanvasNode()->FindDescendant(name);
    // A button may be absent from a form or present but inactive; either counts as hidden.
    EXPECT_FALSE(node && node->IsActiveInHierarchy()) << name;
  }
  using enum PopupId;
  for (const PopupId id : {Mine, Skins, Aquarium, Season, Pet, Exploration, Hunting, Boss, Cheat, CheatReset}) {
    // Asking for the popup directly must fail as well, not just the way through its button.
    Ui().ShowPopup(id);
    EXPECT_EQ(Ui().ActivePopup(), None) << NameOf(id);
  }
}

using test::ScreenForm;
IN_BOTH_FORMS(CheatPopups);

}  // namespace
}  // namespace cindervale::ui
