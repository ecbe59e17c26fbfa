#pragma once

#include <cstdint>
#include <optional>

#include "engine/canvas/canvas_rect.h"
#include "ui/screen/layer.h"

namespace cindervale::ui {

/// Swims a fish from side to side of its parent's rectangle in real time, or has it follow a finger. The fish is
/// anchored and pivoted at its top left, so y is negative inside the tank. Its course depends on its id alone.
class RuntimeAquariumFishMotion final : public Widget {
 public:
  static constexpr double EdgePadding = 12;

  /// `visual` is the picture, which is mirrored to face the way the fish swims.
  void Initialize(int instanceId, CanvasRect* visual, bool nativeFacesRight);
  int InstanceId() const { return _instanceId; }
  bool IsFacingRight() const { return _facingRight; }

  /// Positions are screen pixels.
  void BeginDrag(const Vec2& pointer);
  void DragTo(const Vec2& pointer);
  void EndDrag();
  void SetDragging(bool dragging);

 private:
  void OnUpdate() override;

  /// The anchored positions that keep the fish off the glass.
  Rect Range(const CanvasRect& tank) const;
  void ChooseDestination(const CanvasRect& tank);
  void Steer(double seconds);
  /// Answers how far the glass pushed the fish back.
  Vec2 MoveWithin(const CanvasRect& tank, const Vec2& wanted);
  void Bounce(const Vec2& push);
  void FaceAlongVelocity();
  void ApplyFacing() const;
  std::optional<Vec2> TryGetPointerAnchoredPosition(const Vec2& pointer) const;

  int _instanceId = 0;
  Handle<CanvasRect> _visual;
  Vec2 _velocity{0, 0};
  Vec2 _destination{0, 0};
  Vec2 _dragAnchoredOffset{0, 0};
  double _speed = 0;
  double _destinationTimeRemaining = 0;
  double _facingLockTimeRemaining = 0;
  std::uint32_t _wanderStep = 0;
  bool _nativeFacesRight = false;
  bool _facingRight = false;
  bool _dragging = false;
};

}  // namespace cindervale::ui
