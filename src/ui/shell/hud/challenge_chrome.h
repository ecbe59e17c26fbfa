#pragma once

#include <vector>

#include "ui/screen/authored_binder.h"
#include "ui/screen/screen_feature.h"

namespace cindervale::ui {

/// Clears the HUD for a challenge and offers the way out; afterwards it brings back exactly what it hid.
class ChallengeChrome final : public ScreenFeature {
 public:
  using ScreenFeature::ScreenFeature;

  void Bind(const AuthoredBinder& hud);
  void BuildChallengeExitButton(CanvasRect& hud);
  void RefreshChallengeChrome();

 private:
  ClickAction ExitAction() const;

  Handle<Button> _challengeExitButton;
  std::vector<Handle<Node>> _challengeHiddenChrome;
  bool _challengeChromeHidden = false;
};

}  // namespace cindervale::ui
