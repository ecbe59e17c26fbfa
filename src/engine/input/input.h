#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"

namespace cindervale::engine {

enum class PointerPhase : int { Began, Moved, Stationary, Ended, Cancelled };

/// A finger on the screen, or the mouse while its button is held.
struct Pointer {
  /// Fingers have ids from 0 up.
  static constexpr int MouseId = -1;

  int id = MouseId;
  PointerPhase phase = PointerPhase::Began;
  /// In pixels from the picture's bottom left.
  Vec2 position{};

  bool IsHeld() const { return phase != PointerPhase::Ended && phase != PointerPhase::Cancelled; }
};

/// `Back` is the phone's back key and the desktop's Escape. The keys after `Enter` repeat while held.
enum class Key : int { Back, Enter, Backspace, Delete, Left, Right, Home, End };

/// What the player did since the last frame. It stands still within a frame.
class Input {
 public:
  /// In the order they landed. Each is `Began` for exactly one frame and `Ended` or `Cancelled` for a later one, even
  /// when the tap was shorter than a frame.
  static std::span<const Pointer> Pointers();
  /// Where the mouse last was, held or not.
  static Vec2 MousePosition();
  /// Notches; positive is away from the player.
  static double Wheel();
  static bool WasPressed(Key key);
  /// As `WasPressed`, but whoever asks later in the frame is told no.
  static bool TakePress(Key key);

  /// Finished text, typed since the last frame.
  static const std::string& TypedText();
  /// The syllable that the input method is still composing.
  static const std::string& Composition();

  /// Asks the platform for typing, with its candidate window near that part of the screen.
  static void StartTyping(const Rect& fieldOnScreen);
  static void StopTyping();
  /// Null while nobody wants text.
  static const Rect* TypingArea();
};

/// The platform's side of `Input`. What is fed shows from the next frame on.
class InputFeed {
 public:
  static void Press(int pointerId, const Vec2& position);
  /// The mouse may move without being pressed.
  static void Move(int pointerId, const Vec2& position);
  static void Release(int pointerId, const Vec2& position);
  /// Takes all pointers away without a click, as when the window loses them.
  static void CancelPointers();
  static void TurnWheel(double notches);
  static void PressKey(Key key);
  static void Type(std::string_view text);
  static void Compose(std::string_view text);

 private:
  friend class Runtime;

  static void Reset();
  static void BeginFrame();
};

}  // namespace cindervale::engine
