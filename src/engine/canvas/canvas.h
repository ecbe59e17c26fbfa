#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/canvas/canvas_rect.h"

namespace cindervale::engine {

class CanvasPainter;

/// A world canvas is seen through the main camera, is hidden by the scene and takes no pointer hits.
enum class CanvasSpace : int { Overlay, World };
std::span<const std::string_view> EnumNames(CanvasSpace);

/// Draws the graphics beneath it, parents first and later siblings on top. An outermost overlay canvas covers the
/// screen and sets its own rectangle and pose.
///
/// A canvas inside another takes the outer one's space. It matters only when it overrides sorting: then it is a layer
/// of its own, which escapes the clips around it but not the fade groups.
class Canvas final : public Widget {
 public:
  Canvas();
  explicit Canvas(CanvasSpace space, int sortingOrder = 0);
  ~Canvas() override;

  CanvasSpace Space() const { return _space; }
  /// Higher is drawn later and hit first.
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order);
  bool OverridesSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool overrides);

  /// The outermost canvas around this one, or this one.
  const Canvas& Root() const;
  /// Whether it is drawn and hit on its own, rather than as a part of the canvas around it.
  bool IsLayer() const { return _overrideSorting || &Root() == this; }
  /// Screen pixels to a canvas unit on an overlay; 1 in the world.
  double ScaleFactor() const;

  void Describe(Fields& fields) override;

 private:
  friend class Canvases;

  void OnEnable() override;
  void OnDisable() override;

  CanvasSpace _space = CanvasSpace::Overlay;
  int _sortingOrder = 0;
  bool _overrideSorting = false;
  std::unique_ptr<CanvasPainter> _painter;
};

/// Scales the outermost overlay canvas on its node with the screen. Without one a unit is a pixel.
class ScreenScaler final : public Component {
 public:
  ScreenScaler() = default;
  /// `match` weighs the screen's width (0) against its height (1).
  ScreenScaler(const Vec2& referenceSize, double match) : _referenceSize(referenceSize), _match(match) {}

  double ScaleFor(const Vec2& screenSize) const;

  void Describe(Fields& fields) override;

 private:
  Vec2 _referenceSize{1080, 1920};
  double _match = 0;
};

/// Lets pointers hit the graphics of the canvas layer on its node.
class HitTester final : public Component {};

}  // namespace cindervale::engine
