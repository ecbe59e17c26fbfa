/*
 * Loads one unlock condition for each lobby feature, then copies two of the thresholds into the
 * game rules. Those two are not among the settings of the balance table, so this is where they are
 * set and checked.
 */
#include "content/tables/loaders.h"

namespace cindervale::content {
namespace {

// Always must have 0, as it has nothing to compare. MaxStage must have at least 1, and the other
// conditions also accept 0.
bool IsValid(const LobbyUnlockDefinition& unlock) {
  if (unlock.Description.empty()) return false;
  if (unlock.Condition == LobbyUnlockCondition::Always) return unlock.RequiredValue == 0;
  if (unlock.Condition == LobbyUnlockCondition::MaxStage) return unlock.RequiredValue > 0;
  return unlock.RequiredValue >= 0;
}

}  // namespace

void LoadLobbyUnlocks(Catalogue& catalogue) {
  auto& unlocks = catalogue.LobbyUnlocks;
  for (const BalanceCsvRow& row : BalanceCsvTable::Load("Balance/LobbyUnlocks")) {
    const LobbyUnlockDefinition unlock{
        .Feature = row.Enum<LobbyFeatureId>("Feature"),
        .Condition = row.Enum<LobbyUnlockCondition>("Condition"),
        .RequiredValue = row.Int("RequiredValue"),
        .Description = row.String("Description"),
    };
    row.Require(IsValid(unlock), "{0} 로비 해금 조건 값이 유효하지 않습니다.");
    row.Require(unlocks.emplace(unlock.Feature, unlock).second, "{0}에 중복 로비 기능이 있습니다: {1}",
                NameOf(unlock.Feature));
  }
  // Runs before the lookups below, which would otherwise throw a less helpful error for a missing
  // row.
  for (const LobbyFeatureId feature : EnumValues<LobbyFeatureId>) {
    RequireContent(unlocks.contains(feature), "LobbyUnlocks.csv에 {0} 행이 없습니다.", NameOf(feature));
  }

  const LobbyUnlockDefinition& challenge = unlocks.at(LobbyFeatureId::Challenge);
  const LobbyUnlockDefinition& rebirth = unlocks.at(LobbyFeatureId::Rebirth);
  // The rules store a bare number, so the condition must be the kind that number is read as: an
  // attack level here, a stage for Rebirth.
  RequireContent(challenge.Condition == LobbyUnlockCondition::AttackLevel,
                 "LobbyUnlocks.csv Challenge 조건은 AttackLevel이어야 합니다.");
  RequireContent(rebirth.Condition == LobbyUnlockCondition::MaxStage,
                 "LobbyUnlocks.csv Rebirth 조건은 MaxStage여야 합니다.");
  catalogue.Rules.ChallengeUnlockAttackLevel = challenge.RequiredValue;
  catalogue.Rules.RebirthUnlockStage = rebirth.RequiredValue;
}

}  // namespace cindervale::content
