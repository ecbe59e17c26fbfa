#pragma once

#include "engine/canvas/canvas_rect.h"
#include "widgets/layer.h"

namespace cindervale::ui {

/// What a layout asks of the screen above it.
class IAuthoredScreen {
 public:
  virtual bool UsesAuthoredHierarchy() const = 0;

 protected:
  ~IAuthoredScreen() = default;
};

/// Centres the reference design in its parent, shrunk if it must be and never enlarged. The content of an authored
/// popup is left as it was authored.
class RuntimeResponsiveLobbyLayout final : public Widget {
 public:
  struct Layout {
    double scale;
    Vec2 size;
  };

  static constexpr Vec2 ReferenceSize{1080, 1920};
  /// For tools that place rectangles by hand.
  static inline bool SuspendEditorUpdates = false;

  static Layout CalculateLayout(const Vec2& viewportSize, bool fillAvailableHeight = true);
  /// Filling grows the rectangle to the parent's shape; otherwise it keeps the reference size.
  void Configure(bool fillAvailableHeight);

  void Describe(Fields& fields) override;

 private:
  void OnWake() override { Apply(); }
  void OnEnable() override;
  void OnDisable() override { _resized.Cancel(); }
  void OnLateUpdate() override;

  bool IsAuthoredPopupContent() const;
  void Apply();

  bool _fillAvailableHeight = true;
  bool _applying = false;
  Vec2 _lastViewportSize{-1, -1};
  ScopedSubscription _resized;
};

}  // namespace cindervale::ui
