#pragma once

#include <map>
#include <vector>

#include "content/shared/enums.h"
#include "ui/screen/authored_binder.h"
#include "ui/screen/screen_feature.h"
#include "widgets/runtime_locked_button_toast.h"

namespace cindervale::ui {

/// The buttons that open the features' popups. Each is locked until its feature is earned, and most stay hidden through
/// the early tutorial.
class LobbyButtons final : public ScreenFeature {
 public:
  using ScreenFeature::ScreenFeature;

  static bool ShouldShowLobbyFeatureDuringEarlyTutorial(LobbyFeatureId feature, const PlayerProgress& progress);

  void Bind(const AuthoredBinder& hud);
  /// Makes an authored button open the feature's popup, and takes charge of its lock.
  void BindAuthoredLobbyButton(const AuthoredBinder& button, LobbyFeatureId feature);
  /// Gives a built button its lock, and takes charge of it.
  void RegisterLobbyButton(Button& button, LobbyFeatureId feature);
  /// What a button of this feature does.
  ClickAction OpenAction(LobbyFeatureId feature) const;

  void RefreshLobbyButtons() const;
  /// The feature's first button; null without one.
  CanvasRect* FindLobbyTutorialTarget(LobbyFeatureId feature) const;

 private:
  struct LobbyButtonBinding {
    Handle<engine::Button> Button;
    Handle<Node> LockBadge;
    Handle<RuntimeLockedButtonToast> LockedClick;
  };

  static void SetLobbyButtonLocked(const LobbyButtonBinding& binding, bool locked);
  const LobbyButtonBinding& Add(const LobbyButtonBinding& binding, LobbyFeatureId feature);
  void ShowLobbyUnlockToast(LobbyFeatureId feature) const;

  std::map<LobbyFeatureId, std::vector<LobbyButtonBinding>> _lobbyButtons;
  Handle<TextLabel> _challengeSideText;
  Handle<TextLabel> _rebirthSideText;
};

}  // namespace cindervale::ui
