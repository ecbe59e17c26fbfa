#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/canvas/node_parts.h"
#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/scene/node.h"

namespace cindervale::engine {

/// A node's rectangle on a canvas, placed by anchors in its parent's. Every answer is current at once, active or not.
///
/// The node's local position is the pivot. Scale and rotation are the node's own, and moving the node moves the
/// rectangle. On an overlay canvas world coordinates are screen pixels. A new one is 100 by 100 and centred.
class CanvasRect final : public Component {
 public:
  /// A new last child of `parent` with a rectangle.
  static CanvasRect& Create(std::string name, Node& parent);

  /// Fractions of the parent's rectangle, from its bottom left.
  const Vec2& AnchorMin() const { return _anchorMin; }
  const Vec2& AnchorMax() const { return _anchorMax; }
  /// These keep the anchored position and the size delta, and so move the rectangle.
  void SetAnchors(const Vec2& min, const Vec2& max);
  void SetAnchor(const Vec2& both) { SetAnchors(both, both); }
  const Vec2& Pivot() const { return _pivot; }
  void SetPivot(const Vec2& pivot);

  /// From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(const Vec2& position);
  /// The size beyond the span of the anchors: the whole size when they coincide.
  void SetSizeDelta(const Vec2& sizeDelta);
  /// Sets the size delta that gives this size with the present anchors.
  void SetSize(const Vec2& size);

  /// `min` is from the lower anchor to the bottom left corner, `max` from the upper anchor to the top right corner.
  void SetOffsets(const Vec2& min, const Vec2& max);

  void Place(const Vec2& anchor, const Vec2& pivot, const Vec2& position, const Vec2& size);
  /// Keeps the pivot.
  void Pin(const Vec2& anchorMin, const Vec2& anchorMax, const Vec2& offsetMin = {0, 0},
           const Vec2& offsetMax = {0, 0});
  /// Over the whole parent. These are offsets: an inset of 8 is (8, 8), (-8, -8).
  void Stretch(const Vec2& offsetMin = {0, 0}, const Vec2& offsetMax = {0, 0}) {
    Pin({0, 0}, {1, 1}, offsetMin, offsetMax);
  }

  /// In the node's own space, where the pivot is the origin.
  const Rect& LocalRect() const;
  Vec2 Size() const { return LocalRect().Size(); }
  /// Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;
  /// The upright box around the rectangle, in screen pixels. For overlay canvases, like the next.
  Rect ScreenRect() const;
  /// Nothing while the rectangle is scaled to nothing.
  std::optional<Vec2> ScreenToLocal(const Vec2& screenPoint) const;

  /// The rectangle of the node's parent, if it has one.
  CanvasRect* Parent() const;

  /// Raised after the size has changed.
  Event<> Resized;

  void Describe(Fields& fields) override;

 private:
  friend class LayoutPass;
  friend const NodeParts* PartsOf(Node& node);

  /// The short forms of data files, which last only until they have been applied.
  struct Shorthand {
    std::optional<Vec2> anchor;
    std::optional<Rect> anchors, pin;
    std::optional<Vec4> top, bottom, stretch, inset;
  };

  void OnLoaded() override;
  void OnWake() override { Refresh(); }

  void AdoptNodePosition() const;
  void Refresh() const;
  void Resolve(const Rect& parentRect) const;
  void SetLocalRect(const Rect& rect) const;

  Vec2 _anchorMin{0.5, 0.5};
  Vec2 _anchorMax{0.5, 0.5};
  Vec2 _pivot{0.5, 0.5};
  Vec2 _sizeDelta{100, 100};
  mutable Vec2 _anchoredPosition{0, 0};
  Shorthand _shorthand;

  mutable Rect _rect;
  /// Where the node was last put. If it is elsewhere now, someone moved it.
  mutable std::optional<Vec2> _placedAt;
  std::uint64_t _laidOutStamp = 0;
  std::uint64_t _partsStamp = 0;
  NodeParts _parts;
};

/// A component that lives in a rectangle.
class Widget : public Component {
 public:
  /// The node's rectangle, which is added if it has none.
  CanvasRect& GetRect() const;

 private:
  mutable Handle<CanvasRect> _rect;
};

}  // namespace cindervale::engine
