#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "world/layer.h"

namespace cindervale::engine {
class Node;
class ParticleSystem;
}  // namespace cindervale::engine

namespace cindervale::world {

/// All the particle systems of a pooled effect, found once.
class EffectParticles {
 public:
  EffectParticles() = default;
  explicit EffectParticles(const Node& root);

  /// Seconds until the slowest has played out; 0 without any.
  double Duration() const { return _duration; }
  /// The effect's node must be active. Switching it off clears them.
  void Restart() const;

 private:
  std::vector<Handle<ParticleSystem>> _systems;
  double _duration = 0;
};

}  // namespace cindervale::world
