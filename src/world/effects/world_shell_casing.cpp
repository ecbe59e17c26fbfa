/*
 * Throws spent casings out of a gun and flies them until they shrink away. An ejection draws a
 * random toss for each casing, takes an idle one of that weapon kind or builds it from the
 * catalogue's prefab, and hands it its starting motion; the per-frame update then moves it and
 * gives it back to its pool. The pools and the batcher are shared by all casings. A casing asks to
 * join the batch when it is enabled, and asks again whenever it finds its own renderer switched
 * on.
 */
#include "world/effects/world_shell_casing.h"

#include <array>
#include <utility>

#include "engine/core/time.h"
#include "engine/io/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "world/art/world_art.h"
#include "world/audio/game_audio.h"
#include "world/effects/effect_motion.h"
#include "world/effects/effect_pool.h"
#include "world/effects/shell_casing_one_draw_asset.h"

namespace cindervale::world {
namespace {

// Each weapon kind has a pool of its own, so this bound holds per kind, not for all casings
// together.
constexpr std::size_t MaxPooled = 32;
// Pulls along the world's up axis, whichever way the gun points.
constexpr double Gravity = 3.25;
/// The share of its speed that a casing has left after a second.
constexpr double DragPerSecond = 0.72;
/// The share of its life after which it shrinks.
constexpr double FadeStart = 0.68;
// Multiplies the scale of the kind: a shotgun casing ends up at 0.5 * 1.12 = 0.56.
constexpr double SizeMultiplier = 0.5;
// One shotgun casing gets this speed to the gun's left and the other to its right, on top of their
// own random tosses.
constexpr double ShotgunSplitSpeed = 0.09;
/// About as long as a casing would take to reach the road.
constexpr float ClinkDelaySeconds = 0.45f;

struct CasingKind {
  WeaponKind id;
  const char* name;
  double scale;
};
constexpr CasingKind Kinds[] = {
    {WeaponKind::Single, "3D_ShellCasing_Single", 1},
    {WeaponKind::Shotgun, "3D_ShellCasing_Shotgun", 1.12},
    {WeaponKind::Piercing, "3D_ShellCasing_Piercing", 0.92},
    {WeaponKind::Explosive, "3D_ShellCasing_Explosive", 1.18},
};
// Kinds and the pools are indexed by the enum's number, so the rows must match its values.
static_assert(OneRowPerValue<WeaponKind>(Kinds), "Kinds: a shell casing's name and size for each weapon kind");

struct Pools {
  Prefab pooledFromPrefab;
  std::array<EffectPool<WorldShellCasing, MaxPooled>, std::size(Kinds)> byKind;

