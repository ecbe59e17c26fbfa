#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace cindervale::engine {

/// A value drawn for each particle. In data it is a number or [min, max].
struct Spread {
  double min = 0;
  double max = 0;
};
void ReadField(const JsonReader& json, Spread& value);

/// Where particles start and which way they go. `Sphere`: outward from within `radius`. `Cone`: from a disc of
/// `radius`, within `angle` of `direction`. `Box`: from within `box`, along `direction`.
enum class EmitterShape : int { Sphere, Cone, Box };
std::span<const std::string_view> EnumNames(EmitterShape);

/// Times are seconds and angles degrees.
struct ParticleSettings {
  double duration = 1;
  double startDelay = 0;
  bool looping = false;
  bool playOnEnable = false;
  bool unscaledTime = false;
  /// On, particles stay behind when the node moves.
  bool worldSpace = false;
  int maxParticles = 64;
  /// How many appear at the start of each cycle, and how many a second throughout it.
  int burst = 0;
  double rate = 0;

  EmitterShape shape = EmitterShape::Sphere;
  double radius = 0;
  double angle = 25;
  Vec3 box{0, 0, 0};
  Vec3 direction = AxisForward;

  Spread lifetime{1, 1};
  Spread speed;
  Spread size{1, 1};
  Spread rotation;
  Spread spin;
  /// In the space of the particles.
  Vec3 acceleration{0, 0, 0};
  /// The rate at which speed decays.
  double drag = 0;

  Color color = Color::White;
  /// When set, each particle takes a colour between `color` and this.
  std::optional<Color> otherColor;
  /// Factors over a life from 0 to 1; a curve without keys changes nothing.
  Curve sizeOverLife;
  Curve alphaOverLife;
};

struct Particle {
  /// Local to the system's node, or in the world with `worldSpace`.
  Vec3 position{};
  Vec3 velocity{};
  /// Counter-clockwise.
  double rotation = 0;
  /// The size and colour as they are now.
  double size = 0;
  Color color;

  double age = 0;
  double lifetime = 0;
  double spin = 0;
  double startSize = 0;
  float startAlpha = 1;
};

/// Emits and moves particles. A `ParticleRenderer` beside it draws them in the world; anyone may read them.
/// It draws nothing from the game's random numbers. Switching it off clears it.
class ParticleSystem final : public Component {
 public:
  ParticleSettings settings;

  /// Both also reach the systems beneath the node. Playing one that is emitting changes nothing; on an inactive node
  /// it does nothing.
  void Play();
  void StopAndClear();
  /// Lets this system's live particles run their course.
  void StopEmitting() { _emitting = false; }

  /// Until it has finished emitting and its last particle is gone.
  bool IsPlaying() const { return _emitting || !_particles.empty(); }
  /// Oldest first.
  std::span<const Particle> Particles() const { return _particles; }
  /// The longest that one cycle can show: delay, duration and lifetime.
  double EffectDuration() const { return settings.startDelay + settings.duration + settings.lifetime.max; }

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override { Clear(); }
  void OnUpdate() override;

  void Begin();
  void Clear();
  void AdvanceParticles(double seconds);
  void AdvanceEmitter(double seconds);
  void Emit(int count);
  void Launch(Particle& particle);
  void ApplyAge(Particle& particle) const;
  double Draw(const Spread& spread) { return _random.Range(spread.min, spread.max); }
  Vec3 DrawDirection(const Vec3& axis, double withinDegrees);

  std::vector<Particle> _particles;
  RandomSource _random{static_cast<std::uint64_t>(Id())};
  bool _emitting = false;
  bool _burstDue = false;
  /// Into the cycle; negative during the delay.
  double _time = 0;
  /// The fraction of a particle that the rate has earned.
  double _owed = 0;
};

}  // namespace cindervale::engine
