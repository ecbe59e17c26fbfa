/*
 * Runs a table of commands against one rich record and checks that each is all or nothing. Each
 * command runs twice: first with a broken disk, when the record and the mode must be as before and
 * one toast says what was not saved, then with a working disk, when the record must change and
 * match the saved one. All rows share the same game, so each successful result is the starting
 * point for the next row.
 */
#include "support/session_fixture.h"

namespace cindervale::test {
namespace {

using namespace session;
using ::testing::ElementsAre;

using RollbackTest = SessionTest;
using Game = CindervaleGame;

/// A record on which every command below would succeed. Weapon 1 is in the left hand; 2 and 3 are in the bag.
void MakeEverythingPossible(PlayerProgress& progress) {
  progress.Stage = 20;
  progress.Coins = 1'000'000'000;
  progress.Gems = progress.RebirthPoints = 1'000'000;
  progress.AddWeapon(WeaponKind::Shotgun, WeaponGrade::D);
  progress.AddWeapon(WeaponKind::Piercing, WeaponGrade::D);
  progress.AdsRemoved = progress.AutoGemUnlocked = progress.AutoUpgradeUnlocked = progress.PendingChallengeBonus = true;
  progress.AutoGemBank = 5;
  progress.LastAutoGemUtc = WallClock::UtcNow().ToString();
  // Restoring the default settings has to change something, or the check for a changed record
  // would fail.
  progress.BgmEnabled = false;
  // 30 reaches the bounty's goal and is more than the first mission needs.
  progress.SeasonKills = progress.HuntingProgress = 30;
  progress.SeasonVipPurchased = true;
  // The pass counts for one season only, so it must carry the id of the record's current season.
  progress.SeasonVipSeasonId = progress.SeasonId;
  progress.UnlockedSkinCount = 2;
  progress.FishInventory = {{.InstanceId = 1}, {.InstanceId = 2}};
  // Pets 0 and 1 are owned and 0 is selected, so selecting 1 is a real change. The shards go to
  // pet 0, which is upgraded before that.
  progress.PetOwnedMask = 0b11;
  progress.SelectedPetId = 0;
  progress.PetShards[0] = 50;
}

// The text is the start of the failure toast, to which the test adds the common ending. The
// lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr.
struct Command {
  const char* what;
  void (*run)(Game&);
};

// The order of the rows matters. Weapons 2 and 3 are swapped, moved and equipped before the merge
// uses them up, and the account reset stands last because it discards what the other rows rely on.
constexpr Command Commands[] = {
    {"강화 결과를", [](Game& game) { game.BuyUpgrade(UpgradeKind::Attack); }},
    {"영구 강화 결과를", [](Game& game) { game.BuyPermanentUpgrade(UpgradeKind::Income); }},
    {"무기 뽑기 결과를", [](Game& game) { game.DrawWeapon(); }},
    {"무기 구매 결과를", [](Game& game) { game.BuyWeapon(SoftLaunchContent::Weapons().back().Id); }},
    {"무기 강화 결과를", [](Game& game) { game.UpgradeWeapon(1); }},
    {"무기 정렬을", [](Game& game) { game.SwapWeaponCells(2, 3); }},
    {"무기 정렬을", [](Game& game) { game.MoveWeaponToEmptyCell(2, 15); }},
    {"무기 장착 정보를", [](Game& game) { game.EquipWeapon(2, 1); }},
    {"무기 해제 정보를", [](Game& game) { game.UnequipWeapon(1); }},
    {"무기 합성 결과를", [](Game& game) { game.MergeWeapons(2, 3); }},
    {"출석 보상을", [](Game& game) { game.ClaimAttendance(); }},
    {"환경 설정을", [](Game& game) { game.RestoreDefaultSettings(); }},
    {"배경음 설정을", [](Game& game) { game.ToggleBgm(); }},
    {"효과음 설정을", [](Game& game) { game.ToggleSfx(); }},
    {"도전 추가 보상을", [](Game& game) { game.ClaimChallengeRewardedBonus(); }},
    {"공격력 버프를", [](Game& game) { game.ActivateAttackBuff(); }},
    {"돈 버프를", [](Game& game) { game.ActivateIncomeBuff(); }},
    {"금고를", [](Game& game) { game.CollectAutoGemBank(); }},
    {"스킨 해금 결과를", [](Game& game) { game.UnlockNextSkin(); }},
    {"스킨 설정을", [](Game& game) { game.SelectSkin(1); }},
    {"생선 뽑기 결과를", [](Game& game) { game.DrawFish(true); }},
    {"생선 합성 결과를", [](Game& game) { game.MergeFish(1, 2); }},
    {"펫 강화 결과를", [](Game& game) { game.UpgradePet(); }},
    {"동행 펫 설정을", [](Game& game) { game.SelectPet(1); }},
    {"펫 모집 결과를", [](Game& game) { game.RecruitPet(); }},
    {"미션 보상을", [](Game& game) { game.ClaimMission(0); }},
    {"시즌 보상을", [](Game& game) { game.ClaimSeasonReward(0); }},
    {"VIP 시즌 보상을", [](Game& game) { game.ClaimPremiumSeasonReward(0); }},
    {"사냥 보상을", [](Game& game) { game.ClaimHuntingBounty(); }},
    {"탐험 시작 정보를", [](Game& game) { game.StartOrClaimExploration(); }},
    {"자동 강화 설정을", [](Game& game) { game.ToggleAutoUpgrade(); }},
    {"환생 결과를", [](Game& game) { game.PerformRebirth(); }},
    {"광산 입장 정보를", [](Game& game) { game.RunDiamondMine(); }},
    {"스테이지 치트를", [](Game& game) { game.CheatJumpToStage(3); }},
    {"보스 입장 정보를", [](Game& game) { game.StartBossRaid(); }},
    {"치트 결과를", [](Game& game) { game.CheatAddGems(5); }},
    {"계정 초기화 정보를", [](Game& game) { game.CheatResetAccount(); }},
};

TEST_F(RollbackTest, EveryCommandIsSavedWholeOrUndoneWithItsOwnToast) {
  switches.postLaunch = switches.cheats = true;
  SellPaidFeatures();
  Arrange(MakeEverythingPossible);

  for (const Command& command : Commands) {
    SCOPED_TRACE(command.what);
    // A full copy, so that a partial change to any compared field shows up.
    const PlayerProgress before = Progress();
    const RunMode mode = game->Mode();
    TakeToasts();

    BreakDisk();
    command.run(*game);
    HealDisk();
    EXPECT_TRUE(Progress() == before);
    // A run whose entry could not be saved must not have begun.
    EXPECT_EQ(game->Mode(), mode);
    EXPECT_THAT(TakeToasts(), ElementsAre(std::string(command.what) + " 저장하지 못했습니다"));

    // Repeating the same command also proves that the failed attempt used up nothing it needs.
    command.run(*game);
    EXPECT_FALSE(Progress() == before);
    EXPECT_TRUE(Saved() == Progress());
  }
}

}  // namespace
}  // namespace cindervale::test
