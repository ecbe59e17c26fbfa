/*
 * Keeps the buttons of each lobby feature together with their locks, whether they were authored or
 * built in code. Both kinds end up in one map through Add, and a feature may own several buttons.
 * A refresh then sets locks and visibility from the player's progress. A click on an open button
 * shows the feature's popup, and one on a locked button can show a toast that tells how to unlock
 * it.
 */
#include "ui/shell/hud/lobby_buttons.h"

#include "content/feature_scope.h"
#include "content/shared/player_progress.h"
#include "content/soft_launch_content.h"
#include "session/cindervale_game.h"
#include "ui/screen/lobby_features.h"
#include "ui/screen/screen.h"
#include "ui/screen/widget_factory.h"

namespace cindervale::ui {
// Decides visibility, not the lock: once the early tutorial is done every feature shows, even a
// locked one. Before that, Weapons waits for the first challenge clear, Challenge for its own
// unlock, and the rest stay hidden apart from Options.
bool LobbyButtons::ShouldShowLobbyFeatureDuringEarlyTutorial(LobbyFeatureId feature, const PlayerProgress& progress) {
  if (feature == LobbyFeatureId::Options || progress.HasCompletedEarlyTutorial) return true;
  if (feature == LobbyFeatureId::Weapons) return progress.HasClearedFirstChallenge;
  return feature == LobbyFeatureId::Challenge && SoftLaunchContent::IsLobbyFeatureUnlocked(feature, progress);
}

void LobbyButtons::Bind(const AuthoredBinder& hud) {
  for (const LobbyButtonRow& row : LobbyButtonRows) {
    if (row.name.empty()) continue;
    // Features out of scope are looked up through the optional binder, since the canvas need not
    // hold their buttons.
    const bool expected = SoftLaunchFeatureScope::IsLobbyFeatureEnabled(row.feature);
    BindAuthoredLobbyButton((expected ? hud : hud.Optional()).At(row.name), row.feature);
  }
  // These lookups read the map that the loop above fills, so they must come after it.
  _rebirthSideText = hud.For(FindLobbyTutorialTarget(LobbyFeatureId::Rebirth)).Label();
  _challengeSideText = hud.For(FindLobbyTutorialTarget(LobbyFeatureId::Challenge)).Label();
}

void LobbyButtons::BindAuthoredLobbyButton(const AuthoredBinder& node, LobbyFeatureId feature) {
  Button* button = node.Get<Button>();
  // Without a button there is nothing to register. The badge and the toast may each be missing.
  if (!button) return;
  BindRuntimeClick(button, OpenAction(feature));
  Add({button, node.Find("LockBadge"), node.Get<RuntimeLockedButtonToast>()}, feature);
}

void LobbyButtons::RegisterLobbyButton(Button& button, LobbyFeatureId feature) {
  Image& lock = Widgets().AddIconNamed("LockBadge", button, IconPath("Lock"), {0.59, 0.57}, {0.96, 1.02});
  // The reference points into the feature's vector, so use it at once: another Add for the same
  // feature may move the elements.
  const LobbyButtonBinding& binding =
      Add({button, lock.GetNode(), button.GetNode().GetOrAdd<RuntimeLockedButtonToast>()}, feature);
  // Without progress the button starts locked, and the short circuit keeps Progress() from being
  // read.
  SetLobbyButtonLocked(binding, !Ui().HasProgress() || !SoftLaunchContent::IsLobbyFeatureUnlocked(feature, Progress()));
}

ClickAction LobbyButtons::OpenAction(LobbyFeatureId feature) const {
  const PopupId popup = LobbyButton(feature).popup;
  // The popup is looked up now and copied, but the screen is held by reference and must outlive
  // the action.
  return [&ui = Ui(), popup] { ui.ShowPopup(popup); };
}

void LobbyButtons::RefreshLobbyButtons() const {
  SetText(_challengeSideText, "도전");
  SetText(_rebirthSideText, "환생");

  const PlayerProgress& progress = Progress();
  const bool hiddenForChallenge = Game().Mode() == RunMode::Challenge;
  for (const auto& [feature, bindings] : _lobbyButtons) {
    for (const LobbyButtonBinding& binding : bindings) {
      SetLobbyButtonLocked(binding, !SoftLaunchContent::IsLobbyFeatureUnlocked(feature, progress));
      // During a challenge only the locks are updated. Setting the active state here would bring
      // back buttons that are hidden for the run.
      if (!hiddenForChallenge) SetActive(binding.Button, ShouldShowLobbyFeatureDuringEarlyTutorial(feature, progress));
    }
  }
}

CanvasRect* LobbyButtons::FindLobbyTutorialTarget(LobbyFeatureId feature) const {
  const auto found = _lobbyButtons.find(feature);
  if (found == _lobbyButtons.end()) return nullptr;
  for (const LobbyButtonBinding& binding : found->second) {
    // A handle may have gone empty since it was registered, so the first one that still has a
    // button wins.
    if (binding.Button) return &binding.Button->GetRect();
  }
  return nullptr;
}

void LobbyButtons::SetLobbyButtonLocked(const LobbyButtonBinding& binding, bool locked) {
  SetInteractable(binding.Button, !locked);
  SetActive(binding.LockBadge, locked);
  if (binding.LockedClick) binding.LockedClick->SetLocked(locked);
}

const LobbyButtons::LobbyButtonBinding& LobbyButtons::Add(const LobbyButtonBinding& binding, LobbyFeatureId feature) {
  // The callback keeps `this`, so the object must stay at its address while the toast can fire.
  if (binding.LockedClick) binding.LockedClick->Configure([this, feature] { ShowLobbyUnlockToast(feature); });
  return _lobbyButtons[feature].emplace_back(binding);
}

void LobbyButtons::ShowLobbyUnlockToast(LobbyFeatureId feature) const {
  Ui().ShowToast(SoftLaunchContent::GetLobbyUnlock(feature).Description + " 시 해금됩니다.", Amber);
}

}  // namespace cindervale::ui
