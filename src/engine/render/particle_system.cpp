/*
 * Simulates particles on the CPU. `Begin` resets the emitter's clock, and each update first moves
 * the living particles, then lets the emitter add new ones, so a particle does not age in the
 * frame of its birth. `_time`, `_owed` and `_burstDue` carry the emitter from frame to frame.
 * `Emit` fills in a particle and `Launch` places it; `ApplyAge` then derives its present size and
 * alpha, at birth and after every step.
 */
#include "engine/render/particle_system.h"

#include <array>

#include "engine/core/enum_names.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"

namespace cindervale::engine {
namespace {

// Keeps the cycle above zero, as `AdvanceEmitter` takes a remainder by it.
constexpr double ShortestCycle = 0.001;

double Factor(const Curve& curve, double life) { return curve.keys.empty() ? 1 : curve.Evaluate(life); }

template <class Action>
void ForEachSystem(const Node& node, const Action& action) {
  for (const auto& component : node.Components()) {
    if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) action(*system);
  }
  for (const Node* child : node.Children()) ForEachSystem(*child, action);
}

}  // namespace

void ReadField(const JsonReader& json, Spread& value) {
  const Vec2 ends = json.IsNumber() ? Vec2{json.Double()} : ReadValue<Vec2>(json);
  // The ends may come in either order: [5, 2] becomes 2 to 5, and a plain 3 becomes 3 to 3.
  value = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

std::span<const std::string_view> EnumNames(EmitterShape) {
  static constexpr std::array<std::string_view, 3> Names{"Sphere", "Cone", "Box"};
  static_assert(NamesMatchEnum<EmitterShape>(Names));
  return Names;
}

void ParticleSystem::Describe(Fields& fields) {
  ParticleSettings& s = settings;
  fields("duration", s.duration)("startDelay", s.startDelay)("looping", s.looping)("playOnEnable", s.playOnEnable);
  fields("unscaledTime", s.unscaledTime)("worldSpace", s.worldSpace);
  fields("maxParticles", s.maxParticles)("burst", s.burst)("rate", s.rate);
  fields("shape", s.shape)("radius", s.radius)("angle", s.angle)("box", s.box)("direction", s.direction);
  fields("lifetime", s.lifetime)("speed", s.speed)("size", s.size)("rotation", s.rotation)("spin", s.spin);
  fields("acceleration", s.acceleration)("drag", s.drag)("color", s.color)("otherColor", s.otherColor);
  fields("sizeOverLife", s.sizeOverLife)("alphaOverLife", s.alphaOverLife);
}

void ParticleSystem::Play() {
  ForEachSystem(GetNode(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::StopAndClear() {
  ForEachSystem(GetNode(), [](ParticleSystem& system) { system.Clear(); });
}

void ParticleSystem::OnEnable() {
  // Begins this system alone, unlike `Play`; those beneath have their own `OnEnable`.
  if (settings.playOnEnable) Begin();
}

void ParticleSystem::Begin() {
  if (_emitting || !IsActiveAndEnabled()) return;
  _emitting = _burstDue = true;
  // Counts up to 0 through the delay, while the burst stays due.
  _time = -settings.startDelay;
  _owed = 0;
  // The burst shows in this frame, even if its updates are over.
  AdvanceEmitter(0);
}

void ParticleSystem::Clear() {
  // The clock and the burst flag can stay as they are, since `Begin` resets them.
  _emitting = false;
  _particles.clear();
}

void ParticleSystem::OnUpdate() {
  if (!IsPlaying()) return;
  const double seconds = settings.unscaledTime ? std::min(Time::UnscaledDelta(), Time::MaxDelta) : Time::Delta();
  AdvanceParticles(seconds);
  if (_emitting) AdvanceEmitter(seconds);
}

void ParticleSystem::AdvanceParticles(double seconds) {
  // Exponential, so the decay does not depend on the frame rate: a drag of 2 keeps exp(-1), about
  // 0.37, after half a second, in one step or in two.
  const double keptSpeed = std::exp(-settings.drag * seconds);
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + settings.acceleration * seconds) * keptSpeed;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    ApplyAge(particle);
  }
  // Keeps the order of the rest, on which `Particles` relies.
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::AdvanceEmitter(double seconds) {
  const double cycle = std::max(settings.duration, ShortestCycle);
  // Time spent in the delay earns no particles.
  const double before = std::max(_time, 0.0);
  _time += seconds;
  if (_time < 0) return;

  // Must come before `_time` wraps. With a rate of 10, a cycle of 1 and a step from 0.75 to 1.25,
  // a looping system earns 5; one that ends at 1 earns 2.5, emits 2 and keeps 0.5.
  _owed += settings.rate * ((settings.looping ? _time : std::min(_time, cycle)) - before);
  if (_time >= cycle) {
    _time = std::fmod(_time, cycle);
    _emitting = settings.looping;
    // A step across several short cycles still gives a single burst.
    _burstDue |= settings.looping;
  }

  const double whole = std::floor(Clamp(_owed, 0, settings.maxParticles));
  // Keeps just the fraction. Whole particles beyond the limit are dropped, so no backlog bursts
  // out once there is room.
  _owed -= std::floor(_owed);
  if (std::exchange(_burstDue, false)) Emit(settings.burst);
  Emit(static_cast<int>(whole));
}

void ParticleSystem::Emit(int count) {
  for (; count > 0 && std::ssize(_particles) < settings.maxParticles; --count) {
    Particle& particle = _particles.emplace_back();
    particle.lifetime = Draw(settings.lifetime);
    particle.startSize = Draw(settings.size);
    particle.rotation = Draw(settings.rotation);
    particle.spin = Draw(settings.spin);
    particle.color = Lerp(settings.color, settings.otherColor.value_or(settings.color), _random.Value());
    particle.startAlpha = particle.color.a;
    Launch(particle);
    // Sets the first size, without which `ParticleRenderer` would skip the particle until its next
    // update.
    ApplyAge(particle);
  }
}

void ParticleSystem::Launch(Particle& particle) {
  Vec3 heading = Normalized(settings.direction);
  switch (settings.shape) {
    case EmitterShape::Sphere:
      heading = DrawDirection(AxisForward, 180);
      // The cube root spreads the particles evenly through the volume: a draw of 0.125 lands at
      // half the radius, within which lies an eighth of the sphere.
      particle.position = heading * (settings.radius * std::cbrt(Draw({0, 1})));
      break;
    case EmitterShape::Cone: {
      const Vec3 axis = std::exchange(heading, DrawDirection(heading, settings.angle));
      // The part of the heading across the axis: a particle starts on the side to which it leans,
      // so paths spread and do not cross the axis.
      const Vec3 sideways = Normalized(heading - axis * glm::dot(heading, axis));
      // The square root does the same for a disc: a draw of 0.25 lands at half the radius.
      particle.position = sideways * (settings.radius * std::sqrt(Draw({0, 1})));
      break;
    }
    case EmitterShape::Box:
      particle.position = settings.box * Vec3{Draw({-0.5, 0.5}), Draw({-0.5, 0.5}), Draw({-0.5, 0.5})};
      break;
  }
  particle.velocity = heading * Draw(settings.speed);

  if (settings.worldSpace) {
    // Fixes the node's pose at birth, so later moves of the node leave the particle alone.
    particle.position = GetNode().ToWorld(particle.position);
    particle.velocity = TransformVector(GetNode().LocalToWorld(), particle.velocity);
  }
}

// Works from the starting values, so the factors do not build up from frame to frame. The alpha
// factor is held within 0 to 1; the size factor may exceed 1.
void ParticleSystem::ApplyAge(Particle& particle) const {
  const double life = InverseLerp(0, particle.lifetime, particle.age);
  particle.size = particle.startSize * Factor(settings.sizeOverLife, life);
  particle.color.a = particle.startAlpha * static_cast<float>(Clamp01(Factor(settings.alphaOverLife, life)));
}

Vec3 ParticleSystem::DrawDirection(const Vec3& axis, double withinDegrees) {
  // Drawing the cosine evenly spreads directions evenly over the cap, where drawing the angle
  // would crowd them at the axis. 60 degrees draws from 0.5 to 1, and 180 from -1 to 1, the whole
  // sphere.
  const double along = Draw({std::cos(Radians(withinDegrees)), 1});
  const double around = Draw({0, 2 * Pi});
  const double aside = std::sqrt(std::max(0.0, 1 - along * along));
  return FromToRotation(AxisForward, axis) * Vec3{aside * std::cos(around), aside * std::sin(around), along};
}

}  // namespace cindervale::engine
