#pragma once

#include <limits>
#include <string>

#include "ui/screen/authored_binder.h"
#include "ui/screen/screen_feature.h"

namespace cindervale::ui {

/// The read-outs along the top: the two bars, the timer, the stage title, the purses and the speed badge.
class StatusHud final : public ScreenFeature {
 public:
  using ScreenFeature::ScreenFeature;

  static std::string FormatStageTitle(int stage);

  void Bind(const AuthoredBinder& hud);
  void BuildBars(CanvasRect& hud);
  void BuildReadouts(CanvasRect& hud);

  void UpdateBars() const;
  void UpdateTimerAndPercent();
  void Refresh() const;

  /// Null when the canvas has none.
  CanvasRect* TimeFill() const { return _timeFill.Get(); }
  /// The share of the round's time that is left, once `extraSeconds` are added back.
  static double TimeFraction(const CindervaleGame& game, double extraSeconds = 0);

 private:
  static constexpr int NeverWritten = std::numeric_limits<int>::min();

  TextLabel& CreateOutlinedText(std::string_view name, NodeRef parent, std::string_view value, double fontSize,
                                double outline, TextAlign align = TextAlign::Center) const;
  TextLabel& CreateCurrencyPill(NodeRef parent, std::string_view iconName, const Vec2& offsetMin,
                                const Vec2& offsetMax) const;
  void BuildSpeedBadge(CanvasRect& hud);

  Handle<CanvasRect> _progressFill;
  Handle<CanvasRect> _timeFill;
  Handle<TextLabel> _progressPercentText;
  Handle<TextLabel> _stageText;
  Handle<TextLabel> _roundDotsText;
  Handle<TextLabel> _timerText;
  Handle<TextLabel> _modeText;
  Handle<TextLabel> _speedText;
  Handle<Node> _speedBadge;
  Handle<TextLabel> _coinText;
  Handle<TextLabel> _gemText;
  int _lastTimerSeconds = NeverWritten;
  int _lastProgressPercent = NeverWritten;
};

}  // namespace cindervale::ui
