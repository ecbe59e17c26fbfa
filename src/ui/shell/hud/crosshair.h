#pragma once

#include <limits>
#include <optional>

#include "engine/render/camera.h"
#include "ui/screen/authored_binder.h"
#include "ui/screen/screen_feature.h"

namespace cindervale::ui {

/// The sight. It sits under the player's finger, or eases from one of the session's targets to the next, and swells
/// with every shot. It runs in game time.
class Crosshair final : public ScreenFeature {
 public:
  using ScreenFeature::ScreenFeature;

  void Bind(const AuthoredBinder& hud) { _crosshair = hud.Find<CanvasRect>("Crosshair"); }
  void BuildCrosshair(CanvasRect& hud);
  void Subscribe(CindervaleGame& game) override;

  void PulseCrosshair() { _crosshairPulse = 1; }
  void UpdatePulse(double delta);
  void UpdateCrosshairPosition(double delta);

 private:
  /// The default is no target, for which the sight rests at the centre.
  struct Target {
    ObjectId id = 0;
    Vec2 position{0, 0};
  };

  Target FindTarget();
  std::optional<Vec2> TryResolveCrosshairPosition(const Vec2& screenPosition, bool clampToSafeArea) const;

  Handle<CanvasRect> _crosshair;
  Handle<Camera> _worldCamera;
  double _crosshairPulse = 0;
  ObjectId _crosshairTargetId = std::numeric_limits<int>::min();
  double _crosshairMoveProgress = 1;
  Vec2 _crosshairMoveStart{0, 0};
};

}  // namespace cindervale::ui
