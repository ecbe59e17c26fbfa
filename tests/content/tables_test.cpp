/*
 * Loads the balance tables with one fault at a time and checks the exact refusal, then checks what
 * the shipped tables promise to the rest of the game. The helpers at the top build rows and
 * messages, and the fixture swaps a table in before EnsureInitialized reads the set. A test that
 * goes on after a fault puts good values back first, since any remaining fault would stop the next
 * load.
 */
#include <algorithm>

#include "content/shared/player_progress.h"
#include "content/soft_launch_content.h"
#include "content/tables/balance_csv_table.h"
#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "support/content_fixture.h"

namespace cindervale::content {
namespace {

using namespace test;
using namespace testing;

using Content = SoftLaunchContent;
using BalanceTables = ContentTest;

// Builds a weapon row whose id, kind and grade come as one text such as "7,Shotgun,C". The other
// columns stay fixed, so a case differs only in what it passes in.
std::string Weapon(std::string_view idKindGrade, int projectiles = 1) {
  return Format("{0},Gun,1,0,1,0,1,0,1,Coin,0,Coin,1,0,1,{1},1,Icon", idKindGrade, projectiles);
}

// The count is passed in beside its parts and not computed, so a test states the sum it expects:
// at level 997, 8 + 2 x 997 = 2002.
std::string TooManyEnemies(int level, int count, int base, int perLevel) {
  return Format(
      "GameBalance.csv의 StartingChallengeLevel {0}에서 첫 도전의 몬스터가 {1}마리입니다: "
      "ChallengeBaseEnemyCount {2} + ChallengeEnemyCountPerLevel {3} x {0} (최대 2000마리).",
      level, count, base, perLevel);
}

// The value is text because the message repeats it as it stands in the table.
std::string OutOfRange(std::string_view key, std::string_view value, std::string_view requirement) {
  return Format("GameBalance.csv의 {0} 값 '{1}'이(가) 허용 범위를 벗어났습니다: {2}.", key, value, requirement);
}

std::string Hero(int id, int favoredWeapon, int cooldownPercent) {
  return Format("{0},Cat,D,1,0,1,0,0,0,1,0,1,0,{1},0,0,{2},0,0,0", id, favoredWeapon, cooldownPercent);
}

// A crowd that does not grow from level to level is as large at every level as at the first.
TEST_F(BalanceTables, AChallengeCrowdThatDoesNotGrowIsRefusedWhenItsFirstIsTooLarge) {
  SetRule("ChallengeEnemyCountPerLevel", "0");
  SetRule("ChallengeBaseEnemyCount", "2147483647");
  EXPECT_EQ(MessageThrown<FormatError>(Content::EnsureInitialized), TooManyEnemies(1, 2147483647, 2147483647, 0));

  // 2000 is the most allowed, and without growth it holds even at the highest level an int can
  // name.
  SetRule("ChallengeBaseEnemyCount", "2000");
  Content::EnsureInitialized();
  EXPECT_EQ(Content::ChallengeEnemyCount(2147483647), 2000);
}

TEST_F(BalanceTables, ABadRowStopsTheLoadWithItsMessageAndLine) {
  struct Case {
    std::string table;
    // Matched from the start of a line, so "1," finds row 1 and not row 11. It may also be just
    // the first part of a key.
    std::string rowStart;
    std::string replacement;
    /// {0} is the place of the replaced row, and {1} of the line after it.
    std::string message;
  };
  // The shipped 0.15 compounds to 1.15 ^ 5000, just within a double.
  const std::string tooLarge = "{0} BonusPerLevel이 너무 커서 최고 레벨의 강화 수치를 나타낼 수 없습니다.";
  // Raising the gain a level from 0.15 to 0.16 is enough to fail: 1.16 ^ 5000 is about 10 ^ 322,
  // while a double ends near 1.8 x 10 ^ 308. Keys that differ only in case count as duplicates,
  // and the second of two inserted rows is the one reported, hence {1} in those cases.
  const Case cases[] = {
      {"GameBalance", "StartingCoins", ",1", "{0} Key가 비어 있습니다."},
      {"GameBalance", "StartingCoins", "startingcoins,1\nSTARTINGCOINS,2", "{1}에 중복 Key가 있습니다: STARTINGCOINS"},
      {"GameBalance", "StartingGems", "Retired,1", "GameBalance.csv에 필수 Key가 없습니다: StartingGems"},
      {"GameBalance", "StartingGems", "StartingGems,ten", "{0} Value 값 'ten'을(를) 정수(으)로 읽을 수 없습니다."},
      {"GameBalance", "StartingGems", "StartingGems,-1", OutOfRange("StartingGems", "-1", "0 이상이어야 합니다")},
      {"GameBalance", "SpawnColumns", "SpawnColumns,0", OutOfRange("SpawnColumns", "0", "0보다 커야 합니다")},
      {"GameBalance", "RoundDuration", "RoundDurationSeconds,-0.1",
       OutOfRange("RoundDurationSeconds", "-0.1", "0보다 커야 합니다")},
      {"GameBalance", "StartingRound", "StartingRound,6",
       OutOfRange("StartingRound", "6", "RoundsPerStage 5 이하여야 합니다")},
      {"GameBalance", "MainWaveMax", "MainWaveMaxEnemyCount,1",
       OutOfRange("MainWaveMaxEnemyCount", "1", "MainWaveBaseEnemyCount 2 이상이어야 합니다")},
      {"GameBalance", "OfflineRewardMinimum", "OfflineRewardMinimumSeconds,99999999",
       OutOfRange("OfflineRewardMinimumSeconds", "99999999", "OfflineRewardCapMinutes 480 x 60 이하여야 합니다")},
      {"GameBalance", "MainCrowdCycleDepth", "MainCrowdCycleDepth,5.5",
       OutOfRange("MainCrowdCycleDepth", "5.5", "MainCrowdMinCycleDepth 6 이상이어야 합니다")},
      {"GameBalance", "ChallengeBaseEnemyCount", "ChallengeBaseEnemyCount,2147483647",
       TooManyEnemies(1, 2147483647, 2147483647, 2)},
      {"GameBalance", "StartingChallengeLevel", "StartingChallengeLevel,997", TooManyEnemies(997, 2002, 8, 2)},
      {"GameBalance", "Shotgun", "ShotgunTargetCount,3",
       "Weapons.csv 샷건 탄환 수와 GameBalance.csv ShotgunTargetCount가 다릅니다."},
      {"LobbyUnlocks", "Options", "Options,Always,1,x", "{0} 로비 해금 조건 값이 유효하지 않습니다."},
      {"LobbyUnlocks", "Buffs", "Options,Always,0,x", "{0}에 중복 로비 기능이 있습니다: Options"},
      {"LobbyUnlocks", "Buffs", "", "LobbyUnlocks.csv에 Buffs 행이 없습니다."},
      {"LobbyUnlocks", "Challenge", "Challenge,MaxStage,2,x",
       "LobbyUnlocks.csv Challenge 조건은 AttackLevel이어야 합니다."},
      {"LobbyUnlocks", "Rebirth", "Rebirth,Always,0,x", "LobbyUnlocks.csv Rebirth 조건은 MaxStage여야 합니다."},
      {"UpgradeRules", "Attack", "Attack,1,1,0,1,2,0", "{0} 강화 수치는 양수이고 성장률은 1보다 커야 합니다."},
      {"UpgradeRules", "Income", "", "UpgradeRules.csv에 Income 행이 없습니다."},
      {"UpgradeRules", "Attack", "Attack,50,1.38,0.16,3,1.6,0.05", tooLarge},
      {"UpgradeRules", "Income", "Income,50,1.38,0.16,3,1.6,0.05", tooLarge},
      {"Weapons", "1,", Weapon("0,Single,D"), "{0} 무기 값이 유효하지 않습니다."},
      {"Weapons", "1,", "1,Single,D,Gun,1,3e38,1,0,1,0,1,Coin,0,Coin,1,0,2,1,1,Icon",
       "{0} 무기 값이 유효하지 않습니다."},
      {"Weapons", "7,", Weapon("7,Shotgun,C"), "{0}에 중복 무기 종류/등급이 있습니다: Shotgun/C"},
      {"Weapons", "5,", Weapon("1,Single,C"), "{0}에 중복 무기 Id가 있습니다: 1"},
      {"Weapons", "20,", "", "Weapons.csv에 S등급 폭발 무기가 없습니다."},
      {"Weapons", "3,", Weapon("3,Piercing,D", 2), "Weapons.csv Piercing 탄환 수는 1이어야 합니다."},
      {"Weapons", "14,", Weapon("14,Shotgun,A", 3), "Weapons.csv Shotgun의 탄환 수는 등급에 따라 바뀔 수 없습니다."},
      {"OfflineWeaponDps", "D,", "D,0", "{0} 오프라인 DPS는 유한한 양수여야 합니다."},
      {"OfflineWeaponDps", "B,", "", "OfflineWeaponDps.csv에 B등급 행이 없습니다."},
      {"Heroes", "0,", Hero(0, 0, 100), "{0} 영웅 값이 유효하지 않습니다."},
      {"Heroes", "0,", "0,Cat,D,1,0,1,0,0,3e38,2,0,1,0,0,0,0,0,0,0,0", "{0} 영웅 값이 유효하지 않습니다."},
      {"Heroes", "0,", Hero(0, 0, 0) + "\n" + Hero(0, 0, 0), "{1}에 중복 영웅 Id가 있습니다: 0"},
      {"Heroes", "0,", "", "Heroes.csv에 기본 영웅 Id=0이 필요합니다."},
      {"Heroes", "0,", Hero(0, 99, 0), "Heroes.csv Cat이 없는 무기 Id를 참조합니다: 99"},
      {"WeaponDrawPool", "1,", "1,0", "{0} Weight는 0보다 커야 합니다."},
      {"WeaponDrawPool", "1,", "99,1", "{0}이 없는 무기를 참조합니다: Id=99"},
      {"WeaponDrawPool", "1,", "5,1", "{0} 총뽑기에는 D등급 무기만 등록할 수 있습니다: Id=5"},
      {"WeaponDrawPool", "2,", "1,30", "{0}에 중복 뽑기 항목이 있습니다: Id=1"},
      {"Enemies", "0,", "x,Slime,#FFF,1,1,0", "{0} Color 값이 올바른 HEX 색상이 아닙니다: #FFF"},
      {"Enemies", "1,", "0,Slime,#FFFFFF80,1,1,0", "{0}에 중복 적 Id가 있습니다: 0"},
      {"Stages", "2,", "", "Stages.csv CycleIndex는 0부터 연속이어야 합니다. 누락: 2"},
      {"Stages", "2,", "1,0,1,5,#000000,#000000,#000000", "{0}에 중복 CycleIndex가 있습니다: 1"},
      {"Stages", "2,", "2,0,99,0,#000000,#000000,#000000",
       "Stages.csv CycleIndex 2의 EnemyB이 없는 적 Id를 참조합니다: 99"},
      {"StageRewards", "1,", "", "StageRewards.csv Stage는 1부터 연속이어야 합니다. 누락: 1"},
      {"StageRewards", "2,", "1,0,0,0,0,0", "{0}에 중복 Stage가 있습니다: 1"},
      {"AttendanceRewards", "3,", "", "현재 출석 UI는 AttendanceRewards.csv에 정확히 7일 보상을 요구합니다."},
      {"AttendanceRewards", "7,", "8,1", "AttendanceRewards.csv Day는 1부터 연속이어야 합니다. 누락: 7"},
      {"AttendanceRewards", "2,", "1,5", "{0}에 중복 Day가 있습니다: 1"},
      {"StarterWeapons", "1,", "1,3", "{0} EquipSlot은 -1 또는 0~2여야 합니다."},
      {"StarterWeapons", "1,", "1,1\n2,1", "{1}에 중복 EquipSlot이 있습니다: 1"},
      {"StarterWeapons", "1,", "99,0", "StarterWeapons.csv가 없는 무기를 참조합니다: Id=99"},
  };
  for (const Case& bad : cases) {
    const std::string shipped = ShippedTable(bad.table);
    const auto line = 2 + std::ranges::count(shipped.substr(0, shipped.find("\n" + bad.rowStart)), '\n');
    const auto place = [&](auto number) { return Format("Balance/{0} {1}행", bad.table, number); };
    WriteTable(bad.table, WithRow(shipped, bad.rowStart, bad.replacement));
    EXPECT_EQ(MessageThrown<FormatError>(Content::EnsureInitialized),
              Format(bad.message, place(line), place(line + 1)));
    // Restored so that the next case, which may use another table, meets its own fault alone.
    WriteTable(bad.table, shipped);
  }
}

// Of a setting that is out of its range, or beyond another's, the refusal names the setting and its value.
TEST_F(BalanceTables, EverySettingOutOfRangeIsNamedWithItsValue) {
  const std::string shipped = ShippedTable("GameBalance");
  std::vector<std::string> accepted;
  // Goes through the shipped keys themselves, so a setting added to the table is covered without a
  // change here.
  for (const BalanceCsvRow& row : BalanceCsvTable::Parse(shipped, "Balance/GameBalance")) {
    const std::string key = row.String("Key");
    for (const std::string_view value : {"-1", "0"}) {
      SetRule(key, std::string(value));
      const std::string message = MessageThrown<FormatError>(Content::EnsureInitialized);
      // This text is what the helper returns when the load succeeds.
      if (message == "nothing was thrown") {
        accepted.push_back(Format("{0} {1}", key, value));
      } else if (key != "ShotgunTargetCount") {
        EXPECT_THAT(message, StartsWith(Format("GameBalance.csv의 {0} 값 '{1}'이(가) 허용 범위를", key, value)));
      }
    }
    WriteTable("GameBalance", shipped);
  }
  // Some settings may be negative, so acceptance is not a failure in itself. These three must stay
  // allowed, and the crowd's growth must not be among them.
  EXPECT_THAT(accepted, IsSupersetOf({"SpawnAlternateRowOffset -1", "SpawnStartDepth -1", "BossSpawnDepth -1"}));
  EXPECT_THAT(accepted, Not(Contains("ChallengeEnemyCountPerLevel -1")));
}

TEST_F(BalanceTables, AFailedLoadLeavesNothingBehindAndIsTriedAgain) {
  // A header without rows gives a new player no starter weapon, which is refused.
  WriteTable("StarterWeapons", "WeaponId,EquipSlot\n");
  EXPECT_THROW(Content::Rules(), FormatError);
  // The weapons table has no fault, but it must not be served from a load that failed elsewhere. A
  // second call has to fail like the first.
  EXPECT_THROW(Content::Weapons(), FormatError);

  WriteAsset("Balance/StarterWeapons.csv", ShippedTable("StarterWeapons"));
  // One definition for each pair of kind and grade: 4 kinds x 5 grades make 20.
  EXPECT_EQ(Content::Weapons().size(), EnumValues<WeaponKind>.size() * EnumValues<WeaponGrade>.size());
}

TEST_F(BalanceTables, TheShippedTablesCarryANewPlayerThroughTheTutorial) {
  PlayerProgress player;
  player.Normalize();
  EXPECT_THAT(player.EquippedWeaponIds, ElementsAre(1, -1, -1));
  EXPECT_TRUE(Content::IsLobbyFeatureUnlocked(LobbyFeatureId::Weapons, player));
  EXPECT_TRUE(Content::IsLobbyFeatureUnlocked(LobbyFeatureId::Options, player));
  EXPECT_EQ(Content::ChallengeGemReward(player.ChallengeLevel), 30);
  EXPECT_EQ(Content::Rules().ChallengeRewardedMultiplier, 4);
  // The first challenge pays 30 gems, and with the starting gems that has to cover a weapon draw,
  // or the tutorial could not go on.
  EXPECT_GE(player.Gems + 30, Content::WeaponDrawCost());
}

TEST_F(BalanceTables, TheShippedTablesHoldWhatTheRestOfTheGameAssumes) {
  EXPECT_EQ(Content::RoundsPerStage(), 5);
  EXPECT_EQ(Content::StageCycleCount() % 5, 0);
  EXPECT_GE(Content::MainWaveEnemyCount(1, 1), 1);
  for (int id = 0; id < 5; ++id) EXPECT_EQ(Content::GetEnemy(id).Shape, id);
  for (const UpgradeKind kind : EnumValues<UpgradeKind>) {
    // Checked at the highest level because the gains compound, so the largest value is the first
    // to leave the range of a double.
    EXPECT_TRUE(std::isfinite(Content::UpgradeValuePercent(kind, Content::MaxUpgradeLevel)));
  }
  const auto growth = [](UpgradeKind kind) { return 1 + Content::GetUpgradeRule(kind).BonusPerLevel; };
  // Prices grow by 1.38 a level, so damage and income together must gain less than that. Gains of
  // 0.15 each give 1.15 x 1.15 = 1.3225 and pass, while 0.18 each would give 1.3924 and fail.
  EXPECT_LT(growth(UpgradeKind::Attack) * growth(UpgradeKind::Income), 1.38) << "the climb would never slow";

  for (const WeaponDefinition& weapon : Content::Weapons()) {
    EXPECT_TRUE(Resources::Locate(weapon.SpritePath, ".png")) << weapon.SpritePath;
    // S is the highest grade, so there is nothing above it to merge into.
    if (weapon.Grade == WeaponGrade::S) continue;
    // The number of the weapon's kind serves as the roll, so the loop tries a different roll for
    // each kind.
    const WeaponDefinition& merged = Content::RollMergedWeapon(weapon.Grade, static_cast<int>(weapon.Kind));
    // The merged weapon has to deal more than two of the old ones together, or merging a pair
    // would cost the player damage.
    EXPECT_GT(merged.Damage / merged.Interval, 2 * weapon.Damage / weapon.Interval) << weapon.Name;
  }
}

}  // namespace
}  // namespace cindervale::content
