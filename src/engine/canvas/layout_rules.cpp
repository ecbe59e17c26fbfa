/*
 * Sizes and places rectangles by rules on their nodes: a grid pins its children, one fitter
 * follows its node's content, another its parent's size. `Configure` only stores settings and
 * marks the node; rectangles move in `Apply`. The grid's `ContentSize` and `Apply` count the same
 * cells, so a fitted size matches the rows placed.
 */
#include "engine/canvas/layout_rules.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/scene/fields.h"

namespace cindervale::engine {
namespace {

std::vector<CanvasRect*> CellsOf(const Node& grid) {
  std::vector<CanvasRect*> cells;
  for (Node* child : grid.Children()) {
    const NodeParts* parts = child->IsActiveSelf() && !child->IsDoomed() ? PartsOf(*child) : nullptr;
    if (parts) cells.push_back(parts->rect);
  }
  return cells;
}

}  // namespace

void ReadField(const JsonReader& json, Insets& insets) {
  const Vec4 sides = json.IsNumber() ? Vec4(json.Double()) : ReadValue<Vec4>(json);
  insets = {sides.x, sides.y, sides.z, sides.w};
}

void GridLayout::Configure(const Settings& settings) {
  _settings = settings;
  GetNode().MarkChanged();
}

Vec2 GridLayout::ContentSize() const {
  const int columns = std::max(1, _settings.columns);
  // Rounds up: 7 cells in 3 columns make (7 + 2) / 3 = 3 rows. An empty grid has 0 rows and only
  // its padding for height.
  const int rows = (static_cast<int>(CellsOf(GetNode()).size()) + columns - 1) / columns;
  const Vec2 gaps(columns - 1, std::max(0, rows - 1));
  return _settings.padding.Total() + Vec2(columns, rows) * _settings.cell + gaps * _settings.spacing;
}

void GridLayout::Apply() {
  const int columns = std::max(1, _settings.columns);
  const Vec2 pitch = _settings.cell + _settings.spacing;
  int index = 0;
  for (CanvasRect* cell : CellsOf(GetNode())) {
    const Vec2 offset = Vec2(index % columns, index / columns) * pitch;
    // Measured from the parent's top left with y upward, so lower rows are more negative.
    const Vec2 bottomLeft(_settings.padding.left + offset.x, -_settings.padding.top - offset.y - _settings.cell.y);
    cell->Pin({0, 1}, {0, 1}, bottomLeft, bottomLeft + _settings.cell);
    ++index;
  }
}

void GridLayout::Describe(Fields& fields) {
  fields("cell", _settings.cell)("spacing", _settings.spacing);
  fields("columns", _settings.columns)("padding", _settings.padding);
}

void SizeFitter::Apply() {
  const SizedContent* content = GetNode().Get<SizedContent>();
  if (!content) return;
  CanvasRect& rect = GetRect();
  if (_fitWidth) rect.SetSize({content->ContentSize().x, rect.Size().y});
  // Asked again after the width is set, because the height may depend on it.
  if (_fitHeight) rect.SetSize({rect.Size().x, content->ContentSize().y});
}

void SizeFitter::Describe(Fields& fields) { fields("width", _fitWidth)("height", _fitHeight); }

std::span<const std::string_view> EnumNames(AspectFit) {
  static constexpr std::string_view Names[] = {"Inside", "Envelop"};
  static_assert(NamesMatchEnum<AspectFit>(Names));
  return Names;
}

void AspectFitter::Configure(AspectFit fit, double ratio) {
  _fit = fit;
  _ratio = ratio;
  GetNode().MarkChanged();
}

void AspectFitter::Apply() {
  const CanvasRect* parent = GetRect().Parent();
  if (!parent || !(_ratio > 0)) return;
  const Vec2 room = parent->Size();
  const double height =
      _fit == AspectFit::Envelop ? std::max(room.y, room.x / _ratio) : std::min(room.y, room.x / _ratio);
  // For a 200 x 100 parent at ratio 1, `Envelop` gives 200 x 200 and reaches 50 beyond top and
  // bottom; `Inside` gives 100 x 100 and draws in 50 at each side.
  const Vec2 beyond = (Vec2(height * _ratio, height) - room) * 0.5;
  GetRect().Stretch(-beyond, beyond);
}

void AspectFitter::Describe(Fields& fields) { fields("fit", _fit)("ratio", _ratio); }

}  // namespace cindervale::engine
