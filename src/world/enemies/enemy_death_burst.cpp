/*
 * Throws cubes from a point, moves them by hand under gravity and shrinks them for 0.55 seconds,
 * then returns the burst to a pool. Spawn takes or creates a burst, builds it and wakes it, and
 * OnUpdate runs it to its end. The pool, its root node, the material and the list of boss bursts
 * are shared and last until ResetStatics. From that list TryGetBossReach works out the space that
 * flying cubes have yet to cross.
 */
#include "world/enemies/enemy_death_burst.h"

#include <algorithm>
#include <optional>
#include <span>

#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "world/art/soft_launch_visual.h"
#include "world/art/world_art.h"
#include "world/effects/effect_motion.h"
#include "world/effects/effect_pool.h"

namespace cindervale::world {
namespace {

constexpr double LifeSeconds = 0.55;
constexpr std::size_t MaxRetainedBursts = 64;
constexpr Vec3 Gravity{0, -9.2, 0};
constexpr double ScatterRadius = 0.16;
constexpr double StartShrink = 0.65;
// The floor under the shrink factor, so that a cube's scale does not reach zero at the end of its
// life.
constexpr double SmallestShrink = 0.0001;

struct BurstSize {
  std::size_t chunks;
  double scale;
  double speed;
};
constexpr BurstSize RegularBurst{7, 1, 1};
constexpr BurstSize BossBurst{12, 1.45, 1.3};

struct Shared {
  EffectPool<EnemyDeathBurst, MaxRetainedBursts> pool;
  Handle<Node> poolRoot;
  /// Those thrown for bosses, which may still fly.
  std::vector<Handle<EnemyDeathBurst>> bossBursts;
  MaterialRef material;
  PropertyId colorProperty;
} shared;

void ChooseChunkMaterial() {
  if (const auto& catalog = WorldArt::Catalog()) shared.material = catalog->DebrisMaterial;
  // One white material serves all the cubes; each gets its tint through its own renderer's
  // properties.
  if (!shared.material) shared.material = SoftLaunchVisual::CreateMaterial(Color::White, 0.05, RoadBend::InShader);
  // Shaders name their main colour differently, so the name this material has is looked up once
  // and kept for Throw.
  shared.colorProperty = shared.material->Has("_BaseColor") ? "_BaseColor" : "_Color";
}

}  // namespace

void EnemyDeathBurst::Spawn(const Vec3& origin, Color tint, bool isBoss, RandomSource& random) {
  if (!shared.material) ChooseChunkMaterial();
  if (!shared.poolRoot) shared.poolRoot = Node::Create("EnemyDeathBurstPool");

  EnemyDeathBurst* burst = shared.pool.Take();
  if (!burst) burst = &shared.poolRoot->CreateChild("EnemyDeathBurst").Add<EnemyDeathBurst>();
  burst->GetNode().SetPosition(origin);
  // This also sets the age back to 0; a reused burst would otherwise go back to the pool on its
  // first update.
  burst->Build(tint, isBoss, random);
  burst->GetNode().SetActive(true);
  // A burst reused for a second boss before the list is swept can stand in it twice, which leaves
  // the union of the boxes the same.
  if (isBoss) shared.bossBursts.emplace_back(*burst);
}

std::optional<Bounds> EnemyDeathBurst::TryGetBossReach() {
  // One that has landed, or been taken again for another, is done with.
  std::erase_if(shared.bossBursts,
                [](const Handle<EnemyDeathBurst>& burst) { return !burst || !burst->_isBoss || !burst->IsFlying(); });
  std::optional<Bounds> reach;
  for (const Handle<EnemyDeathBurst>& burst : shared.bossBursts) {
    const std::optional<Bounds> flying = burst->TryGetReach();
    if (flying && reach) {
      reach->Include(*flying);
    } else if (flying) {
      reach = flying;
    }
  }
  return reach;
}

void EnemyDeathBurst::ResetStatics() { shared = {}; }

void EnemyDeathBurst::Build(Color tint, bool isBoss, RandomSource& random) {
  _age = 0;
  _isBoss = isBoss;
  _liveChunks = (isBoss ? BossBurst : RegularBurst).chunks;
  // The vector only grows. A burst that once served a boss keeps 12 chunks, and a later regular
  // use throws 7 of them and hides the other 5.
  if (_chunks.size() < _liveChunks) _chunks.resize(_liveChunks);

  for (Chunk& chunk : std::span(_chunks).first(_liveChunks)) Throw(chunk, tint, isBoss, random);
  for (const Chunk& spare : std::span(_chunks).subspan(_liveChunks)) {
    if (spare.renderer) spare.renderer->GetNode().SetActive(false);
  }
}

void EnemyDeathBurst::Throw(Chunk& chunk, Color tint, bool isBoss, RandomSource& random) {
  if (!chunk.renderer) {
    chunk.renderer = GetNode().CreateChild("Chunk").Add<MeshRenderer>(PrimitiveMesh(Primitive::Cube), shared.material);
    chunk.renderer->SetShadows({.cast = false, .receive = false});
  }
  const BurstSize& size = isBoss ? BossBurst : RegularBurst;
  Node& node = chunk.renderer->GetNode();
  node.SetLocalPosition(RandomInsideUnitSphere(random) * ScatterRadius);
  node.SetLocalRotation(RandomRotation(random));
  // A boss's cubes rest at about 0.080 to 0.152, since 0.055 and 0.105 are multiplied by 1.45.
  chunk.restScale = random.Range(0.055, 0.105) * size.scale;
  node.SetLocalScale(chunk.restScale);
  chunk.renderer->Properties().SetColor(shared.colorProperty, Lerp(tint, Color::White, random.Range(0.0, 0.45)));
  chunk.velocity = Vec3{random.Range(-1.15, 1.15), random.Range(1.5, 3.0), random.Range(-0.85, 0.85)} * size.speed;
  chunk.spin = RandomDirection(random);
  // The speed is drawn in a statement of its own because the operands of one product may be
  // evaluated in either order. This keeps the direction's draw first, so a seeded source gives the
  // same burst.
  chunk.spin *= random.Range(240.0, 420.0);
  node.SetActive(true);
}

void EnemyDeathBurst::OnUpdate() {
  // The age is tested before it grows, so the frame that passes the limit still shows the cubes at
  // their smallest and the burst goes back on the next update.
  if (_age >= LifeSeconds) return shared.pool.Return(*this);

  const double delta = Time::Delta();
  _age += delta;
  const double shrink = std::max(SmallestShrink, StartShrink * (1 - Smooth(_age / LifeSeconds)));
  for (Chunk& chunk : std::span(_chunks).first(_liveChunks)) {
    if (!chunk.renderer) continue;
    Node& node = chunk.renderer->GetNode();
    // The stored velocity is the one at the present moment, which lets TryGetReach look ahead from
    // now without knowing how the cube was thrown.
    chunk.velocity += Gravity * delta;
    node.SetLocalPosition(node.LocalPosition() + chunk.velocity * delta);
    node.SetLocalRotation(Tumbled(node.LocalRotation(), chunk.spin * delta));
    node.SetLocalScale(chunk.restScale * shrink);
  }
}

// The age alone is not enough: a burst whose node or parent has been switched off keeps the age it
// had.
bool EnemyDeathBurst::IsFlying() const { return _age < LifeSeconds && GetNode().IsActiveInHierarchy(); }

// Each cube flies on a parabola: on the rest of its way it reaches farthest where it is now, where it will shrink away,
// and at the top of its arc if that is still to come.
std::optional<Bounds> EnemyDeathBurst::TryGetReach() const {
  const double left = LifeSeconds - _age;
  const auto at = [](const Chunk& chunk, double t) {
    return chunk.renderer->GetNode().LocalPosition() + chunk.velocity * t + Gravity * (0.5 * t * t);
  };
  std::optional<Bounds> local;
  for (const Chunk& chunk : std::span(_chunks).first(_liveChunks)) {
    if (!chunk.renderer) continue;
    // The starting factor is used for the whole path, with no allowance for later shrinking.
    const Vec3 size(chunk.restScale * StartShrink);
    Bounds path = Bounds::Around(at(chunk, 0), size);
    path.Include(Bounds::Around(at(chunk, left), size));
    // A cube rising at 3.0 reaches its top after 3.0 / 9.2, about 0.33 seconds. Once it falls,
    // `top` is negative and the two ends of the path are enough.
    if (const double top = chunk.velocity.y / -Gravity.y; top > 0 && top < left) {
      path.Include(Bounds::Around(at(chunk, top), size));
    }
    if (local) {
      local->Include(path);
    } else {
      local = path;
    }
  }
  if (!local) return std::nullopt;
  const Mat4& toWorld = GetNode().LocalToWorld();
  // The node may be turned, so all eight corners are transformed. Starting from the first corner
  // keeps the world's origin out of the box.
  const Vec3 first = TransformPoint(toWorld, local->Corner(0));
  Bounds world{first, first};
  for (int corner = 1; corner < 8; ++corner) world.Include(TransformPoint(toWorld, local->Corner(corner)));
  return world;
}

}  // namespace cindervale::world
