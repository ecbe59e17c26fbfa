/*
 * Declares the pill's feature, whose label handle decides whether the per-frame update does
 * anything.
 */
#pragma once

#include "ui/screen/feature_ports.h"
#include "ui/screen/screen_feature.h"

namespace cindervale::ui {

/// The frame-rate pill, which opens and closes the cheats.
class DeveloperHud final : public ScreenFeature, public IDeveloperHud {
 public:
  using ScreenFeature::ScreenFeature;

  void BindAuthoredDeveloperHud(const AuthoredBinder& hud) override;
  void BuildDeveloperCheatHud(CanvasRect& hud) override;
  void UpdateDeveloperCheats() override;
  // Without the label UpdateDeveloperCheats returns at once, until a bind or a build sets it
  // again.
  void OnDeveloperUiSuppressed() override { _developerFpsText = nullptr; }

 private:
  void ToggleCheatPopup() const;

  Handle<TextLabel> _developerFpsText;
  // Seconds per frame, not frames per second.
  double _smoothedFrameTime = 0;
  // In unscaled time. Zero lets the first update write at once.
  double _nextFpsRefreshTime = 0;
};

}  // namespace cindervale::ui
