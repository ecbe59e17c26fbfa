#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace cindervale::engine {

class Canvas;
class CanvasQueue;
class Graphic;

/// All enabled canvases together.
class Canvases {
 public:
  /// Raised once in every frame, drawn or not, after the late updates and before layout. Its subscribers are dropped
  /// when the runtime ends.
  static Event<>& BeforeRender();
  /// Applies grids and fitters now, rather than at the end of the frame.
  static void LayOut();

  /// The topmost graphic that takes a pointer at this screen point; null if there is none.
  static Graphic* HitAt(const Vec2& screenPoint);
  /// Whether any of the graphic can be seen: active, on a canvas, not faded out, and on an overlay neither clipped away
  /// nor off screen. What is drawn over it is not considered.
  static bool IsVisible(const Graphic& graphic);

 private:
  friend class Canvas;
  friend class Runtime;

  /// Brings the toolkit up for a new runtime.
  static void Open();
  static void Close();
  static void RunFrame();

  static void Add(Canvas& canvas);
  static void Remove(Canvas& canvas);
  static void Draw(CanvasQueue& queue);
};

}  // namespace cindervale::engine
