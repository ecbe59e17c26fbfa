/*
 * Runs the drawing of a frame and holds the state it needs. `RunFrame` raises the camera event,
 * then has `DrawFrame` collect canvases, renderers and queued instanced draws into one draw list
 * for the device. `DrawInstanced` only queues, and the queue is emptied at the end of the frame.
 * `Reset` rebuilds everything for a new runtime.
 */
#include "engine/render/rendering.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_import.h"
#include "engine/render/particle_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"

namespace cindervale::engine {
namespace {

struct InstancedDraw {
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  ShadowUse shadows;
  // An index into `State::matrices` rather than a pointer, since that vector may move as it grows.
  // Draws of 3 and then 2 matrices start at 0 and 3.
  std::size_t firstMatrix;
  std::size_t matrixCount;
};

struct State {
  Event<Camera&> beginCamera;
  Event<CanvasQueue&> collectCanvases;
  RenderDevice* device = nullptr;
  DrawStats lastStats;
  DrawListBuilder builder;
  std::vector<InstancedDraw> instancedDraws;
  std::vector<Mat4> matrices;
};

// Optional so that `Reset` can destroy and rebuild it in place. It starts out filled, so the
// accessors work before the first reset.
std::optional<State> state{std::in_place};

void RegisterComponents() {
  ComponentTypes::Add<Camera>("Camera");
  ComponentTypes::Add<Skybox>("Skybox");
  ComponentTypes::Add<Light>("Light");
  ComponentTypes::Add<SceneLighting>("SceneLighting");
  ComponentTypes::Add<MeshRenderer>("MeshRenderer");
  ComponentTypes::Add<SpriteRenderer>("SpriteRenderer");
  ComponentTypes::Add<ParticleSystem>("ParticleSystem");
  ComponentTypes::Add<ParticleRenderer>("ParticleRenderer");
}

void SubmitScene(DrawListBuilder& builder) {
  // The span looks straight into the list of active renderers, so `Submit` must not enable or
  // disable one.
  for (Renderer* renderer : Renderer::Active()) renderer->Submit(builder);
  for (const InstancedDraw& draw : state->instancedDraws) {
    const Surface surface{.mesh = draw.mesh.get(), .material = draw.material.get(), .shadows = draw.shadows};
    for (const Mat4& matrix : std::span(state->matrices).subspan(draw.firstMatrix, draw.matrixCount)) {
      builder.Add(surface, matrix, draw.mesh->LocalBounds());
    }
  }
}

void DrawFrame(RenderDevice& device) {
  DrawListBuilder& builder = state->builder;
  // Looked up again rather than passed on, because handlers of `BeginCamera` have run since
  // `RunFrame` asked.
  const Camera* camera = Camera::Main();
  builder.Begin(camera, device.ShadowMapSize());
  // The canvases go first: they run other people's code, which must not change renderers that were already submitted.
  Guarded([&] { state->collectCanvases.Raise(builder); });
  // Without a camera the canvases are still drawn, but nothing of the scene is.
  if (camera) SubmitScene(builder);

  const DrawList& list = builder.Finish();
  state->lastStats = list.Count();
  device.Draw(list);
}

}  // namespace

Event<Camera&>& Rendering::BeginCamera() { return state->beginCamera; }

Event<CanvasQueue&>& Rendering::CollectCanvases() { return state->collectCanvases; }

void Rendering::DrawInstanced(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material,
                              std::span<const Mat4> matrices, ShadowUse shadows) {
  // Arguments are checked before the device, so a wrong call throws even where nothing is drawn.
  if (!mesh || !material) throw ArgumentError("An instanced draw needs a mesh and a material.");
  if (!material->IsInstanced()) {
    throw InvalidOperationError("The material \"" + material->Name() + "\" has instancing switched off.");
  }
  if (!state->device) return;
  // The matrix count is taken before the insert below, which makes it the index of this draw's
  // first matrix.
  state->instancedDraws.push_back({mesh, material, shadows, state->matrices.size(), matrices.size()});
  state->matrices.insert(state->matrices.end(), matrices.begin(), matrices.end());
}

void Rendering::SetDevice(RenderDevice* device) { state->device = device; }

DrawStats Rendering::LastStats() { return state->lastStats; }

void Rendering::Reset() {
  // Drops the device pointer along with the subscribers, so a device must be set again after a
  // reset.
  state.emplace();
  ShaderGlobals().Clear();
  RenderSettings::Current() = {};
  RegisterComponents();
  Template::SetModelImporter(&ImportModel);
}

void Rendering::RunFrame() {
  if (Camera* camera = Camera::Main()) Guarded([&] { state->beginCamera.Raise(*camera); });
  if (state->device) Guarded([] { DrawFrame(*state->device); });
  // Cleared whether or not there was a device. Both go together, as the draws hold indices into
  // the matrices.
  state->instancedDraws.clear();
  state->matrices.clear();
}

}  // namespace cindervale::engine
