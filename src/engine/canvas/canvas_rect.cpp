/*
 * Works out a node's position and rectangle from its parent's rectangle, the anchors, pivot,
 * position and size. Setters store their values and call `Refresh`, which settles the ancestors
 * first and then lets `Resolve` pose the node. `SetLocalRect` hands a changed rectangle down to
 * the children. The node may also be moved directly: `_placedAt` keeps the position last written
 * to it, and `AdoptNodePosition` adds any difference to the anchored position.
 */
#include "engine/canvas/canvas_rect.h"

#include <glm/common.hpp>

#include "engine/canvas/canvas.h"
#include "engine/canvas/exact_component.h"
#include "engine/core/application.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

namespace cindervale::engine {
namespace {

/// Poses the node of an outermost overlay canvas so that world coordinates are pixels, and gives its size in units.
std::optional<Vec2> CoverScreen(Node& node) {
  const Canvas* canvas = GetExact<Canvas>(node);
  if (!canvas || canvas->Space() != CanvasSpace::Overlay || &canvas->Root() != canvas) return std::nullopt;
  // A template's canvas may yet end up inside another.
  if (node.IsWithin(Scene::Backstage())) return std::nullopt;

  const Vec2 screen = Screen::Current().Size();
  const double scale = canvas->ScaleFactor();
  node.SetPosition(Vec3(screen * 0.5, 0));
  node.SetRotation(NoRotation);
  // Dividing by the parent's scale leaves `scale` as the scale in the world: for 0.5 under a
  // parent scaled by 2, the node gets 0.25.
  node.SetLocalScale(Vec3(scale) / (node.Parent() ? node.Parent()->WorldScale() : Vec3(1)));
  return screen / scale;
}

}  // namespace

CanvasRect& CanvasRect::Create(std::string name, Node& parent) {
  CanvasRect& rect = parent.CreateChild(std::move(name)).Add<CanvasRect>();
  rect.Refresh();
  return rect;
}

void CanvasRect::SetAnchors(const Vec2& min, const Vec2& max) {
  AdoptNodePosition();
  _anchorMin = min;
  _anchorMax = max;
  Refresh();
}

void CanvasRect::SetPivot(const Vec2& pivot) {
  _pivot = pivot;
  Refresh();
}

Vec2 CanvasRect::AnchoredPosition() const {
  AdoptNodePosition();
  return _anchoredPosition;
}

void CanvasRect::SetAnchoredPosition(const Vec2& position) {
  // Takes in a pending move of the node before the value is replaced. Otherwise `Refresh` would
  // add it on top: after a move by 5, setting 20 would give 25.
  AdoptNodePosition();
  _anchoredPosition = position;
  Refresh();
}

void CanvasRect::SetSizeDelta(const Vec2& sizeDelta) {
  _sizeDelta = sizeDelta;
  Refresh();
}

void CanvasRect::SetSize(const Vec2& size) {
  const CanvasRect* parent = Parent();
  // The size is the anchors' span plus the delta, so the span is taken off: 300 wide in a parent
  // of 400 with anchors at 0 and 1 needs a delta of -100.
  SetSizeDelta(parent ? size - parent->Size() * (_anchorMax - _anchorMin) : size);
}

void CanvasRect::SetOffsets(const Vec2& min, const Vec2& max) {
  _sizeDelta = max - min;
  // Offsets run from the anchors to the edges. With 10 and 110 and a pivot of 0.5, the delta is
  // 100 and the position 60.
  SetAnchoredPosition(min + _sizeDelta * _pivot);
}

void CanvasRect::Place(const Vec2& anchor, const Vec2& pivot, const Vec2& position, const Vec2& size) {
  _anchorMin = _anchorMax = anchor;
  _pivot = pivot;
  _sizeDelta = size;
  SetAnchoredPosition(position);
}

void CanvasRect::Pin(const Vec2& anchorMin, const Vec2& anchorMax, const Vec2& offsetMin, const Vec2& offsetMax) {
  _anchorMin = anchorMin;
  _anchorMax = anchorMax;
  SetOffsets(offsetMin, offsetMax);
}

const Rect& CanvasRect::LocalRect() const {
  Refresh();
  return _rect;
}

std::array<Vec3, 4> CanvasRect::WorldCorners() const {
  // Comes before the corners are converted, because it also settles the node's pose.
  const Rect rect = LocalRect();
  const Node& node = GetNode();
  return {node.ToWorld(Vec3(rect.min, 0)), node.ToWorld({rect.min.x, rect.max.y, 0}), node.ToWorld(Vec3(rect.max, 0)),
          node.ToWorld({rect.max.x, rect.min.y, 0})};
}

Rect CanvasRect::ScreenRect() const {
  // Starts inside out, so that the first corner sets both bounds. A turned rectangle gets the
  // upright box around it.
  Rect box{Vec2(Infinity), Vec2(-Infinity)};
  for (const Vec3& corner : WorldCorners()) box = {glm::min(box.min, Vec2(corner)), glm::max(box.max, Vec2(corner))};
  return box;
}

std::optional<Vec2> CanvasRect::ScreenToLocal(const Vec2& screenPoint) const {
  Refresh();
  const Mat4& toScreen = GetNode().LocalToWorld();
  const Vec2 right(toScreen[0]);
  const Vec2 up(toScreen[1]);
  const Vec2 offset = screenPoint - Vec2(toScreen[3]);
  // The determinant of the node's two axes, which is 0 when it is squashed flat and no answer
  // exists. At a scale of 2 without rotation it is 4, and an offset of (10, 6) becomes (20, 12) /
  // 4 = (5, 3).
  const double area = right.x * up.y - right.y * up.x;
  if (area == 0) return std::nullopt;
  return Vec2(offset.x * up.y - offset.y * up.x, right.x * offset.y - right.y * offset.x) / area;
}

CanvasRect* CanvasRect::Parent() const {
  // Only the node directly above counts, so one without a rectangle cuts the chain.
  const Node* parent = GetNode().Parent();
  return parent ? GetExact<CanvasRect>(*parent) : nullptr;
}

void CanvasRect::Describe(Fields& fields) {
  AdoptNodePosition();
  fields("anchorMin", _anchorMin)("anchorMax", _anchorMax)("pivot", _pivot);
  fields("position", _anchoredPosition)("size", _sizeDelta);
  fields("anchor", _shorthand.anchor)("anchors", _shorthand.anchors)("pin", _shorthand.pin)("inset", _shorthand.inset);
  fields("top", _shorthand.top)("bottom", _shorthand.bottom)("stretch", _shorthand.stretch);
}

void CanvasRect::OnLoaded() {
  // Emptying the shorthand makes it apply once. The anchors come before `inset`, whose offsets are
  // measured from them.
  const auto [anchor, anchors, pin, top, bottom, stretch, inset] = std::exchange(_shorthand, {});
  if (anchor) SetAnchor(*anchor);
  if (anchors) SetAnchors(anchors->min, anchors->max);
  if (pin) Pin(pin->min, pin->max);
  // Holds left, distance from the top, width and height: 20, 30, 200, 50 spans x from 20 to 220
  // and y from -80 to -30, measured from the top left corner.
  if (top) Pin({0, 1}, {0, 1}, {top->x, -top->y - top->w}, {top->x + top->z, -top->y});
  if (bottom) Pin({0, 0}, {0, 0}, {bottom->x, bottom->y}, {bottom->x + bottom->z, bottom->y + bottom->w});
  // The last two margins are negated, so that positive numbers move every edge inwards.
  if (stretch) Stretch({stretch->x, stretch->y}, {-stretch->z, -stretch->w});
  if (inset) SetOffsets({inset->x, inset->y}, {-inset->z, -inset->w});
  Refresh();
}

void CanvasRect::AdoptNodePosition() const {
  if (!_placedAt) return;
  const Vec2 position(GetNode().LocalPosition());
  // The exchange makes a second call find no move, so nothing is added twice.
  const Vec2 moved = position - std::exchange(*_placedAt, position);
  // A position that was not a number must not stick once the node is somewhere again.
  if (std::isfinite(moved.x + moved.y)) _anchoredPosition += moved;
}

void CanvasRect::Refresh() const {
  if (const CanvasRect* parent = Parent()) return Resolve(parent->LocalRect());

  if (const std::optional<Vec2> size = CoverScreen(GetNode())) {
    // `CoverScreen` has just written the node's position, which must not be taken for a move from
    // outside.
    _placedAt.reset();
    SetLocalRect({*size * -0.5, *size * 0.5});
  } else {
    Resolve({});
  }
}

void CanvasRect::Resolve(const Rect& parentRect) const {
  AdoptNodePosition();
  const Vec2 span = parentRect.Size() * (_anchorMax - _anchorMin);
  // The pivot's place in the parent's space: in a parent from -200 to 200 with anchors at 0 and 1,
  // a pivot of 0.5 and no offset, it is -200 + 0 + 200 = 0.
  _placedAt = parentRect.min + parentRect.Size() * _anchorMin + span * _pivot + _anchoredPosition;
  GetNode().SetLocalPosition(Vec3(*_placedAt, GetNode().LocalPosition().z));

  const Vec2 size = span + _sizeDelta;
  // The rectangle is measured from the pivot: a width of 100 with a pivot of 0.25 runs from -25 to
  // 75.
  SetLocalRect({-size * _pivot, size * (1.0 - _pivot)});
}

void CanvasRect::SetLocalRect(const Rect& rect) const {
  // Ends the descent where nothing changed, since the children depend on this rectangle alone.
  if (rect == _rect) return;
  const Vec2 sizeBefore = std::exchange(_rect, rect).Size();
  Node& node = GetNode();
  node.MarkChanged();
  // By index, because whoever hears of a new size may add children.
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (const CanvasRect* child = GetExact<CanvasRect>(node.Child(i))) child->Resolve(_rect);
  }
  // Raised last, when the children have their new places. A new pivot alone shifts the rectangle
  // but leaves its size, and raises nothing.
  if (rect.Size() != sizeBefore) Resized.Raise();
}

CanvasRect& Widget::GetRect() const {
  if (!_rect) _rect = GetNode().GetOrAdd<CanvasRect>();
  return *_rect;
}

}  // namespace cindervale::engine
