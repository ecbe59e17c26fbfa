/*
 * Gathers one frame's meshes and canvases into a DrawList. Begin empties the last frame and sets
 * up view, bend, sun and sky; Add and AddWorld then cull or convert what they are given and queue
 * it, and Finish sorts the queues into the list. Overlays skip the queues and go straight to the
 * list in call order. Positions are made relative to the camera here, before they shrink to
 * floats.
 */
#include "engine/render/draw_list_builder.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/render_settings.h"
#include "engine/scene/node.h"

namespace cindervale::engine {
namespace {

const PropertyId InstanceColorId{"_InstanceColor"};
const PropertyId ToSunId{"uToSun"};
const PropertyId SunColorId{"uSunColor"};
const PropertyId ShadowParametersId{"uShadowParameters"};
const PropertyId CameraForwardId{"uCameraForward"};
const PropertyId SceneFogId{"uSceneFog"};
const PropertyId SceneFogColorId{"uSceneFogColor"};
const PropertyId TimeId{"uTime"};

/// The shaders' clock wraps where a sine of any tenth of a radian a second does, long before a float gets coarse.
constexpr double TimePeriod = 20 * Pi;
constexpr int SkyBands = 48;

/// A unit quad cut into bands, so that the sky's gradient can be worked out per vertex.
const Mesh& SkyMesh() {
  static const Mesh mesh = [] {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    // Each edge adds a left and a right vertex, so edge 0 owns 0 and 1, edge 1 owns 2 and 3, and
    // the first band is the triangles 0, 2, 3 and 3, 1, 0. The last edge only closes the band
    // below it.
    for (std::uint32_t edge = 0; edge <= SkyBands; ++edge) {
      for (const double x : {-0.5, 0.5}) vertices.push_back(MeshVertex::At({x, 1.0 * edge / SkyBands - 0.5, 0}));
      const std::uint32_t left = 2 * edge;
      if (edge < SkyBands) indices.insert(indices.end(), {left, left + 2, left + 3, left + 3, left + 1, left});
    }
    return Mesh("Sky", std::move(vertices), std::move(indices));
  }();
  return mesh;
}

DrawInstance::Floats Floats(const Vec4& v) {
  return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z), static_cast<float>(v.w)};
}

/// Whether the block holds something that cannot travel with an instance.
bool NeedsOwnDraw(const PropertyBlock& block, const Shader& shader) {
  // Entries that the shader lacks have no effect and do not count. A block of nothing but instance
  // properties is left out of the look, so its surface can still share a draw.
  return std::ranges::any_of(block.Entries(), [&](const ShaderValues::Entry& entry) {
    return std::ranges::count(shader.InstanceProperties(), entry.id) == 0 && shader.Properties().Has(entry.id);
  });
}

// The sign of the determinant: a scale of (-1, 1, 1) gives -1, while mirroring two axes cancels
// out.
bool IsMirrored(const Mat4& m) { return glm::dot(glm::cross(Vec3(m[0]), Vec3(m[1])), Vec3(m[2])) < 0; }

bool IsDrawable(const CanvasBatch& batch) { return batch.shader && batch.geometry && batch.IndexCount() > 0; }

}  // namespace

void DrawListBuilder::Begin(const Camera* camera, int shadowMapSize) {
  _list.instances.clear();
  _list.shadowCasters.clear();
  _list.scene.clear();
  _list.overlay.clear();
  _list.values = ShaderGlobals();
  _list.background = camera ? camera->background : Color::Black;
  _scene.Clear();
  _casters.Clear();
  _hasCamera = camera != nullptr;
  if (!camera) return;

  // The view and the bend come first because the steps below read them, and the sun comes before
  // the sky because Add consults the shadows.
  _view = ViewVolume(*camera);
  _bend = Bend::Current();
  _list.viewProjection = camera->RelativeViewProjection();
  SetUpSun(shadowMapSize);
  SetUpSurroundings();
  if (camera->clearMode == ClearMode::Skybox) AddSky(*camera);
}

void DrawListBuilder::SetUpSun(int shadowMapSize) {
  const Light* sun = Light::Sun();
  _list.values.SetVector(ToSunId, Vec4(sun ? -sun->GetNode().Forward() : AxisUp, 0));
  _list.values.SetColor(SunColorId, sun ? sun->color.ScaleRgb(static_cast<float>(sun->intensity)) : Color::White);

  // Emptied before the early return, or a frame without shadows would go on using the last frame's
  // volume.
  _shadows.reset();
  const double distance = RenderSettings::Current().shadowDistance;
  if (!sun || sun->shadowStrength <= 0 || distance <= 0 || shadowMapSize <= 0) return;
  _shadows.emplace(_view, sun->GetNode().Rotation(), distance, shadowMapSize);
  _list.shadowProjection = _shadows->projection;
  _list.values.SetVector(ShadowParametersId,
                         {Clamp01(sun->shadowStrength), distance, _shadows->texelSize, 1.0 / shadowMapSize});
}

void DrawListBuilder::SetUpSurroundings() {
  ShaderValues& values = _list.values;
  // The origin moves into camera space like the instances do. It changes with the camera, so the
  // plain global would not fit.
  values.SetVector(Bend::OriginId, Vec4(_bend.origin - _view.position, 1));
  values.SetVector(Bend::ParametersId, {_bend.curvature, _bend.start, _bend.maxDrop, _bend.strength});
  values.SetVector(CameraForwardId, Vec4(_view.forward, 0));
  values.SetFloat(TimeId, std::fmod(Time::Now(), TimePeriod));
  if (const auto& fog = RenderSettings::Current().fog) {
    values.SetVector(SceneFogId, {fog->start, fog->end, 1, 1});
    values.SetColor(SceneFogColorId, fog->color);
  }
}

