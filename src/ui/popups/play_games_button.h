#pragma once

#include <string_view>

#include "ui/screen/screen_feature.h"
#include "ui/screen/widget_access.h"

namespace cindervale::session {
class GooglePlayService;
}

namespace cindervale::ui {

/// The options' button that signs in to the games service or, once connected, opens its achievements.
class PlayGamesButton final : public ScreenFeature {
 public:
  using ScreenFeature::ScreenFeature;

  void BindPlayGamesButton(Button* button);
  /// Cheap enough for every frame.
  void RefreshPlayGamesButton();

 private:
  /// Null on a platform without one, and until the session has started.
  GooglePlayService* Service() const;
  void HandleClick();

  Handle<Button> _playGamesButton;
  std::string_view _playGamesLabelKey;
};

}  // namespace cindervale::ui
