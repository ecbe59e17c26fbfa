#pragma once

#include "engine/canvas/canvas_rect.h"
#include "widgets/layer.h"

namespace cindervale::ui {

/// Anchors its rectangle to the part of the screen that notches and rounded corners leave free.
class RuntimeSafeArea final : public Widget {
 public:
  /// For tools that place rectangles by hand.
  static inline bool SuspendEditorUpdates = false;

 private:
  void OnWake() override { Apply(); }
  void OnEnable() override { Apply(); }
  void OnUpdate() override;
  void Apply();

  Rect _lastSafeArea;
  Vec2 _lastScreenSize{0, 0};
};

}  // namespace cindervale::ui
