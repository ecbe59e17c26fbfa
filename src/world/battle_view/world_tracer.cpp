/*
 * Draws a shot as one line on a node of its own. Spawn picks the style by weapon kind and starts
 * Fade, which lowers the alpha on scaled time and then destroys the node, so the caller gets
 * nothing back to look after.
 */
#include "world/battle_view/world_tracer.h"

#include "engine/core/time.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/node.h"
#include "world/art/soft_launch_visual.h"
#include "world/battle_view/soft_launch_battle_view.h"

namespace cindervale::world {
namespace {

constexpr double FadeSeconds = 0.09;
constexpr float FarEndAlpha = 0.08f;

struct TracerStyle {
  Color color;
  double startWidth;
  double endWidth;
};
// A bullet's line narrows towards the target, while an explosive's doubles in width.
constexpr TracerStyle BulletStyle{SoftLaunchBattleView::Gold, 0.028, 0.012};
constexpr TracerStyle ExplosiveStyle{Color::Hex(0xFF9D3F), 0.09, 0.18};

}  // namespace

void WorldTracer::Spawn(const Vec3& from, const Vec3& to, WeaponKind kind) {
  const TracerStyle& style = kind == WeaponKind::Explosive ? ExplosiveStyle : BulletStyle;
  Node& node = Node::Create("WorldTracer");
  auto& line = node.Add<LineRenderer>();
  line.SetMaterial(SoftLaunchVisual::CreateMaterial(style.color, 1));
  line.start = {from, style.startWidth, style.color};
  line.end = {to, style.endWidth, style.color};

  auto& tracer = node.Add<WorldTracer>();
  tracer.StartRoutine(tracer.Fade(line));
}

Routine WorldTracer::Fade(Handle<LineRenderer> line) {
  for (double elapsed = 0; elapsed < FadeSeconds; elapsed += Time::Delta()) {
    line->start.color.a = static_cast<float>(1 - elapsed / FadeSeconds);
    // The far end stays at 8% of the near one: after 0.045 s they are at 0.04 and 0.5.
    line->end.color.a = line->start.color.a * FarEndAlpha;
    co_await NextFrame{};
  }
  GetNode().Destroy();
}

}  // namespace cindervale::world
