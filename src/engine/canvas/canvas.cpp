/*
 * Ties a canvas to the outermost one around it and works out how many screen pixels one of its
 * units takes. Enabling a canvas enters it in the shared `Canvases` list, and disabling it takes
 * it out. Questions of scale go up to the outermost canvas, whose node may hold a `ScreenScaler`.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvas_painter.h"
#include "engine/canvas/canvases.h"
#include "engine/canvas/exact_component.h"
#include "engine/core/application.h"
#include "engine/core/enum_names.h"
#include "engine/scene/fields.h"

namespace cindervale::engine {

std::span<const std::string_view> EnumNames(CanvasSpace) {
  static constexpr std::string_view Names[] = {"Overlay", "World"};
  static_assert(NamesMatchEnum<CanvasSpace>(Names));
  return Names;
}

Canvas::Canvas() : Canvas(CanvasSpace::Overlay) {}
Canvas::Canvas(CanvasSpace space, int sortingOrder)
    : _space(space), _sortingOrder(sortingOrder), _painter(std::make_unique<CanvasPainter>()) {}
Canvas::~Canvas() = default;

void Canvas::SetSortingOrder(int order) { _sortingOrder = order; }

void Canvas::SetOverrideSorting(bool overrides) {
  // Flipping this moves the branch into or out of the outer canvas's triangles, so the node is
  // marked, but only on a real change.
  if (std::exchange(_overrideSorting, overrides) != overrides) GetNode().MarkChanged();
}

const Canvas& Canvas::Root() const {
  const Canvas* root = this;
  for (const Node* node = GetNode().Parent(); node; node = node->Parent()) {
    if (const Canvas* outer = GetExact<Canvas>(*node)) root = outer;
  }
  return *root;
}

double Canvas::ScaleFactor() const {
  const Canvas& root = Root();
  const ScreenScaler* scaler = root._space == CanvasSpace::Overlay ? GetExact<ScreenScaler>(root.GetNode()) : nullptr;
  return scaler && scaler->IsEnabled() ? scaler->ScaleFor(Screen::Current().Size()) : 1;
}

void Canvas::Describe(Fields& fields) {
  fields("space", _space)("order", _sortingOrder)("overrideSorting", _overrideSorting);
}

void Canvas::OnEnable() {
  GetRect();
  Canvases::Add(*this);
}

void Canvas::OnDisable() { Canvases::Remove(*this); }

double ScreenScaler::ScaleFor(const Vec2& screenSize) const {
  const Vec2 ratio = screenSize / _referenceSize;
  // A weighted geometric mean: at half the reference width and its full height, a match of 0 gives
  // 0.5 and a match of 0.5 about 0.71.
  const double scale = std::pow(ratio.x, 1 - _match) * std::pow(ratio.y, _match);
  // A screen or reference with a side of 0 can give 0, infinity or no number here, and 1 then
  // stands in.
  return std::isfinite(scale) && scale > 0 ? scale : 1;
}

void ScreenScaler::Describe(Fields& fields) { fields("reference", _referenceSize)("match", _match); }

}  // namespace cindervale::engine
