#pragma once

#include <optional>

#include "content/shared/enums.h"
#include "ui/shell/hud/status_hud.h"
#include "widgets/ui_time_leak_feedback.h"

namespace cindervale::ui {

/// Shows on the timer bar what a hit took: a trail over the lost part, a falling label, a pulse of the fill and a leak.
/// It runs in real time and ends with the round it belongs to.
class TimePenaltyFeedback final : public ScreenFeature {
 public:
  TimePenaltyFeedback(IScreen& ui, const StatusHud& status) : ScreenFeature(ui), _status(status) {}

  /// After the status HUD's. A built HUD gets its widgets with the first penalty.
  void Bind(const AuthoredBinder& hud);
  void Subscribe(CindervaleGame& game) override;

  void ShowTimePenalty(double seconds);
  /// Every frame, once the bar has been set.
  void UpdateTimePenaltyFeedback();
  void ResetTimePenaltyFeedback();

 private:
  static constexpr double TimePenaltyFeedbackSeconds = 0.85;

  struct RoundKey {
    RunMode mode = RunMode::Main;
    int stage = 0;
    int round = 0;

    bool operator==(const RoundKey&) const = default;
  };

  /// As bound or built.
  struct Presentation {
    Color trailColor;
    Color labelColor;
    Vec2 labelPosition{};
    Vec3 labelScale{1};
  };

  bool IsComplete() const { return _timePenaltyRoot && _timePenaltyTrail && _timePenaltyLeak && _timePenaltyLabel; }
  RoundKey CurrentRound() const;
  void BuildTimePenaltyFeedback(CanvasRect& bounds);
  void CaptureTimePenaltyPresentation();

  void ApplyTimePenaltyFeedback();
  void ApplyTrail() const;
  void ApplyLabel() const;
  void ApplyTimeFillPulse();
  void RestoreTimeFillPulse();

  const StatusHud& _status;
  Handle<CanvasRect> _timePenaltyRoot;
  Handle<Image> _timePenaltyTrail;
  Handle<UiTimeLeakFeedback> _timePenaltyLeak;
  Handle<TextLabel> _timePenaltyLabel;
  Handle<Image> _timeFillImage;
  Presentation _base;
  /// The fill's own colour, for as long as the pulse has taken it over.
  std::optional<Color> _timeFillBaseColor;

  double _timePenaltyTrailFrom = 0;
  double _timePenaltyElapsed = TimePenaltyFeedbackSeconds;
  double _timePenaltyTotal = 0;
  double _timePenaltyPreviousTime = 0;
  RoundKey _timePenaltyRound;
};

}  // namespace cindervale::ui