  // Cheap to call before each throw, because an unchanged template leaves the pools alone. A
  // different one, or null, clears out the idle casings of every kind.
  void RefillFrom(const Prefab& prefab) {
    if (std::exchange(pooledFromPrefab, prefab) == prefab) return;
    for (auto& pool : byKind) pool.DestroyAll();
  }
} pools;

EffectBatcher batcher("WorldShellCasing", "World Shell Casing Batch Renderer", 1);

/// In the muzzle's own axes.
struct Toss {
  Vec3 offset;
  Vec3 velocity;
  Vec3 jitter;
};

// `side` is -1 or 1 and mirrors the sideways parts: with -1 the offset's x lies between -0.06 and
// -0.035. The jitter is the exception to the muzzle's axes, since Eject adds it after turning the
// velocity.
Toss DrawToss(double side, RandomSource& random) {
  const double back = random.Range(0.11, 0.16);
  return {.offset{side * random.Range(0.035, 0.06), random.Range(0.018, 0.045), -back},
          .velocity{side * random.Range(0.62, 0.98), random.Range(0.62, 0.92), -random.Range(0.08, 0.24)},
          .jitter = RandomInsideUnitSphere(random) * 0.08};
}

}  // namespace

// Without a casing template it does nothing, not even the sound. A shotgun's two casings share one
// clink.
void WorldShellCasing::Eject(const Node* muzzle, const Vec3& position, int visualSlot, WeaponKind kind,
                             const EffectSurroundings& around) {
  const auto& catalog = WorldArt::Catalog();
  if (!catalog || !catalog->ShellCasingPrefab) return;
  PlayOn(around.audio.Get(), Sfx::ShellCasing, 1, ClinkDelaySeconds);

  // Without a muzzle the toss is taken along the world's axes.
  const Quat gunRotation = muzzle ? muzzle->Rotation() : NoRotation;
  // A kind that there is not throws the single shot's casing.
  const int kindIndex = static_cast<int>(DefinedOr(kind, WeaponKind::Single));
  const auto throwOne = [&](double splitSpeed) {
    const Toss toss = DrawToss(visualSlot <= 0 ? -1 : 1, *around.random);
    WorldShellCasing* casing = Acquire(kindIndex, catalog->ShellCasingPrefab);
    if (!casing) return;
    const Vec3 velocity = gunRotation * (toss.velocity + AxisRight * splitSpeed) + toss.jitter;
    casing->Initialize(position + gunRotation * toss.offset, velocity, gunRotation, *around.random);
  };
  if (kind == WeaponKind::Shotgun) {
    throwOne(-ShotgunSplitSpeed);
    throwOne(ShotgunSplitSpeed);
  } else {
    throwOne(0);
  }
}

void WorldShellCasing::ResetBatchRegistry() {
  batcher.Reset();
  // Null differs from any template in use, so this empties the pools, and the next throw starts
  // them afresh.
  pools.RefillFrom(nullptr);
}

EffectBatcher::Counts WorldShellCasing::LastBatchPass() { return batcher.LastPass(); }

// The prefab test while taking keeps a casing built from an earlier template from being thrown
// again.
WorldShellCasing* WorldShellCasing::Acquire(int kindIndex, const Prefab& prefab) {
  pools.RefillFrom(prefab);
  // One that was in the air when the template changed lands in the pool all the same.
  WorldShellCasing* casing =
      pools.byKind[kindIndex].Take([&](const auto& idle) { return idle._sourcePrefab == prefab; });
  if (!casing) {
    Node& node = *WorldArt::InstantiatePrefab(prefab, nullptr, Kinds[kindIndex].name);
    casing = node.Get<WorldShellCasing>();
    if (!casing) {
      node.SetActive(false);
      node.Destroy();
      return nullptr;
    }
    // Set once, when the casing is built: it picks the pool that the casing goes back to, so it
    // must not change while the casing is reused.
    casing->_kindIndex = kindIndex;
    casing->_sourcePrefab = prefab;
  }
  casing->GetNode().SetActive(true);
  return casing;
}

// Overwrites whatever the last flight left behind. It needs the kind index, so it has to follow
// Acquire.
void WorldShellCasing::Initialize(const Vec3& origin, const Vec3& velocity, const Quat& gunRotation,
                                  RandomSource& random) {
  _velocity = velocity;
  _angularVelocity = RandomDirection(random);
  _angularVelocity *= random.Range(720.0, 1180.0);
  _lifetime = random.Range(0.78, 1.02);
  _elapsed = 0;
  _fullScale = SizeMultiplier * Kinds[_kindIndex].scale;

  // Tilts the casing away from the gun's rotation, so that casings do not all leave at the same
  // angle.
  const Vec3 skew{random.Range(-30.0, 30.0), random.Range(-35.0, 35.0), random.Range(-25.0, 25.0)};
  Node& node = GetNode();
  node.SetPosition(origin);
  node.SetRotation(Tumbled(gunRotation, skew));
  node.SetLocalScale(_fullScale);
}

void WorldShellCasing::OnUpdate() {
  // Its renderer is on again when the node that drew the batches has been destroyed.
  if (_renderer && _renderer->IsEnabled()) TryUseBatchedRendering();

  const double delta = Time::Delta();
  _elapsed += delta;
  // Raising the drag to the power of the step makes it independent of the frame rate: two
  // half-second steps leave 0.72 of the speed, as one whole second does.
  _velocity = (_velocity - AxisUp * (Gravity * delta)) * std::pow(DragPerSecond, delta);

  Node& node = GetNode();
  node.SetPosition(node.Position() + _velocity * delta);
  node.SetRotation(Tumbled(node.Rotation(), _angularVelocity * delta));
  // A casing that lives 1 s keeps its full size for 0.68 s; at 0.84 s it is halfway through the
  // shrinking.
  node.SetLocalScale(_fullScale * Smooth(1 - InverseLerp(FadeStart, 1, _elapsed / _lifetime)));
  if (_elapsed >= _lifetime) pools.byKind[_kindIndex].Return(*this);
}

// The batcher is shared, so a casing that cannot be batched disables it for the others too, not
// just for itself.
void WorldShellCasing::TryUseBatchedRendering() {
  if (batcher.IsDisabled()) return;
  if (!TryCaptureRenderer()) return batcher.Disable("the casing prefab no longer has exactly one MeshRenderer.");

  const BatchLook look = Look();
  // The look is compared with itself because the check reads only the casing's own look.
  if (const std::string_view obstacle = FindBatchObstacle(look, look); !obstacle.empty()) {
    batcher.Disable(obstacle);
  } else if (_originalRendererEnabled) {
    // Reached only if the template's renderer was on, so a casing meant to be hidden is not drawn
    // by the batch.
    batcher.Register(*this, 0);
  }
}

// Captures once and keeps the result through reuse. The renderer's enabled state has to be read
// before batching changes it.
bool WorldShellCasing::TryCaptureRenderer() {
  if (_rendererStateCaptured) return true;
  const auto renderers = GetNode().GetAllInChildren<MeshRenderer>(Search::IncludeInactive);
  if (renderers.size() != 1) return false;

  _rendererStateCaptured = true;
  _renderer = renderers.front();
  _originalRendererEnabled = _renderer->IsEnabled();
  _casingMesh = _renderer->GetMesh();
  _casingMaterial = _renderer->GetMaterial();

  const auto oneDraw = Resources::Find<ShellCasingOneDrawAsset>(ShellCasingOneDrawAsset::ResourcePath);
  const auto baked = oneDraw ? oneDraw->TryResolve(_casingMesh, _casingMaterial) : std::nullopt;
  // The baked mesh and material replace the originals together or not at all, and only with a
  // working shader and instancing switched on.
  if (baked && baked->material->GetShader() != Shader::Error() && baked->material->IsInstanced()) {
    _casingMesh = baked->mesh;
    _casingMaterial = baked->material;
  }
  return true;
}

BatchLook WorldShellCasing::Look() const {
  return {_casingMesh, _casingMaterial, _renderer ? _renderer->Shadows() : ShadowUse{}};
}

// An empty result means no obstacle. The null checks come first because the later ones use the
// renderer and the material.
std::string_view WorldShellCasing::FindBatchObstacle(const BatchLook& own, const BatchLook& /*first*/) const {
  if (!_renderer || !own.mesh) return "the casing mesh or renderer is unavailable.";
  if (!own.material) return "the casing material and submesh layout no longer matches.";
  if (!_renderer->Properties().IsEmpty()) return "the casing renderer has per-object material properties.";
  if (_renderer->SortingOrder() != 0) {
    return "the casing renderer uses settings that cannot be reproduced by the batch.";
  }
  if (own.material->GetShader() == Shader::Error()) return "a casing material or shader is unavailable.";
  return {};
}

}  // namespace cindervale::world
