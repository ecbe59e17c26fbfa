/*
 * Lays out, paints and hit-tests the enabled canvases, which share one state object and its atlas.
 * A frame first raises the event for subscribers and then lays out, so what they change is laid
 * out in the same frame. Painting is separate and runs when rendering collects canvases. Painting
 * and hit testing use the same sorted layers, one from the back and the other from the front.
 */
#include "engine/canvas/canvases.h"

#include <algorithm>
#include <memory>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_atlas.h"
#include "engine/canvas/canvas_components.h"
#include "engine/canvas/canvas_painter.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_pass.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/render/rendering.h"
#include "engine/render/shader.h"

namespace cindervale::engine {
namespace {

struct State {
  Event<> beforeRender;
  /// In the order they were enabled, which decides between equal sorting orders.
  std::vector<Canvas*> enabled;
  /// Made for the first frame that is drawn.
  std::optional<CanvasAtlas> atlas;
  bool reportedFullAtlas = false;
};

// Closing installs a fresh state rather than none, so the functions below use it without a null
// check.
std::unique_ptr<State> state = std::make_unique<State>();

/// From back to front.
std::vector<Canvas*> Layers() {
  std::vector<Canvas*> layers;
  std::ranges::copy_if(state->enabled, std::back_inserter(layers),
                       [](const Canvas* canvas) { return canvas->IsLayer() && canvas->Root().IsEnabled(); });
  // The sort must be stable to keep the order of enabling among equals: A, B and C with orders 1,
  // 0 and 1 become B, A, C.
  std::ranges::stable_sort(layers, {}, &Canvas::SortingOrder);
  return layers;
}

bool IsOverlay(const Canvas& canvas) { return canvas.Root().Space() == CanvasSpace::Overlay; }

// Tested in the rectangle's own space, so a rotated one is hit by its true shape and not by its
// upright box.
bool Covers(const CanvasRect& rect, const Vec2& screenPoint) {
  const std::optional<Vec2> local = rect.ScreenToLocal(screenPoint);
  return local && rect.LocalRect().Contains(*local);
}

// Children are tried from last to first and the node itself after them, so a child wins over its
// parent. `inherited` is a copy, which keeps one branch's clips and fades from its siblings.
Graphic* TopmostAt(const Vec2& point, Node& node, Inherited inherited, bool isLayerRoot) {
  const NodeParts* parts = PartsOf(node);
  if (parts) {
    // A nested layer has its own turn in `HitAt`, and entering it here would ignore its sorting
    // order.
    if (StartsLayer(*parts) && !isLayerRoot) return nullptr;
    inherited.Enter(*parts);
    if (!inherited.blocksHits || (inherited.clip && !inherited.clip->Contains(point))) return nullptr;
  }
  for (int i = node.ChildCount() - 1; i >= 0; --i) {
    Node& child = node.Child(i);
    if (Graphic* hit = child.IsActiveSelf() ? TopmostAt(point, child, inherited, false) : nullptr) return hit;
  }
  Graphic* graphic = parts ? parts->graphic : nullptr;
  return graphic && graphic->IsHitTarget() && Covers(*parts->rect, point) ? graphic : nullptr;
}

void Submit(const Canvas& canvas, const CanvasPainter& painter, CanvasQueue& queue) {
  CanvasBatch batch;
  batch.shader = Resources::Load<Shader>("Shaders/Canvas").get();
  batch.geometry = &painter.Geometry();
  batch.atlas = &state->atlas->GetTexture();
  batch.transform[3] = Vec4(painter.Origin(), 1);

  if (IsOverlay(canvas)) {
    queue.AddOverlay(batch);
  } else {
    queue.AddWorld(batch, painter.Origin(), canvas.SortingOrder());
  }
}

}  // namespace

Event<>& Canvases::BeforeRender() { return state->beforeRender; }

void Canvases::LayOut() {
  // By index, because whoever hears of a new size may enable a canvas.
  for (std::size_t i = 0; i < state->enabled.size(); ++i) {
    const Canvas& canvas = *state->enabled[i];
    // A nested canvas is skipped, as only a canvas that is its own root starts a pass.
    if (&canvas.Root() == &canvas) Guarded([&] { LayoutPass::Run(canvas.GetRect()); });
  }
}

Graphic* Canvases::HitAt(const Vec2& screenPoint) {
  std::vector<Canvas*> topmostFirst = Layers();
  std::ranges::reverse(topmostFirst);
  for (const Canvas* canvas : topmostFirst) {
    Node& node = canvas->GetNode();
    const HitTester* tester = node.Get<HitTester>();
    if (!tester || !tester->IsEnabled() || !IsOverlay(*canvas)) continue;
    if (Graphic* hit = TopmostAt(screenPoint, node, Inherited::Above(node), true)) return hit;
  }
  return nullptr;
}

bool Canvases::IsVisible(const Graphic& graphic) {
  Node& node = graphic.GetNode();
  const Canvas* canvas = node.GetInParents<Canvas>();
  if (!graphic.IsActiveAndEnabled() || !canvas || !canvas->Root().IsEnabled()) return false;

  Inherited inherited = Inherited::Above(node);
  inherited.Enter(*PartsOf(node));
  // Judged after conversion, so a tiny alpha counts as faded out: 0.5 of colour, 0.5 of tint and
  // 0.004 inherited leave 0.001, which becomes 0.
  if (Color32::From(graphic.GetColor() * graphic.Tint() * static_cast<float>(inherited.alpha)).a == 0) return false;
  if (!IsOverlay(*canvas)) return true;

  const Rect screen{{0, 0}, Screen::Current().Size()};
  return !graphic.GetRect().ScreenRect().Intersection(screen).Intersection(inherited.clip.value_or(screen)).IsEmpty();
}

void Canvases::Open() {
  Close();
  RegisterCanvasComponents();
  Rendering::CollectCanvases().Subscribe(Draw);
}

void Canvases::Close() { state = std::make_unique<State>(); }

void Canvases::RunFrame() {
  Guarded([] { state->beforeRender.Raise(); });
  LayOut();
}

void Canvases::Add(Canvas& canvas) { state->enabled.push_back(&canvas); }

void Canvases::Remove(Canvas& canvas) { std::erase(state->enabled, &canvas); }

void Canvases::Draw(CanvasQueue& queue) {
  const std::vector<Canvas*> layers = Layers();
  if (layers.empty()) return;
  CanvasAtlas& atlas = state->atlas ? *state->atlas : state->atlas.emplace();
  const auto paintAll = [&] {
    for (Canvas* canvas : layers) canvas->_painter->Paint(*canvas, atlas);
  };

  atlas.RefreshChanged();
  paintAll();
  // Emptying the atlas drops what is no longer shown, and everything is then painted again to
  // refill it. A second overflow means that the present content alone is too much.
  if (atlas.HasOverflowed()) {
    atlas.Clear();
    paintAll();
    if (atlas.HasOverflowed() && !std::exchange(state->reportedFullAtlas, true)) {
      Log::Error("The canvases show more sprites and glyphs at once than their atlas holds.");
    }
  }
  // Submitted only after the last painting, because a batch points to the painter's geometry,
  // which a second pass may change.
  for (const Canvas* canvas : layers) Submit(*canvas, *canvas->_painter, queue);
}

}  // namespace cindervale::engine
