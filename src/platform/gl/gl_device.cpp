#include "platform/gl/gl_device.h"

#include <algorithm>
#include <chrono>

#include "engine/core/application.h"
#include "engine/core/unicode.h"
#include "engine/render/mesh.h"
#include "platform/gl/gl_resources.h"
#include "platform/gl/gl_targets.h"

namespace cindervale::platform {
namespace {

const PropertyId MainTextureId{"_MainTex"};

constexpr GlQuality SoftwareQuality{.samples = 4, .shadowMapSize = 1024, .richShading = false};
constexpr std::array<std::string_view, 3> SoftwareRenderers{"llvmpipe", "softpipe", "SwiftShader"};

/// Pushes a caster's depth away from the sun, so that it does not shade itself.
constexpr float ShadowSlopeBias = 2.5f;
constexpr float ShadowConstantBias = 24;

bool RendersInSoftware() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name && std::ranges::any_of(SoftwareRenderers, [&](std::string_view known) { return Contains(name, known); });
}

GlQuality WithinLimits(GlQuality quality) {
  GLint mostSamples = 1;
  glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
  quality.samples = std::min(quality.samples, mostSamples);
  return quality;
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void Apply(const RenderState& state) {
  Switch(GL_CULL_FACE, state.cull == Cull::Back);
  Switch(GL_DEPTH_TEST, state.depthTest);
  glDepthMask(state.depthWrite);
  Switch(GL_BLEND, state.blend != Blend::Opaque);
  glBlendFunc(GL_ONE, state.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void Clear(GLbitfield buffers) {
  glDepthMask(GL_TRUE);
  glClear(buffers);
}

const ShaderValues::Entry* Find(PropertyId id, const MeshLook& look, const DrawList& list) {
  const ShaderValues::Entry* entry = look.block ? look.block->Find(id) : nullptr;
  if (!entry) entry = look.material->Values().Find(id);
  return entry ? entry : list.values.Find(id);
}

}  // namespace

class GlDevice::Pipeline {
 public:
  explicit Pipeline(const GlQuality& quality) : quality(quality), _resources(quality.richShading) {
    if (quality.shadowMapSize > 0) _shadowMap.emplace(quality.shadowMapSize);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    glPolygonOffset(ShadowSlopeBias, ShadowConstantBias);
  }

  void Draw(const DrawList& list) {
    const PixelRect area = viewport.value_or(PixelRect{0, 0, Screen::Current().width, Screen::Current().height});
    if (area.width <= 0 || area.height <= 0) return;
    if (!target || target->Width() != area.width || target->Height() != area.height) {
      target.emplace(area.width, area.height, quality.samples);
    }

    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(list.instances) * sizeof(DrawInstance), list.instances.data(),
                 GL_STREAM_DRAW);
    DrawShadows(list);
    DrawScene(list);
    if (quality.samples > 1) AwaitPixels();
    target->BeginOverlay();
    for (const CanvasBatch& batch : list.overlay) DrawCanvas(batch, true);
    AwaitPixels();
    target->CopyToWindow(area);
  }

  GlQuality quality;
  std::optional<PixelRect> viewport;
  std::optional<GlPictureTarget> target;

 private:
  /// Mesa's software renderer may copy from a framebuffer that its threads are still drawing, which tears the picture.
  void AwaitPixels() const {
    if (_software) glFinish();
  }

  void DrawShadows(const DrawList& list) {
    if (!_shadowMap) return;
    _shadowMap->Begin();
    Clear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    for (const auto& caster : list.shadowCasters) DrawMesh(std::get<MeshDraw>(caster), list, ShaderVariant::ShadowPass);
    glDisable(GL_POLYGON_OFFSET_FILL);
    _shadowMap->BindForSampling(GlProgram::ShadowMapUnit);
  }

  void DrawScene(const DrawList& list) {
    target->BeginScene();
    glClearColor(list.background.r, list.background.g, list.background.b, 1);
    Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const DrawList::SceneDraw& item : list.scene) {
      if (const auto* draw = std::get_if<MeshDraw>(&item)) {
        DrawMesh(*draw, list, draw->look.receivesShadows ? ShaderVariant::Shadowed : ShaderVariant::Plain);
      } else {
        DrawCanvas(std::get<CanvasBatch>(item), false);
      }
    }
  }

  void DrawMesh(const MeshDraw& draw, const DrawList& list, ShaderVariant variant) {
    const MeshLook& look = draw.look;
    GlProgram* program = _resources.ProgramOf(*look.material->GetShader(), variant);
    if (!program) program = _resources.ProgramOf(*Shader::Error(), variant);
    if (!program) return;

    const bool shadowPass = variant == ShaderVariant::ShadowPass;
    program->Use();
    program->SetToClip(shadowPass ? list.shadowProjection : list.viewProjection);
    program->SetShadowProjection(list.shadowProjection);
    SetProperties(*program, look, list);
    Apply(shadowPass ? RenderState{.cull = look.material->State().cull} : look.material->State());
    glFrontFace(look.mirrored ? GL_CCW : GL_CW);

    _resources.Bind(*look.mesh, _instances, draw.firstInstance);
    glDrawElementsInstanced(GL_TRIANGLES, look.mesh->TriangleCount() * 3, GL_UNSIGNED_INT, nullptr, draw.instanceCount);
  }

  void SetProperties(GlProgram& program, const MeshLook& look, const DrawList& list) {
    for (GlProgram::Uniform& uniform : program.Uniforms()) {
      const auto* entry = Find(uniform.id, look, list);
      uniform.Set(entry ? entry->value : Vec4{0});
    }
    int unit = 0;
    for (const PropertyId id : program.Samplers()) {
      const auto* entry = Find(id, look, list);
      const Texture* texture = entry ? entry->texture.get() : nullptr;
      BindOrWhite(id == MainTextureId && look.mainTexture ? look.mainTexture : texture, unit++);
    }
  }

  void DrawCanvas(const CanvasBatch& batch, bool overlay) {
    GlProgram* program = _resources.ProgramOf(*batch.shader, ShaderVariant::Plain);
    if (!program) return;
    program->Use();
    program->SetToClip(batch.transform);
    BindOrWhite(batch.atlas, 0);

    RenderState state = batch.shader->State();
    state.depthTest &= !overlay;
    Apply(state);
    glFrontFace(GL_CW);

    _resources.Bind(*batch.geometry);
    glDrawElements(GL_TRIANGLES, batch.IndexCount(), GL_UNSIGNED_INT, nullptr);
  }

  void BindOrWhite(const Texture* texture, int unit) { _resources.Bind(texture ? *texture : *Texture::White(), unit); }

  const bool _software = RendersInSoftware();
  GlResources _resources;
  GlBuffer _instances;
  std::optional<GlShadowMap> _shadowMap;
};

GlDevice::GlDevice(std::optional<GlQuality> quality) {
  if (!quality && RendersInSoftware()) {
    quality = SoftwareQuality;
    _budget.emplace();
  }
  _pipeline = std::make_unique<Pipeline>(WithinLimits(quality.value_or(GlQuality{})));
}

GlDevice::~GlDevice() = default;

void GlDevice::SetViewport(const PixelRect& viewport) { _pipeline->viewport = viewport; }

int GlDevice::ShadowMapSize() const { return _pipeline->quality.shadowMapSize; }

void GlDevice::Draw(const DrawList& list) {
  // The picture last drawn stays readable until now.
  if (_budget && _budget->IsExceeded()) {
    _budget.reset();
    _pipeline->quality.samples = 1;
    _pipeline->target.reset();
  }

  const auto start = std::chrono::steady_clock::now();
  _pipeline->Draw(list);
  if (!_budget) return;
  // Waiting costs a software renderer nothing: its swap would wait as long.
  Finish();
  _budget->Record(std::chrono::steady_clock::now() - start);
}

void GlDevice::Finish() { glFinish(); }

Picture GlDevice::ReadPicture() { return _pipeline->target ? _pipeline->target->Read() : Picture{}; }

}  // namespace cindervale::platform