void DrawListBuilder::AddSky(const Camera& camera) {
  const auto* own = camera.GetNode().Get<Skybox>();
  const auto& material = own && own->material ? own->material : RenderSettings::Current().skybox;
  if (!material) return;

  constexpr double Overhang = 1.01;
  // Halfway between the clip planes, so that neither cuts the quad: 100.05 for planes at 0.1 and
  // 200. The unit quad is scaled to the full view at that depth, plus one percent so that no gap
  // shows at the rim.
  const double depth = (camera.nearClip + camera.farClip) / 2;
  const Vec3 size{camera.HalfExtents() * (2 * depth * Overhang), 1};
  Add({.mesh = &SkyMesh(), .material = material.get(), .shadows = {false, false}},
      Compose(camera.ViewportToWorld({0.5, 0.5, depth}), _view.rotation, size), SkyMesh().LocalBounds());
}

void DrawListBuilder::Add(const Surface& surface, const Mat4& localToWorld, const Bounds& localBounds) {
  const Material& material = surface.material ? *surface.material : ErrorMaterial();
  const Shader& shader = *material.GetShader();
  const Bounds bounds = localBounds.Transformed(localToWorld);
  // Culling tests the box both bent and unbent, since the shaders move what the plain bounds
  // describe.
  const bool seen = _view.Touches(_bend.Cover(bounds));
  const bool shadowSeen = surface.shadows.cast && shader.CastsShadows() && IsShadowSeen(bounds);
  if (!seen && !shadowSeen) return;

  // Whatever goes into the look splits draws, so the block is named only when it has to be.
  MeshLook look{.mesh = surface.mesh,
                .material = &material,
                .mainTexture = surface.mainTexture,
                .block = surface.block && NeedsOwnDraw(*surface.block, shader) ? surface.block : nullptr,
                .mirrored = IsMirrored(localToWorld)};
  const DrawInstance instance = InstanceOf(surface, material, localToWorld);
  const double depth = _view.DepthOf(bounds.Center());
  if (shadowSeen) _casters.Add(look, instance, depth, 0);
  // Set after the caster is queued, so that casters differing only in whether they receive shadows
  // still share a group.
  look.receivesShadows = _shadows && surface.shadows.receive && shader.ReceivesShadows();
  if (seen) _scene.Add(look, instance, depth, surface.sortingOrder);
}

bool DrawListBuilder::IsShadowSeen(const Bounds& caster) const {
  if (!_shadows) return false;
  // Tests where the shadow may fall and not the caster, so that a thing outside the picture can
  // still throw a shadow into it.
  const Bounds reach = _shadows->Reach(caster);
  return _view.NearestDepthOf(reach) < _shadows->distance && _view.Touches(_bend.Cover(reach));
}

const Material& DrawListBuilder::ErrorMaterial() {
  return _errorMaterial ? *_errorMaterial : _errorMaterial.emplace(nullptr, "Error");
}

DrawInstance DrawListBuilder::InstanceOf(const Surface& surface, const Material& material, const Mat4& m) const {
  DrawInstance instance{};
  for (int row = 0; row < 3; ++row) {
    // Matrices are indexed by column, so this gathers a row across them; the fourth row is left
    // out. The camera is subtracted in double precision: 100000.25 seen from 100000 becomes
    // exactly 0.25.
    instance.rows[row] = Floats({m[0][row], m[1][row], m[2][row], m[3][row] - _view.position[row]});
  }

  auto slot = instance.values.begin();
  for (const PropertyId id : material.GetShader()->InstanceProperties()) {
    // The block wins over the material property by property. Slots fill in the order of the
    // shader's InstanceProperties, and unused ones stay zero.
    Vec4 value = (surface.block && surface.block->Has(id) ? *surface.block : material.Values()).GetVector(id);
    if (const Color tint = surface.instanceColor; id == InstanceColorId) value *= Vec4{tint.r, tint.g, tint.b, tint.a};
    *slot++ = Floats(value);
  }
  return instance;
}

void DrawListBuilder::AddOverlay(const CanvasBatch& batch) {
  if (!IsDrawable(batch)) return;
  // Takes pixels 0 to the screen's size to -1 to 1, so that x = 480 on a screen 1920 wide lands at
  // -0.5. Depth is flattened to 0.
  const Mat4 pixelsToClip = Compose({-1, -1, 0}, NoRotation, Vec3(2.0 / Screen::Current().Size(), 0));
  _list.overlay.emplace_back(batch).transform = pixelsToClip * batch.transform;
}

void DrawListBuilder::AddWorld(const CanvasBatch& batch, const Vec3& position, int sortingOrder) {
  if (!_hasCamera || !IsDrawable(batch)) return;
  CanvasBatch seen = batch;
  // Only the translation column changes, because viewProjection expects a world centred on the
  // camera.
  seen.transform[3] -= Vec4(_view.position, 0);
  seen.transform = _list.viewProjection * seen.transform;
  _scene.Add(seen, _view.DepthOf(position), sortingOrder);
}

// Call it once per Begin: flushing appends to the list and leaves the queues filled. Both passes
// share one instance array, with the casters' instances first.
const DrawList& DrawListBuilder::Finish() {
  _casters.Flush(_list.instances, _list.shadowCasters);
  _scene.Flush(_list.instances, _list.scene);
  return _list;
}

}  // namespace cindervale::engine
