#pragma once

#include "engine/core/math.h"
#include "engine/scene/node.h"

/// A component takes events by also deriving from these handlers. An event goes to the topmost hit, bubbles up to the
/// nearest node with an enabled handler of its kind, and reaches all such handlers there. A release sends, in order:
/// up, click, drop, end drag.
namespace cindervale::engine {

/// One finger, or the mouse with its primary button; no other button makes events. Positions are screen pixels.
struct PointerEvent {
  int pointerId = 0;
  Vec2 position{};
  Vec2 pressPosition{};
  /// The topmost hit now, and the one when the pointer went down.
  Handle<Node> hit;
  Handle<Node> pressHit;
  /// The node whose drag handlers are being dragged; empty unless a drag is under way.
  Handle<Node> dragged;
  bool dragging = false;
  /// Notches of the wheel; positive is away from the player.
  double wheel = 0;
};

/// Up goes to the node that got the down, wherever the pointer is by then. It comes early, and without a click, when
/// the press turns into the drag of another node.
class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

/// A press and a release over the same handler. It follows a drag of that same node too: see `dragging`.
class ClickHandler {
 public:
  virtual void OnPointerClick(const PointerEvent&) = 0;

 protected:
  ~ClickHandler() = default;
};

/// These do not stop at the nearest handler: the hit and all its ancestors are entered. They fire during drags too.
class HoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~HoverHandler() = default;
};

class DragHandler {
 public:
  /// False begins the drag with the first movement, rather than after a few pixels.
  virtual bool UsesDragThreshold() const { return true; }
  /// A press that may become a drag of this node.
  virtual void OnGrab(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

class DropHandler {
 public:
  virtual void OnDrop(const PointerEvent&) = 0;

 protected:
  ~DropHandler() = default;
};

class WheelHandler {
 public:
  virtual void OnWheel(const PointerEvent&) = 0;

 protected:
  ~WheelHandler() = default;
};

/// For the selected node, without bubbling. A press selects the nearest control, or nothing.
class SelectionHandler {
 public:
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  /// The enter key.
  virtual void OnSubmit() {}
  /// The back key.
  virtual void OnCancel() {}

 protected:
  ~SelectionHandler() = default;
};

}  // namespace cindervale::engine
