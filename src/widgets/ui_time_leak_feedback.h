#pragma once

#include "engine/canvas/canvas_rect.h"
#include "engine/render/particle_system.h"
#include "widgets/layer.h"

namespace cindervale::ui {

/// How the timer bar pulses when it loses time, and the particles that leak from the end of its fill. Whatever was
/// authored, the getters answer usable values.
class UiTimeLeakFeedback final : public Component {
 public:
  static Color SafeColor(Color value, Color fallback);
  static double SafeRange(double value, double minimum, double maximum, double fallback);

  Color TimeFillPulseColor() const { return SafeColor(_timeFillPulseColor, DefaultPulseColor); }
  Color TimeFillHighlightColor() const { return SafeColor(_timeFillHighlightColor, DefaultHighlightColor); }
  double TimeFillPulsePeak() const { return SafeRange(_timeFillPulsePeak, 0, 1, DefaultPeak); }
  double TimeFillPulseHoldSeconds() const { return SafeRange(_timeFillPulseHoldSeconds, 0, MaxSeconds, DefaultHold); }
  double TimeFillPulseFadeSeconds() const { return SafeRange(_timeFillPulseFadeSeconds, 0, MaxSeconds, DefaultFade); }

  /// The one on the child "TimePenaltyParticles" unless another was set.
  ParticleSystem* Particles() const { return _particleSystem.Get(); }
  bool IsAlive() const;

  /// Leaks from this fraction of the way across its rectangle.
  void Play(double remainingFraction);
  void StopAndClear();

  void Describe(Fields& fields) override;

 private:
  static constexpr Color DefaultPulseColor{1, 0.12f, 0.16f, 1};
  static constexpr Color DefaultHighlightColor{1, 0.85f, 0.55f, 1};
  static constexpr double DefaultPeak = 0.5;
  static constexpr double DefaultHold = 0.08;
  static constexpr double DefaultFade = 0.36;
  static constexpr double MaxSeconds = 10;

  void OnWake() override { StopAndClear(); }
  void OnDisable() override { StopAndClear(); }
  void Resolve();

  Color _timeFillPulseColor = DefaultPulseColor;
  Color _timeFillHighlightColor = DefaultHighlightColor;
  double _timeFillPulsePeak = DefaultPeak;
  double _timeFillPulseHoldSeconds = DefaultHold;
  double _timeFillPulseFadeSeconds = DefaultFade;
  Handle<ParticleSystem> _particleSystem;

  Handle<ParticleSystem> _positionSource;
  Vec3 _authoredParticlePosition{};
};

}  // namespace cindervale::ui
