#pragma once

#include "engine/canvas/canvas_rect.h"
#include "widgets/layer.h"

namespace cindervale::ui {

/// Keeps four buttons that hang from the HUD's top clear of the side menus that stand on its bottom.
class RuntimeHudEdgeLayout final : public Widget {
 public:
  /// Distances down from the container's top edge.
  struct TopPositions {
    double attackBuff;
    double incomeBuff;
    double autoGem;
    double autoUpgrade;
  };

  static constexpr double LeftMenuTopOffsetFromBottom = 928;
  static constexpr double RightMenuTopOffsetFromBottom = 1057;
  static constexpr double MenuGap = 10;

  static TopPositions CalculateTopPositions(double layoutHeight);
  static void SetTop(CanvasRect& rect, double top);

  void Initialize(CanvasRect* attackBuff, CanvasRect* incomeBuff, CanvasRect* autoGem, CanvasRect* autoUpgrade);

 private:
  void OnEnable() override { Apply(); }
  void OnLateUpdate() override;
  void Apply();

  Handle<CanvasRect> _attackBuff;
  Handle<CanvasRect> _incomeBuff;
  Handle<CanvasRect> _autoGem;
  Handle<CanvasRect> _autoUpgrade;
  double _lastHeight = -1;
};

}  // namespace cindervale::ui
