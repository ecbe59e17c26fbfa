/*
 * Switches automatic upgrading on or off, and buys from Tick once the interval has passed. A
 * locked feature leads to its product instead, and a changed setting is announced only after it is
 * saved.
 */
#include "session/economy/automation.h"

#include "session/core/session_state.h"
#include "session/economy/product_store.h"
#include "session/economy/upgrades.h"

namespace cindervale::session {

void Automation::ToggleAutoUpgrade() {
  if (!_state.Progress().AutoUpgradeUnlocked) {
    _store.Purchase(FindLocalProduct(LocalProductId::AutoUpgradePack), {});
    return;
  }

  const bool on = !_state.Progress().AutoUpgradeEnabled;
  const auto flip = [on](PlayerProgress& progress) { progress.AutoUpgradeEnabled = on; };
  if (!_state.Saver.Commit("자동 강화 설정을 저장하지 못했습니다", flip)) return;

  if (on) {
    _state.Toasts.Announce(Sfx::ToggleOn, "자동 강화 ON", ToastColor::Success);
  } else {
    _state.Toasts.Announce(Sfx::ToggleOff, "자동 강화 OFF", ToastColor::Notice);
  }
}

void Automation::Tick(double unscaledSeconds) {
  // The clock also runs while the feature is off, so the first tick after switching on may buy at
  // once.
  _autoUpgradeClock += unscaledSeconds;
  const PlayerProgress& progress = _state.Progress();
  if (!progress.AutoUpgradeUnlocked || !progress.AutoUpgradeEnabled) return;
  if (_autoUpgradeClock < AutoUpgradeIntervalSeconds) return;

  // The reset comes before the attempt and ignores its result, so a failed purchase also waits a
  // full interval.
  ResetClock();
  _upgrades.BuyCheapestUpgrade();
}

}  // namespace cindervale::session
