#pragma once

#include <memory>
#include <optional>

#include "engine/canvas/control.h"
#include "engine/canvas/fade_group.h"
#include "widgets/ui_motion_catalog.h"

namespace cindervale::ui {

enum class UiMotionTrigger : int { ButtonPress, PopupOpen };
std::span<const std::string_view> EnumNames(UiMotionTrigger);

/// Squeezes a button while it is pressed, or pops a panel open when it is shown, in real time. One motion runs at a
/// time, and each ends in the pose that the target had when it was first seen.
class UiMotion final : public Widget, public PressHandler, public HoverHandler, public SelectionHandler {
 public:
  /// Its own rectangle unless another was set.
  CanvasRect& MotionTarget() const { return _motionTarget ? *_motionTarget : GetRect(); }
  /// Its own, or else the shipped one; null if that is missing.
  const UiMotionCatalog* Catalog() const { return _catalog ? _catalog.get() : UiMotionCatalog::Default(); }

  /// The opening of a popup, or one whole press and release of a button.
  void Play();
  /// Squash, rebound and settle; by the catalogue's profile if none is given.
  void PlayUpgradeSuccess(const UiUpgradeFeedbackProfile* profile = nullptr);

  void ConfigureButton(std::shared_ptr<UiMotionCatalog> catalog, UiButtonMotionStyle style, CanvasRect* target);
  void ConfigurePopup(std::shared_ptr<UiMotionCatalog> catalog, UiPopupMotionStyle style, CanvasRect* target,
                      FadeGroup* fadeGroup);

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { Release(); }
  void OnPointerExit(const PointerEvent&) override { Release(); }
  void OnCancel() override { Release(); }
  void OnSubmit() override;

  void Describe(Fields& fields) override;

 private:
  struct Pose {
    Vec3 scale;
    Vec2 anchoredPosition;
    double alpha;
  };

  void OnWake() override { Capture(); }
  void OnEnable() override;
  void OnDisable() override;

  bool CanAnimateButton() const;
  const UiButtonMotionProfile& ButtonProfile() const;
  void Release();
  void Run(Routine motion);

  void Capture();
  void RestorePlacement();
  void RestorePose();
  void ScaleAboutCenter(const Vec3& multiplier) const;

  Routine ScaleTo(double to, double duration, double overshoot);
  Routine Deform(Vec2 from, Vec2 to, double duration);
  Routine Pulse(UiButtonMotionProfile profile);
  Routine OpenPopup(UiPopupMotionProfile profile);
  Routine Squash(UiUpgradeFeedbackProfile profile);

  UiMotionTrigger _trigger = UiMotionTrigger::ButtonPress;
  UiButtonMotionStyle _buttonStyle = UiButtonMotionStyle::Soft;
  UiPopupMotionStyle _popupStyle = UiPopupMotionStyle::Pop;
  std::shared_ptr<UiMotionCatalog> _catalog;
  Handle<CanvasRect> _motionTarget;
  Handle<FadeGroup> _fadeGroup;
  bool _playOnEnable = true;

  RoutineId _routine;
  std::optional<Pose> _resting;
  double _currentScaleMultiplier = 1;
  bool _pointerHeld = false;
};

}  // namespace cindervale::ui
