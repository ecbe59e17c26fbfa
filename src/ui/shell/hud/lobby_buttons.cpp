#include "ui/shell/hud/lobby_buttons.h"

#include <algorithm>

#include "content/feature_scope.h"
#include "content/player_progress.h"
#include "content/soft_launch_content.h"
#include "session/cindervale_game.h"
#include "ui/screen/screen.h"
#include "ui/screen/widget_factory.h"

namespace cindervale::ui {
namespace {

struct LobbyEntry {
  LobbyFeatureId feature;
  PopupId popup;
  /// Empty for the buffs, whose two badges bring themselves.
  std::string_view authoredName;
};

constexpr LobbyEntry Entries[] = {
    {LobbyFeatureId::Options, PopupId::Options, "Option"},
    {LobbyFeatureId::Attendance, PopupId::Attendance, "Top_Attendance"},
    {LobbyFeatureId::Ranking, PopupId::Ranking, "Top_Ranking"},
    {LobbyFeatureId::Weapons, PopupId::Weapons, "Side_무기"},
    {LobbyFeatureId::Rebirth, PopupId::Rebirth, "Side_환생"},
    {LobbyFeatureId::Challenge, PopupId::Challenge, "Side_도전"},
    {LobbyFeatureId::Shop, PopupId::Shop, "Side_상점"},
    {LobbyFeatureId::Skins, PopupId::Skins, "Side_스킨"},
    {LobbyFeatureId::Aquarium, PopupId::Aquarium, "Side_생선"},
    {LobbyFeatureId::Pet, PopupId::Pet, "Side_펫"},
    {LobbyFeatureId::Mine, PopupId::Mine, "Side_광산"},
    {LobbyFeatureId::Boss, PopupId::Boss, "Side_보스"},
    {LobbyFeatureId::Hunting, PopupId::Hunting, "Side_사냥"},
    {LobbyFeatureId::Exploration, PopupId::Exploration, "Side_탐험"},
    {LobbyFeatureId::AutoGem, PopupId::AutoGem, "HudAutoGem"},
    {LobbyFeatureId::Automation, PopupId::Automation, "HudAutoUpgrade"},
    {LobbyFeatureId::Season, PopupId::Season, "HudMission"},
    {LobbyFeatureId::Buffs, PopupId::Buffs, ""},
};
static_assert(std::size(Entries) == EnumCount<LobbyFeatureId>);

}  // namespace

bool LobbyButtons::ShouldShowLobbyFeatureDuringEarlyTutorial(LobbyFeatureId feature, const PlayerProgress& progress) {
  if (feature == LobbyFeatureId::Options || progress.HasCompletedEarlyTutorial) return true;
  if (feature == LobbyFeatureId::Weapons) return progress.HasClearedFirstChallenge;
  return feature == LobbyFeatureId::Challenge && SoftLaunchContent::IsLobbyFeatureUnlocked(feature, progress);
}

void LobbyButtons::Bind(const AuthoredBinder& hud) {
  for (const LobbyEntry& entry : Entries) {
    if (entry.authoredName.empty()) continue;
    const bool expected = SoftLaunchFeatureScope::IsLobbyFeatureEnabled(entry.feature);
    BindAuthoredLobbyButton((expected ? hud : hud.Optional()).At(entry.authoredName), entry.feature);
  }
  _rebirthSideText = hud.For(FindLobbyTutorialTarget(LobbyFeatureId::Rebirth)).Label();
  _challengeSideText = hud.For(FindLobbyTutorialTarget(LobbyFeatureId::Challenge)).Label();
}

void LobbyButtons::BindAuthoredLobbyButton(const AuthoredBinder& node, LobbyFeatureId feature) {
  Button* button = node.Get<Button>();
  if (!button) return;
  BindRuntimeClick(button, OpenAction(feature));
  Add({button, node.Find("LockBadge"), node.Get<RuntimeLockedButtonToast>()}, feature);
}

void LobbyButtons::RegisterLobbyButton(Button& button, LobbyFeatureId feature) {
  Image& lock = Widgets().AddIconNamed("LockBadge", button, IconPath("Lock"), {0.59, 0.57}, {0.96, 1.02});
  const LobbyButtonBinding& binding =
      Add({button, lock.GetNode(), button.GetNode().GetOrAdd<RuntimeLockedButtonToast>()}, feature);
  SetLobbyButtonLocked(binding, !Ui().HasProgress() || !SoftLaunchContent::IsLobbyFeatureUnlocked(feature, Progress()));
}

ClickAction LobbyButtons::OpenAction(LobbyFeatureId feature) const {
  const PopupId popup = std::ranges::find(Entries, feature, &LobbyEntry::feature)->popup;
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
      if (!hiddenForChallenge) SetActive(binding.Button, ShouldShowLobbyFeatureDuringEarlyTutorial(feature, progress));
    }
  }
}

CanvasRect* LobbyButtons::FindLobbyTutorialTarget(LobbyFeatureId feature) const {
  const auto found = _lobbyButtons.find(feature);
  if (found == _lobbyButtons.end()) return nullptr;
  for (const LobbyButtonBinding& binding : found->second) {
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
  if (binding.LockedClick) binding.LockedClick->Configure([this, feature] { ShowLobbyUnlockToast(feature); });
  return _lobbyButtons[feature].emplace_back(binding);
}

void LobbyButtons::ShowLobbyUnlockToast(LobbyFeatureId feature) const {
  Ui().ShowToast(SoftLaunchContent::GetLobbyUnlock(feature).Description + " 시 해금됩니다.", Amber);
}

}  // namespace cindervale::ui
