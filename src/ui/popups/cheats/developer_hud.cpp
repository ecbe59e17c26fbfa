/*
 * Shows a smoothed frame rate on a pill that also toggles the cheats. The label is either found in
 * an authored HUD or built here, and UpdateDeveloperCheats then feeds it: each call may add one
 * frame time to the average, but the text is rewritten only every quarter of a second.
 */
#include "ui/popups/cheats/developer_hud.h"

#include <algorithm>
#include <cmath>

#include "engine/core/saturate.h"
#include "engine/core/time.h"
#include "ui/popups/cheats/cheat_typography.h"
#include "ui/popups/panel_builder.h"
#include "ui/screen/screen.h"

namespace cindervale::ui {
namespace {

/// Frames outside these are pauses and hitches, which say nothing of the rate.
constexpr double ShortestSample = 0.00001;
constexpr double LongestSample = 0.25;
constexpr double SmoothingRate = 5;
constexpr double RefreshSeconds = 0.25;
constexpr double HighestRate = 999;

}  // namespace

void DeveloperHud::BindAuthoredDeveloperHud(const AuthoredBinder& hud) {
  hud.Click("DeveloperFpsButton", [this] { ToggleCheatPopup(); });
  _developerFpsText = hud.Find<TextLabel>("DeveloperFpsButton/DeveloperFpsText");
}

void DeveloperHud::BuildDeveloperCheatHud(CanvasRect& hud) {
  Button& pill = PanelBuilder(Widgets(), hud)
                     .SkinButton("DeveloperFpsButton", "PillCream", Box{18, 300, 190, 62}, "FPS: --", {25, Cream},
                                 [this] { ToggleCheatPopup(); }, {0.25f, 0.18f, 0.12f, 0.88f});
  _developerFpsText = FindLabel(pill);
  // The name that BindAuthoredDeveloperHud looks up, so the built pill and the authored one have
  // the same path.
  _developerFpsText->GetNode().SetName("DeveloperFpsText");
  Widgets().ConstrainSingleLine(_developerFpsText, 19);
  ApplyPlainCheatTypography(_developerFpsText, Color::White);
}

void DeveloperHud::UpdateDeveloperCheats() {
  if (!_developerFpsText) return;

  const double seconds = Time::UnscaledDelta();
  if (seconds > ShortestSample && seconds < LongestSample) {
    // The weight grows with the frame's length, so the average settles equally fast at any frame
    // rate. A frame of 1/60 s weighs 1 - exp(-5/60), about 0.08.
    _smoothedFrameTime = Lerp(_smoothedFrameTime, seconds, 1 - std::exp(-SmoothingRate * seconds));
  }
  if (Time::UnscaledNow() < _nextFpsRefreshTime) return;

  _nextFpsRefreshTime = Time::UnscaledNow() + RefreshSeconds;
  // The average is zero until a first sample is accepted; the rate then reads 0 instead of
  // dividing by zero.
  const double rate = _smoothedFrameTime > 0 ? std::min(1 / _smoothedFrameTime, HighestRate) : 0;
  SetText(_developerFpsText, Format("FPS: {0}", RoundToInt(rate)));
}

void DeveloperHud::ToggleCheatPopup() const {
  if (Ui().CheatsEnabled() && Ui().ActivePopup() == PopupId::Cheat) return Ui().ClosePopup();
  Ui().ShowPopup(PopupId::Cheat);
}

}  // namespace cindervale::ui
