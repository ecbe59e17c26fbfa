/*
 * Unlocks skins for gems in index order and puts on one already unlocked. UnlockedSkinCount is
 * both the number owned and the index of the next for sale: with 3 owned, 0 to 2 can be worn and
 * the price is looked up for 3. Unlocking leaves SelectedSkin as it is.
 */
#include "session/collections/skins.h"

#include "content/tarrowind_balance.h"
#include "engine/core/format.h"
#include "session/combat/combat.h"
#include "session/core/counters.h"
#include "session/core/session_state.h"
#include "session/record/season.h"

namespace cindervale::session {

int Skins::NextSkinUnlockCost() const { return TarrowindBalance::SkinPrice(_state.Progress().UnlockedSkinCount); }

bool Skins::UnlockNextSkin() {
  // Checked before the cost, so that no price is looked up past the last skin.
  if (_state.Progress().UnlockedSkinCount >= PlayerProgress::MaxSkinCount) {
    _state.Toasts.Show("모든 스킨을 보유 중입니다", ToastColor::Success);
    return false;
  }
  const int cost = NextSkinUnlockCost();
  if (_state.Progress().Gems < cost) return _state.Toasts.Fail(Format("스킨 해금에는 젬 {0}개가 필요해요", cost));

  const bool saved = _state.Saver.Commit("스킨 해금 결과를 저장하지 못했습니다", [&](PlayerProgress& progress) {
    progress.Gems -= cost;
    ++progress.UnlockedSkinCount;
    Credit(progress.SeasonXp, SeasonXpFor::Skin);
  });
  if (saved) _state.Toasts.Announce(Sfx::SkinUnlock, "새 스킨을 해금했습니다", ToastColor::Success);
  return saved;
}

bool Skins::SelectSkin(int index) {
  if (index < 0 || index >= _state.Progress().UnlockedSkinCount) return _state.Toasts.Refuse("아직 잠긴 스킨입니다");

  const auto wear = [index](PlayerProgress& progress) { progress.SelectedSkin = index; };
  if (!_state.Saver.Commit("스킨 설정을 저장하지 못했습니다", wear)) return false;

  // Waits for the commit, so the models do not change for a choice that was not saved.
  _combat.rig.RefreshWeaponModels();
  _state.Toasts.Announce(Sfx::SkinEquip, "스킨을 장착했습니다", ToastColor::Success);
  return true;
}

}  // namespace cindervale::session
