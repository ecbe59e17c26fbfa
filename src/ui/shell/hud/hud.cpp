/*
 * Passes each stage of the screen's life on to the HUD's parts: binding or building once, then a
 * light Update per frame and a fuller Refresh on state changes. The caller must have checked for
 * progress before Refresh, which reads the current round from it.
 */
#include "ui/shell/hud/hud.h"

#include "content/feature_scope.h"
#include "content/shared/player_progress.h"
#include "engine/core/time.h"
#include "ui/shell/hud/lobby_builder.h"

namespace cindervale::ui {

void Hud::BindAuthoredHud(const AuthoredBinder& root) {
  status.Bind(root);
  timePenalty.Bind(root);
  crosshair.Bind(root);
  lobby.Bind(root);
  upgrades.BindAuthoredUpgradeButtons(root);
  buffs.Bind(root);
  chrome.Bind(root);
  stageMap.BindStageMap(root);
}

void Hud::BuildHud(CanvasRect& root) {
  const LobbyBuilder lobbyBuilder(Widgets(), lobby, root);
  status.BuildBars(root);
  lobbyBuilder.BuildOptionButton();
  status.BuildReadouts(root);
  // The map needs a rail already present under the root; with none, it is left out.
  if (Image* rail = FindAuthoredPath<Image>(root, "RoundRail")) stageMap.BuildStageMap(Widgets(), *rail);
  crosshair.BuildCrosshair(root);
  lobbyBuilder.BuildSideButtons();
  if (SoftLaunchFeatureScope::IsLobbyFeatureEnabled(LobbyFeatureId::Buffs)) buffs.BuildSoftLaunchBuffHud(root);
  if (SoftLaunchFeatureScope::PostLaunchFeaturesEnabled()) lobbyBuilder.BuildReferenceExpansionHud();
  chrome.BuildChallengeExitButton(root);
  upgrades.BuildUpgradeButtons(root);
}

void Hud::Subscribe(CindervaleGame& game) {
  crosshair.Subscribe(game);
  timePenalty.Subscribe(game);
}

void Hud::Update() {
  status.UpdateBars();
  timePenalty.UpdateTimePenaltyFeedback();
  status.UpdateTimerAndPercent();
  crosshair.UpdatePulse(Time::Delta());
  buffs.Update();
  // Repeated here so that a change of mode shows in the next frame without waiting for a Refresh.
  chrome.RefreshChallengeChrome();
}

void Hud::Refresh() {
  // First, so that what comes back after a challenge is then shown or hidden by the rules as they stand now.
  chrome.RefreshChallengeChrome();
  status.Refresh();
  upgrades.Refresh();
  lobby.RefreshLobbyButtons();
  buffs.Update();
  stageMap.RefreshStageMap(Progress().Round);
}

}  // namespace cindervale::ui
