/*
 * Turns pointer and key input into calls on handler components, using the canvases to find what
 * lies under a point. In each frame the first enabled router sends keys, then routes the pointers,
 * then looks after the idle mouse. A tracked record per pointer remembers from press to release
 * which nodes were pressed, may be clicked or may be dragged. Most events go to the nearest node
 * with a fitting handler, from the hit upwards, while hover events go to the whole chain of
 * ancestors.
 */
#include "engine/canvas/event_router.h"

#include <algorithm>

#include "engine/canvas/canvases.h"
#include "engine/canvas/control.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace cindervale::engine {
namespace {

constexpr double DragThresholdPixels = 10;
/// What lies under a resting mouse changes rarely, so it is looked up only every few frames.
constexpr int RestingHitInterval = 6;

// The front one gets all input; when it is disabled, the next in order of enabling takes over.
std::vector<EventRouter*> enabledRouters;

template <class Handler>
Handler* AsHandler(Component& component) {
  return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
Node* NearestWith(Node* node) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (AsHandler<Handler>(*component)) return node;
    }
  }
  return nullptr;
}

template <class Handler, class... Args>
void Send(const Handle<Node>& target, void (Handler::*method)(const Args&...), const Args&... args) {
  if (!target) return;
  // Chosen beforehand: a handler that closes its own popup must not rob its neighbours of the event.
  std::vector<Handler*> handlers;
  for (const auto& component : target->Components()) {
    if (Handler* handler = AsHandler<Handler>(*component)) handlers.push_back(handler);
  }
  for (Handler* handler : handlers) Guarded([&] { (handler->*method)(args...); });
}

// A single drag handler that does without the threshold is enough to start the drag at once.
bool WaitsForThreshold(const Node& draggable) {
  return std::ranges::all_of(draggable.Components(), [](const auto& component) {
    const DragHandler* handler = AsHandler<DragHandler>(*component);
    return !handler || handler->UsesDragThreshold();
  });
}

bool Has(const std::vector<Handle<Node>>& nodes, const Handle<Node>& node) {
  return std::ranges::find(nodes, node) != nodes.end();
}

}  // namespace

EventRouter* EventRouter::Current() { return enabledRouters.empty() ? nullptr : enabledRouters.front(); }

void EventRouter::Select(Node* node) {
  if (_selected == node) return;
  // The new selection is stored before the old node is told, so its handler already sees the new
  // one.
  Send(std::exchange(_selected, node), &SelectionHandler::OnDeselect);
  // An `OnDeselect` handler may have selected something else, which has then been announced
  // already.
  if (_selected == node) Send(_selected, &SelectionHandler::OnSelect);
}

void EventRouter::RunFrame() {
  EventRouter* router = Current();
  if (!router) return;
  // Keys go to the selection as it stood before this frame's presses.
  router->RouteKeys();
  for (const Pointer& pointer : Input::Pointers()) router->Route(pointer);
  router->RouteIdleMouse();
}

void EventRouter::OnEnable() { enabledRouters.push_back(this); }

void EventRouter::OnDisable() { std::erase(enabledRouters, this); }

void EventRouter::Route(const Pointer& pointer) {
  Tracked& tracked = Track(pointer.id);
  // Must be compared before `MoveTo` stores the new position.
  const bool moved = tracked.event.position != pointer.position;
  MoveTo(tracked, pointer.position);

  if (pointer.phase == PointerPhase::Began) {
    Press(tracked);
  } else if (tracked.held && moved && pointer.phase != PointerPhase::Cancelled) {
    Drag(tracked);
  }
  if (pointer.IsHeld()) return;

  Release(tracked, pointer.phase == PointerPhase::Ended);
  // The mouse goes on hovering after a release. Any other pointer is gone, so it leaves what it
  // hovered and its record is erased, after which `tracked` must not be used.
  if (pointer.id == Pointer::MouseId) return;
  Hover(tracked, nullptr);
  std::erase_if(_pointers, [&](const Tracked& other) { return other.event.pointerId == pointer.id; });
}

void EventRouter::RouteIdleMouse() {
  Tracked& mouse = Track(Pointer::MouseId);
  const bool moved = mouse.event.position != Input::MousePosition();
  const bool isDue = !mouse.hovered.empty() && Time::Frame() % RestingHitInterval == 0;
  if (!mouse.held && (moved || isDue || Input::Wheel() != 0)) MoveTo(mouse, Input::MousePosition());
  if (Input::Wheel() == 0) return;

  // A copy, so the wheel's turn does not stay in the tracked event.
  PointerEvent turn = mouse.event;
  turn.wheel = Input::Wheel();
  Send(NearestWith<WheelHandler>(turn.hit.Get()), &WheelHandler::OnWheel, turn);
}

