#include "world/enemies/enemy_death_burst.h"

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
  MaterialRef material;
  PropertyId colorProperty;
} shared;

void ChooseChunkMaterial() {
  if (const auto& catalog = WorldArt::Catalog()) shared.material = catalog->DebrisMaterial;
  if (!shared.material) shared.material = SoftLaunchVisual::CreateMaterial(Color::White, 0.05, RoadBend::InShader);
  shared.colorProperty = shared.material->Has("_BaseColor") ? "_BaseColor" : "_Color";
}

}  // namespace

void EnemyDeathBurst::Spawn(const Vec3& origin, Color tint, bool isBoss, RandomSource& random) {
  if (!shared.material) ChooseChunkMaterial();
  if (!shared.poolRoot) shared.poolRoot = Node::Create("EnemyDeathBurstPool");

  EnemyDeathBurst* burst = shared.pool.Take();
  if (!burst) burst = &shared.poolRoot->CreateChild("EnemyDeathBurst").Add<EnemyDeathBurst>();
  burst->GetNode().SetPosition(origin);
  burst->Build(tint, isBoss, random);
  burst->GetNode().SetActive(true);
}

void EnemyDeathBurst::ResetStatics() { shared = {}; }

void EnemyDeathBurst::Build(Color tint, bool isBoss, RandomSource& random) {
  _age = 0;
  _liveChunks = (isBoss ? BossBurst : RegularBurst).chunks;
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
  chunk.restScale = random.Range(0.055, 0.105) * size.scale;
  node.SetLocalScale(chunk.restScale);
  chunk.renderer->Properties().SetColor(shared.colorProperty, Lerp(tint, Color::White, random.Range(0.0, 0.45)));
  chunk.velocity = Vec3{random.Range(-1.15, 1.15), random.Range(1.5, 3.0), random.Range(-0.85, 0.85)} * size.speed;
  chunk.spin = RandomDirection(random);
  chunk.spin *= random.Range(240.0, 420.0);
  node.SetActive(true);
}

void EnemyDeathBurst::OnUpdate() {
  if (_age >= LifeSeconds) return shared.pool.Return(*this);

  const double delta = Time::Delta();
  _age += delta;
  const double shrink = std::max(SmallestShrink, StartShrink * (1 - Smooth(_age / LifeSeconds)));
  for (Chunk& chunk : std::span(_chunks).first(_liveChunks)) {
    if (!chunk.renderer) continue;
    Node& node = chunk.renderer->GetNode();
    chunk.velocity += Gravity * delta;
    node.SetLocalPosition(node.LocalPosition() + chunk.velocity * delta);
    node.SetLocalRotation(Tumbled(node.LocalRotation(), chunk.spin * delta));
    node.SetLocalScale(chunk.restScale * shrink);
  }
}

}  // namespace cindervale::world
