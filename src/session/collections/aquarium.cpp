/*
 * Draws fish for a free draw or for gems, and merges two of a kind into one of the next species.
 * Both actions check the current progress first, change it only inside a Commit callback, and
 * announce success only once that commit reports true. A change to the inventory ends in Recount,
 * so the stored count keeps up with the list.
 */
#include "session/collections/aquarium.h"

#include <algorithm>

#include "content/tarrowind_balance.h"
#include "engine/core/format.h"
#include "session/calendar/daily_reset.h"
#include "session/core/counters.h"
#include "session/core/reward_roll.h"
#include "session/core/session_state.h"
#include "session/record/season.h"

namespace cindervale::session {
namespace {

// The pointer leads into the inventory itself, so adding or erasing a fish can leave it stale.
FishSave* FindFish(PlayerProgress& progress, int instanceId) {
  const auto found = std::ranges::find(progress.FishInventory, instanceId, &FishSave::InstanceId);
  return found == progress.FishInventory.end() ? nullptr : &*found;
}

void Recount(PlayerProgress& progress) {
  progress.FishCollectionCount = static_cast<int>(progress.FishInventory.size());
}

FishSave AddDeterministicFish(PlayerProgress& progress) {
  constexpr auto& Chances = TarrowindBalance::FishGachaChances;
  const int roll = NextRewardInt(progress, "fish_tier", 100);
  // The first two chances split the roll and the last species takes the rest. With chances of 70
  // and 25, a roll of 69 gives species 0, 70 gives 1 and 95 gives 2.
  const int species = roll < Chances[0] ? 0 : roll < Chances[0] + Chances[1] ? 1 : 2;

  const FishSave fish{.InstanceId = progress.NextFishInstanceId, .Species = species};
  Credit(progress.NextFishInstanceId, 1);
  progress.FishInventory.push_back(fish);
  Recount(progress);
  return fish;
}

}  // namespace

bool Aquarium::DrawFish(bool useFreeDraw) {
  // Has to come before the checks, which must see the progress as the reset leaves it.
  _dailyReset.ProcessDailyReset();
  const PlayerProgress& before = _state.Progress();
  const Toaster& toasts = _state.Toasts;
  if (std::ssize(before.FishInventory) >= PlayerProgress::MaxFishCount) return toasts.Refuse("수족관이 가득 찼습니다");
  if (useFreeDraw && before.FishFreeDraws <= 0) return toasts.Refuse("무료 뽑기를 모두 사용했어요");
  if (!useFreeDraw && before.Gems < FishDrawGemCost) return toasts.Fail("젬이 부족합니다");

  FishSave fish;
  const bool saved = _state.Saver.Commit("생선 뽑기 결과를 저장하지 못했습니다", [&](PlayerProgress& progress) {
    if (useFreeDraw) {
      --progress.FishFreeDraws;
    } else {
      progress.Gems -= FishDrawGemCost;
    }
    fish = AddDeterministicFish(progress);
    Credit(progress.SeasonFishDraws, 1);
    Credit(progress.SeasonXp, SeasonXpFor::FishDraw);
  });
  if (!saved) return false;

  toasts.Show(Format("새 생선 획득 · {0}단계 생선", fish.Species + 1), ToastColor::Reward);
  _state.Events.FishDrawn.Raise(fish.InstanceId);
  return true;
}

bool Aquarium::MergeFish(int sourceInstanceId, int targetInstanceId) {
  // One id given twice would match itself, and the erase below would then remove the very fish to
  // be upgraded.
  if (sourceInstanceId == targetInstanceId) return false;

  const FishSave* const source = FindFish(_state.Progress(), sourceInstanceId);
  const FishSave* const target = FindFish(_state.Progress(), targetInstanceId);
  const bool alike = source && target && source->Species == target->Species;
  // A missing fish makes alike false, which keeps target from being read when null. The last
  // species has no next one to become.
  if (!alike || target->Species >= PlayerProgress::FishSpeciesCount - 1) {
    return _state.Toasts.Refuse("같은 모양의 생선만 합칠 수 있어요");
  }

  // Built before the commit, since the erase shifts the list that target points into. For the same
  // reason the callback looks the target up again after erasing.
  const FishSave merged{.InstanceId = targetInstanceId, .Species = target->Species + 1};
  const bool saved = _state.Saver.Commit("생선 합성 결과를 저장하지 못했습니다", [&](PlayerProgress& progress) {
    std::erase_if(progress.FishInventory, [&](const FishSave& fish) { return fish.InstanceId == sourceInstanceId; });
    *FindFish(progress, targetInstanceId) = merged;
    Recount(progress);
  });
  if (saved) _state.Toasts.Show("생선 합성 성공!", ToastColor::Reward);
  return saved;
}

}  // namespace cindervale::session
