/*
 * Collects what the platform feeds and hands it out a frame at a time. `InputFeed` fills `queued`
 * and `next`; `BeginFrame` turns them into `pointers` and `current`, which `Input` reads. The
 * composition and the typing area bypass this and change at once. All of it shares one unguarded
 * `state`.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace cindervale::engine {
namespace {

struct Keystrokes {
  unsigned keys = 0;
  double wheel = 0;
  std::string text;
};

struct State {
  std::vector<Pointer> pointers;
  /// Presses, moves and releases in the order they came.
  std::vector<Pointer> queued;
  // Filled only during `BeginFrame`; empty between frames.
  std::vector<Pointer> deferred;
  Keystrokes current;
  Keystrokes next;
  Vec2 mouse{};
  std::string composition;
  std::optional<Rect> typingArea;
} state;

unsigned BitOf(Key key) { return 1u << static_cast<int>(key); }

/// False when the pointer has already begun or ended in this frame, and the change must wait for the next.
bool TryApply(const Pointer& change) {
  // Once one change of a pointer waits, its later ones must too, or they would overtake it. Press,
  // release and press in one frame show as `Began`, then `Ended`, then `Began`, over three frames.
  if (std::ranges::find(state.deferred, change.id, &Pointer::id) != state.deferred.end()) return false;

  const auto pointer = std::ranges::find(state.pointers, change.id, &Pointer::id);
  if (pointer == state.pointers.end()) {
    // A move or release of a pointer that is not down adds nothing here, but may still set the
    // mouse position below.
    if (change.phase == PointerPhase::Began) state.pointers.push_back(change);
  } else if (pointer->phase == PointerPhase::Began || !pointer->IsHeld()) {
    return false;
  } else if (!change.IsHeld()) {
    *pointer = change;
  } else if (change.position != pointer->position) {
    *pointer = {change.id, PointerPhase::Moved, change.position};
  }

  if (change.id == Pointer::MouseId) state.mouse = change.position;
  return true;
}

}  // namespace

// The span holds until the next `BeginFrame`, which changes the vector.
std::span<const Pointer> Input::Pointers() { return state.pointers; }
Vec2 Input::MousePosition() { return state.mouse; }
double Input::Wheel() { return state.current.wheel; }
bool Input::WasPressed(Key key) { return (state.current.keys & BitOf(key)) != 0; }
const std::string& Input::TypedText() { return state.current.text; }
const std::string& Input::Composition() { return state.composition; }
void Input::StartTyping(const Rect& fieldOnScreen) { state.typingArea = fieldOnScreen; }
const Rect* Input::TypingArea() { return state.typingArea ? &*state.typingArea : nullptr; }

bool Input::TakePress(Key key) {
  const bool pressed = WasPressed(key);
  state.current.keys &= ~BitOf(key);
  return pressed;
}

void Input::StopTyping() {
  state.typingArea.reset();
  state.composition.clear();
}

void InputFeed::Press(int pointerId, const Vec2& position) {
  state.queued.push_back({pointerId, PointerPhase::Began, position});
}

void InputFeed::Move(int pointerId, const Vec2& position) {
  state.queued.push_back({pointerId, PointerPhase::Moved, position});
}

void InputFeed::Release(int pointerId, const Vec2& position) {
  state.queued.push_back({pointerId, PointerPhase::Ended, position});
}

void InputFeed::CancelPointers() {
  // A press still waiting is never shown, and a waiting release gives way to the cancellation.
  state.queued.clear();
  for (const Pointer& pointer : state.pointers) {
    state.queued.push_back({pointer.id, PointerPhase::Cancelled, pointer.position});
  }
}

void InputFeed::TurnWheel(double notches) { state.next.wheel += notches; }
// One bit per key, so repeats within a frame count as one press.
void InputFeed::PressKey(Key key) { state.next.keys |= BitOf(key); }
void InputFeed::Compose(std::string_view text) { state.composition = text; }

void InputFeed::Type(std::string_view text) {
  state.next.text += text;
  state.composition.clear();
}

void InputFeed::Reset() { state = {}; }

void InputFeed::BeginFrame() {
  state.current = std::exchange(state.next, {});

  // Before the phases are reset, or ended pointers would turn `Stationary` and count as held
  // again.
  std::erase_if(state.pointers, [](const Pointer& pointer) { return !pointer.IsHeld(); });
  for (Pointer& pointer : state.pointers) pointer.phase = PointerPhase::Stationary;

  for (const Pointer& change : state.queued) {
    if (!TryApply(change)) state.deferred.push_back(change);
  }
  // What had to wait goes to the head of the queue, ahead of anything fed from now on.
  state.queued.swap(state.deferred);
  state.deferred.clear();
}

}  // namespace cindervale::engine
