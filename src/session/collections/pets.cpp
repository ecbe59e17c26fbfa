/*
 * Recruits pets for gems, picks the companion and levels it up with shards. SelectedPetId alone
 * does not make a companion: HasCompanion also asks for ownership, and the level and shard getters
 * fall back to 0 without it. UpgradePet builds its checks on those getters, then takes the shards
 * and raises the level in one commit.
 */
#include "session/collections/pets.h"

#include <algorithm>

#include "engine/core/format.h"
#include "session/core/counters.h"
#include "session/core/reward_roll.h"
#include "session/core/session_state.h"
#include "session/record/collection_bonuses.h"

namespace cindervale::session {
namespace {

constexpr int ShardsForDuplicate = 10;
constexpr int ShardCostPerLevel = 10;
constexpr int MostShardCost = 90;

}  // namespace

int Pets::CurrentPetLevel() const {
  return HasCompanion() ? _state.Progress().PetLevels[_state.Progress().SelectedPetId] : 0;
}

int Pets::CurrentPetShards() const {
  return HasCompanion() ? _state.Progress().PetShards[_state.Progress().SelectedPetId] : 0;
}

// Level 1 costs 10 and level 9 costs 90, where the price stops rising. Without a companion the
// level is 0, and so is the cost.
int Pets::CurrentPetUpgradeShardCost() const { return std::min(CurrentPetLevel() * ShardCostPerLevel, MostShardCost); }

bool Pets::RecruitPet() {
  if (_state.Progress().Gems < PetRecruitGemCost) {
    return _state.Toasts.Fail(Format("펫 모집에는 다이아 {0}개가 필요해요", PetRecruitGemCost));
  }

  int pet = 0;
  bool duplicate = false;
  const bool saved = _state.Saver.Commit("펫 모집 결과를 저장하지 못했습니다", [&](PlayerProgress& progress) {
    progress.Gems -= PetRecruitGemCost;
    pet = NextRewardInt(progress, "pet_recruit", PlayerProgress::PetCount);
    // Asked before the pet is marked as owned, or a new one would pass for a duplicate.
    duplicate = OwnsPet(progress, pet);
    // Ends the change here, so a duplicate neither sets the pet back to level 1 nor switches the
    // companion.
    if (duplicate) return Credit(progress.PetShards[pet], ShardsForDuplicate);

    SetBit(progress.PetOwnedMask, pet);
    progress.PetLevels[pet] = 1;
    progress.SelectedPetId = pet;
  });
  if (!saved) return false;

  // The +10 is written into the text and has to match ShardsForDuplicate. Pets count from 0, so
  // pet 0 is shown as number 1.
  const std::string_view message = duplicate ? "펫 조각 획득 · {0}번 펫 +10" : "새 펫 {0}번을 모집했습니다";
  _state.Toasts.Announce(Sfx::PetRecruit, Format(message, pet + 1), duplicate ? ToastColor::Rare : ToastColor::Success);
  return true;
}

bool Pets::SelectPet(int petId) {
  if (!OwnsPet(_state.Progress(), petId)) return _state.Toasts.Refuse("아직 보유하지 않은 펫입니다");

  const bool saved = _state.Saver.Commit("동행 펫 설정을 저장하지 못했습니다",
                                         [petId](PlayerProgress& progress) { progress.SelectedPetId = petId; });
  if (saved) _state.Toasts.Show("동행 펫을 변경했습니다", ToastColor::Success);
  return saved;
}

bool Pets::UpgradePet() {
  // Has to come first: with no companion the cost is 0, which 0 shards would cover.
  if (!HasCompanion()) return _state.Toasts.Refuse("먼저 동행할 펫을 모집해 주세요");
  if (CurrentPetLevel() >= PlayerProgress::MaxPetLevel) return _state.Toasts.Refuse("펫이 최고 레벨입니다");
  const int cost = CurrentPetUpgradeShardCost();
  if (CurrentPetShards() < cost) {
    return _state.Toasts.Fail(Format("펫 조각이 부족합니다 · {0}/{1}", CurrentPetShards(), cost));
  }

  const bool saved = _state.Saver.Commit("펫 강화 결과를 저장하지 못했습니다", [&](PlayerProgress& progress) {
    progress.PetShards[progress.SelectedPetId] -= cost;
    ++progress.PetLevels[progress.SelectedPetId];
  });
  if (saved) _state.Toasts.Announce(Sfx::PetUpgrade, Format("펫 레벨 {0}", CurrentPetLevel()), ToastColor::Success);
  return saved;
}

bool Pets::HasCompanion() const { return OwnsPet(_state.Progress(), _state.Progress().SelectedPetId); }

}  // namespace cindervale::session