void EventRouter::RouteKeys() const {
  if (Input::WasPressed(Key::Enter)) Send(_selected, &SelectionHandler::OnSubmit);
  if (Input::WasPressed(Key::Back)) Send(_selected, &SelectionHandler::OnCancel);
}

// The reference holds only until another record is added or erased, since the vector may move its
// elements.
EventRouter::Tracked& EventRouter::Track(int pointerId) {
  for (Tracked& tracked : _pointers) {
    if (tracked.event.pointerId == pointerId) return tracked;
  }
  _pointers.emplace_back().event.pointerId = pointerId;
  return _pointers.back();
}

void EventRouter::Press(Tracked& pointer) {
  PointerEvent& event = pointer.event;
  Node* hit = event.hit.Get();
  pointer.held = true;
  event.pressPosition = event.position;
  event.pressHit = hit;
  // A press inside the selected node keeps the selection, rather than dropping and restoring it.
  if (_selected != NearestWith<SelectionHandler>(hit)) Select(nullptr);

  // All three are chosen before anything is sent, and they may differ: a button can take the press
  // while a list around it takes the drag.
  pointer.clickable = NearestWith<ClickHandler>(hit);
  pointer.pressed = NearestWith<PressHandler>(hit);
  pointer.draggable = NearestWith<DragHandler>(hit);
  Send(pointer.pressed, &PressHandler::OnPointerDown, event);
  Send(pointer.draggable, &DragHandler::OnGrab, event);
}

void EventRouter::MoveTo(Tracked& pointer, const Vec2& position) {
  const Graphic* hit = Canvases::HitAt(position);
  pointer.event.position = position;
  Hover(pointer, hit ? &hit->GetNode() : nullptr);
}

void EventRouter::Hover(Tracked& pointer, Node* hit) {
  pointer.event.hit = hit;
  std::vector<Handle<Node>> chain;
  for (Node* node = hit; node; node = node->Parent()) chain.emplace_back(node);

  // Only the difference is sent: going from child A to its sibling B exits A and enters B, while
  // their parent hears nothing.
  const std::vector<Handle<Node>> before = std::exchange(pointer.hovered, chain);
  for (const Handle<Node>& node : before) {
    if (!Has(chain, node)) Send(node, &HoverHandler::OnPointerExit, pointer.event);
  }
  for (const Handle<Node>& node : chain) {
    if (!Has(before, node)) Send(node, &HoverHandler::OnPointerEnter, pointer.event);
  }
}

void EventRouter::Drag(Tracked& pointer) {
  if (!pointer.draggable) return;
  PointerEvent& event = pointer.event;
  if (!event.dragging) {
    // Measured from the press, so small steps add up: from 100, a move to 106 waits and one to 110
    // starts the drag.
    if (Length(event.position - event.pressPosition) < DragThresholdPixels && WaitsForThreshold(*pointer.draggable)) {
      return;
    }
    event.dragging = true;
    event.dragged = pointer.draggable;
    Send(pointer.draggable, &DragHandler::OnBeginDrag, event);
    if (pointer.clickable != pointer.draggable) pointer.clickable = nullptr;
    // Clearing the handle keeps `Release` from sending a second pointer up.
    if (pointer.pressed != pointer.draggable)
      Send(std::exchange(pointer.pressed, {}), &PressHandler::OnPointerUp, event);
  }
  Send(pointer.draggable, &DragHandler::OnDrag, event);
}

void EventRouter::Release(Tracked& pointer, bool completed) {
  if (!std::exchange(pointer.held, false)) return;
  PointerEvent& event = pointer.event;
  // A cancelled pointer counts as over nothing, so there is no click or drop, but the pointer up
  // and the end of a drag are still sent.
  Node* hit = completed ? event.hit.Get() : nullptr;

  Send(pointer.pressed, &PressHandler::OnPointerUp, event);
  if (pointer.clickable == NearestWith<ClickHandler>(hit))
    Send(pointer.clickable, &ClickHandler::OnPointerClick, event);
  if (event.dragged) {
    Send(NearestWith<DropHandler>(hit), &DropHandler::OnDrop, event);
    Send(event.dragged, &DragHandler::OnEndDrag, event);
  }
  // Cleared last, as the drop and end handlers are given the event with these still set.
  event.dragging = false;
  event.dragged = nullptr;
}

}  // namespace cindervale::engine
