#pragma once

#include <string_view>

#include "engine/canvas/canvas_rect.h"
#include "support/engine_fixture.h"

namespace cindervale::test {

/// An engine with an event router and an overlay canvas of 1080 x 1920 units, two to a pixel.
class CanvasTest : public EngineTest {
 protected:
  static constexpr int Finger = 0;

  CanvasTest();

  /// Adds a node, written as in a data file, to the canvas.
  engine::Node& Build(std::string_view json);
  /// The node of that name anywhere on the canvas.
  engine::Node& Named(std::string_view name) const;
  template <class T>
  T& The(std::string_view name) const {
    return *engine::Handle<T>(Named(name).Get<T>());
  }
  engine::Rect ScreenRectOf(std::string_view name) const { return The<engine::CanvasRect>(name).ScreenRect(); }
  engine::Vec2 CenterOf(std::string_view name) const { return ScreenRectOf(name).Center(); }

  /// Each of these feeds real input and runs the frames that it takes.
  void Press(const engine::Vec2& point, int pointerId = Finger);
  void MoveTo(const engine::Vec2& point, int pointerId = Finger);
  void Release(const engine::Vec2& point, int pointerId = Finger);
  void Tap(const engine::Vec2& point);

  engine::Node& canvas;
};

}  // namespace cindervale::test
