#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "world/layer.h"

namespace cindervale::engine {
class MeshRenderer;
}

namespace cindervale::world {

/// A handful of tinted cubes that fly out of a dying enemy and shrink away. Bursts and their cubes are reused.
class EnemyDeathBurst final : public Component {
 public:
  /// `random` scatters the cubes.
  static void Spawn(const Vec3& origin, Color tint, bool isBoss, RandomSource& random);
  /// All that the cubes of the bosses' bursts will yet sweep through before they have shrunk away, in the world; none
  /// while no boss's burst flies.
  static std::optional<Bounds> TryGetBossReach();
  static void ResetStatics();

 private:
  struct Chunk {
    Handle<MeshRenderer> renderer;
    Vec3 velocity{};
    /// Degrees a second about its own axes.
    Vec3 spin{};
    double restScale = 0;
  };

  void Build(Color tint, bool isBoss, RandomSource& random);
  void Throw(Chunk& chunk, Color tint, bool isBoss, RandomSource& random);
  void OnUpdate() override;
  bool IsFlying() const;
  std::optional<Bounds> TryGetReach() const;

  std::vector<Chunk> _chunks;
  std::size_t _liveChunks = 0;
  double _age = 0;
  bool _isBoss = false;
};

}  // namespace cindervale::world
