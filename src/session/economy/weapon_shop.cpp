/*
 * Draws, merges, buys and upgrades weapons against the player's saved progress. Each of these
 * actions checks its conditions first, makes its whole change inside one commit, and gives sounds,
 * toasts and events only once that commit has succeeded. Merging and buying commit through the
 * loadout, which also brings the guns on screen in line, while drawing and upgrading go straight
 * to the saver.
 */
#include "session/economy/weapon_shop.h"

#include <algorithm>

#include "content/lan.h"
#include "content/soft_launch_content.h"
#include "engine/core/random.h"
#include "session/combat/combat.h"
#include "session/core/session_state.h"
#include "session/economy/early_tutorial.h"
#include "session/economy/weapon_loadout.h"
#include "world/audio/game_audio.h"

namespace cindervale::session {
namespace {

std::string KindName(const WeaponDefinition& weapon) {
  return Lan::Get(SoftLaunchContent::KindLocalizationKey(weapon.Kind));
}

Color GradeColor(const WeaponDefinition& weapon) { return SoftLaunchContent::GradeColor(weapon.Grade); }

std::string_view CurrencyName(WeaponCurrency currency) { return currency == WeaponCurrency::Coin ? "코인" : "벅"; }

/// A price in bucks is paid in gems.
void Spend(PlayerProgress& progress, WeaponCurrency currency, int amount) {
  // Does not look at the balance: callers pass CheckCanAfford first, or the currency could go
  // below zero.
  if (currency == WeaponCurrency::Coin) {
    progress.Coins -= amount;
  } else {
    progress.Gems -= amount;
  }
}

/// The first merge always gives a piercing or an explosive weapon, to show what merging is for.
const WeaponDefinition& RollMerge(const PlayerProgress& progress, WeaponGrade grade) {
  // Leans on the order of WeaponKind: starting at Piercing leaves out the kinds declared before
  // it, so reordering the enum changes what a first merge can give.
  const int first = progress.HasCompletedFirstWeaponMerge ? 0 : static_cast<int>(WeaponKind::Piercing);
  return SoftLaunchContent::RollMergedWeapon(grade, Random::Range(first, EnumCount<WeaponKind>));
}

// The id is cleared from the slots and the bag as well, so that neither is left naming a weapon
// that is gone. Erasing also invalidates pointers got earlier from FindWeapon.
void RemoveWeapon(PlayerProgress& progress, int instanceId) {
  std::ranges::replace(progress.EquippedWeaponIds, instanceId, PlayerProgress::NoWeapon);
  progress.ClearWeaponBagCellOf(instanceId);
  std::erase_if(progress.Weapons, [&](const WeaponSave& weapon) { return weapon.InstanceId == instanceId; });
}

}  // namespace

bool WeaponShop::DrawWeapon() {
  const int cost = SoftLaunchContent::WeaponDrawCost();
  if (_state.Progress().Gems < cost) return _state.Toasts.Fail("젬이 부족합니다");
  if (!_state.Progress().HasWeaponBagRoom()) return _state.Toasts.Refuse(WeaponBagFullMessage);

  // Rolled before the commit, so the saved record, the toast and the event all speak of the same
  // weapon.
  const WeaponDefinition& weapon = SoftLaunchContent::RollWeapon(Random::Value());
  int instanceId = PlayerProgress::NoWeapon;
  const bool saved = _state.Saver.Commit("무기 뽑기 결과를 저장하지 못했습니다", [&](PlayerProgress& progress) {
    progress.Gems -= cost;
    instanceId = progress.AddWeapon(weapon.Id);
    TutorialNoteDraw(progress, instanceId);
  });
  if (!saved) return false;

  GameAudio::Play(Sfx::CardPackOpen);
  AnnounceNewWeapon(weapon, instanceId);
  return true;
}

void WeaponShop::EnsureEarlyTutorialWeaponDrawFunds() {
  const PlayerProgress& before = _state.Progress();
  const int cost = SoftLaunchContent::WeaponDrawCost();
  // Raises the balance to the cost, not by it: at a cost of 100, 30 gems become 100, and 100 or
  // more stay as they are.
  if (!TutorialAwaitsDraw(before) || before.HasCompletedEarlyTutorial || before.Gems >= cost) return;
  _state.Saver.Commit("튜토리얼 무기 뽑기 젬을 저장하지 못했습니다",
                      [&](PlayerProgress& progress) { progress.Gems = cost; });
}

bool WeaponShop::MergeWeapons(int sourceId, int targetId) {
  const WeaponSave* const source = _state.Progress().FindWeapon(sourceId);
  const WeaponSave* const target = _state.Progress().FindWeapon(targetId);
  if (!SoftLaunchContent::CanMerge(source, target)) {
    return _state.Toasts.Refuse("같은 등급의 무기끼리만 합성할 수 있어요");
  }

  // Worked out first: removing the source moves the other weapons in memory.
  const WeaponDefinition& weapon = RollMerge(_state.Progress(), target->Grade);
  // Keeps the better of the two levels within the new weapon's limit: levels 3 and 5 give 5, or 4
  // if the limit is 4.
  const int level = std::min(std::max(source->UpgradeLevel, target->UpgradeLevel), weapon.MaxUpgradeLevel);
  // Reusing the target's id keeps the slot or bag cell that names it valid.
  const WeaponSave merged{targetId, weapon.Id, level, weapon.Kind, weapon.Grade};

  const bool saved = _loadout.CommitAndRearm("무기 합성 결과를 저장하지 못했습니다", [&](PlayerProgress& progress) {
    // The target is looked up again after the removal, since the pointer found above may no longer
    // point at it.
    RemoveWeapon(progress, sourceId);
    *progress.FindWeapon(targetId) = merged;
    progress.HasCompletedFirstWeaponMerge = true;
    TutorialNoteMerge(progress, sourceId, targetId);
  });
  if (!saved) return false;

  GameAudio::Play(Sfx::WeaponMerge);
  _state.Toasts.Show(Lan::Format("Toast.WeaponMerged", NameOf(weapon.Grade), KindName(weapon)), GradeColor(weapon));
  return true;
}

bool WeaponShop::BuyWeapon(int definitionId) {
  if (!SoftLaunchContent::IsWeaponIdValid(definitionId)) return false;
  const WeaponDefinition& weapon = SoftLaunchContent::GetWeapon(definitionId);
  const PlayerProgress& before = _state.Progress();
  // Compares definitions, not instances, so a copy that came from a draw or a merge blocks the
  // purchase too.
  if (std::ranges::count(before.Weapons, definitionId, &WeaponSave::DefinitionId) > 0) {
    return _state.Toasts.Refuse("이미 보유한 무기입니다");
  }
  if (!CheckCanAfford(weapon.PurchaseCurrency, weapon.PurchaseCost)) return false;
  if (!before.HasWeaponBagRoom()) return _state.Toasts.Refuse(WeaponBagFullMessage);

  int instanceId = PlayerProgress::NoWeapon;
  const bool saved = _loadout.CommitAndRearm("무기 구매 결과를 저장하지 못했습니다", [&](PlayerProgress& progress) {
    Spend(progress, weapon.PurchaseCurrency, weapon.PurchaseCost);
    instanceId = progress.AddWeapon(definitionId);
  });
  if (!saved) return false;

  GameAudio::Play(Sfx::PurchaseSuccess);
  AnnounceNewWeapon(weapon, instanceId);
  return true;
}

bool WeaponShop::UpgradeWeapon(int instanceId) {
  const WeaponSave* const save = _state.Progress().FindWeapon(instanceId);
  if (!save) return false;
  const WeaponDefinition& weapon = SoftLaunchContent::GetWeapon(*save);
  // Copied before the commit raises it, so the toast can count from the old level: 4 is announced
  // as +5.
  const int level = save->UpgradeLevel;
  // Comes before the price, so that no cost is asked for beyond the last level.
  if (level >= weapon.MaxUpgradeLevel) return _state.Toasts.Refuse("최대 강화 단계입니다");
  const int cost = weapon.UpgradeCostAtLevel(level);
  if (!CheckCanAfford(weapon.UpgradeCurrency, cost)) return false;

  const bool saved = _state.Saver.Commit("무기 강화 결과를 저장하지 못했습니다", [&](PlayerProgress& progress) {
    Spend(progress, weapon.UpgradeCurrency, cost);
    ++progress.FindWeapon(instanceId)->UpgradeLevel;
  });
  if (!saved) return false;

  _combat.firing.ResetWeaponRuntimeState();
  GameAudio::Play(Sfx::Upgrade);
  _state.Toasts.Show(Format("{0} +{1}", KindName(weapon), level + 1), GradeColor(weapon));
  return true;
}

int WeaponShop::GetWeaponUpgradeCost(int instanceId) const {
  const WeaponSave* const save = _state.Progress().FindWeapon(instanceId);
  return save ? SoftLaunchContent::GetWeapon(*save).UpgradeCostAtLevel(save->UpgradeLevel) : 0;
}

bool WeaponShop::CheckCanAfford(WeaponCurrency currency, int amount) const {
  const PlayerProgress& progress = _state.Progress();
  const std::int64_t balance = currency == WeaponCurrency::Coin ? progress.Coins : progress.Gems;
  // A balance equal to the price is enough; the toast is reached only when it falls short.
  return balance >= amount || _state.Toasts.Fail(Format("{0}이 부족합니다", CurrencyName(currency)));
}

void WeaponShop::AnnounceNewWeapon(const WeaponDefinition& weapon, int instanceId) const {
  _state.Toasts.Show(Lan::Format("Toast.WeaponObtained", KindName(weapon)), GradeColor(weapon));
  // Raised for purchases as well as draws.
  _state.Events.WeaponDrawn.Raise(instanceId);
}

}  // namespace cindervale::session
