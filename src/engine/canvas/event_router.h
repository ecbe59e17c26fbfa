#pragma once

#include <vector>

#include "engine/canvas/pointer_events.h"

namespace cindervale::engine {

struct Pointer;

/// Turns each frame's input into the events of "engine/canvas/pointer_events.h", before any update. A scene needs one.
class EventRouter final : public Component {
 public:
  /// The first one enabled; null without one.
  static EventRouter* Current();

  Node* Selected() const { return _selected.Get(); }
  /// Null clears the selection.
  void Select(Node* node);

 private:
  friend class Runtime;

  struct Tracked {
    PointerEvent event;
    /// The hit and its ancestors, innermost first.
    std::vector<Handle<Node>> hovered;
    Handle<Node> pressed;
    Handle<Node> clickable;
    Handle<Node> draggable;
    bool held = false;
  };

  static void RunFrame();

  void OnEnable() override;
  void OnDisable() override;

  void Route(const Pointer& pointer);
  void RouteIdleMouse();
  void RouteKeys() const;
  Tracked& Track(int pointerId);
  void Press(Tracked& pointer);
  static void MoveTo(Tracked& pointer, const Vec2& position);
  static void Hover(Tracked& pointer, Node* hit);
  static void Drag(Tracked& pointer);
  static void Release(Tracked& pointer, bool completed);

  std::vector<Tracked> _pointers;
  Handle<Node> _selected;
};

}  // namespace cindervale::engine
